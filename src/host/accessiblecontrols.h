#pragma once

namespace tablemark {

// Makes the windows' controls report "disabled" to screen readers and automation while they are
// disabled (Qt Quick reports every control as enabled). Called once a window exists, so that it
// is asked before Qt Quick's own accessibility, which it refines.
void reportDisabledControls();

}  // namespace tablemark
