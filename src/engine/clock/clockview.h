#pragma once

#include <optional>
#include <vector>

#include "engine/clock/timerstore.h"
#include "engine/kinds.h"
#include "engine/players/player.h"
#include "engine/structure/level.h"

namespace tablemark {

// The clock as screens show it, computed from the timer state, the rows and the present moment.
struct ClockView {
    bool isRunning = false;
    int currentLevelIndex = 0;  // clamped to the rows
    std::optional<Level> currentLevel;
    std::optional<Level> nextLevel;
    int blindLevelNumber = 0;  // blind rows up to and including the current one
    qint64 timeRemainingMs = 0;
    qint64 totalElapsedMs = 0;
    int levelsCount = 0;
};

// The stored index clamped to the last row; 0 when there are no rows.
int clampedLevelIndex(int storedIndex, std::size_t levelsCount);

// The live remaining time of the current row at `now`.
qint64 liveRemainingMs(const TimerState& timer, qint64 now);

// Alarm from 1 to 30 whole seconds left, warning from 31 to 60, else normal.
CountdownTone countdownTone(qint64 remainingMs);

// Time until the next break starts: the rest of the current row (a break's too) and the rows
// after it up to the next break. 0 when no break follows.
qint64 nextBreakMs(const TimerState& timer, const std::vector<Level>& levels, qint64 now);

// A game is under way once players are registered and the clock has run since its reset:
// resetting the clock or switching the game mode then loses time the room has played.
bool gameUnderway(const TimerState& timer, const std::vector<Player>& players);

ClockView computeClockView(const TimerState& timer, const std::vector<Level>& levels, qint64 now);

}  // namespace tablemark
