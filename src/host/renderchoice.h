#pragma once

#include <QString>

namespace tablemark {

// Chooses how the windows are drawn, once, before the first window exists: Qt Quick's software
// adaptation (which repaints only the changed region) when the machine has no hardware OpenGL
// (the renderer is llvmpipe or another software rasteriser, or there is none), hardware OpenGL
// otherwise. A backend the user set (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left alone. Returns
// a line that says what was chosen and why, for the log.
QString chooseRenderer();

}  // namespace tablemark
