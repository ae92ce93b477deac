#pragma once

#include "engine/persist/fields.h"

namespace tablemark {

// Hand-for-hand play on the bubble: every table plays one hand at a time and waits for the
// others. The clock stops between hands; the floor deals each hand and says when it is over, and
// each hand takes a set time off the level. Hands are numbered from 1 since it was switched on;
// players knocked out in the same hand tie.
struct HandForHand {
    bool on = false;
    // The number of the hand dealt last (0 before the first).
    int hand = 0;
    // A hand is being played.
    bool dealt = false;
    // What each hand takes off the level, in minutes.
    int minutesPerHand = 1;
};

template <class V>
void fields(V& v, HandForHand& h) {
    v("on", h.on);
    v("hand", h.hand);
    v("dealt", h.dealt);
    v("minutesPerHand", h.minutesPerHand);
}

}  // namespace tablemark
