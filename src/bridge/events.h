#pragma once

#include "bridge/bridge.h"

namespace tablemark::events {

// Names of the events that travel between the windows.
inline const QString kLevelChange = QStringLiteral("level-change");
inline const QString kTimerWarning = QStringLiteral("timer-warning");
inline const QString kTimerSync = QStringLiteral("timer-sync");
inline const QString kProjectorBg = QStringLiteral("projector-bg");

// `level-change`: the clock moved on by itself to the row at `levelIndex`.
Json levelChange(int levelIndex, const Json& level);

// `timer-warning`: 60 or 30 seconds are left in the current row (or play period).
Json timerWarning(int seconds);

// `projector-bg`: the projector picture as a data URL, or "" for none.
Json projectorBackground(const QString& background);

}  // namespace tablemark::events
