/*
 * Computes what the clock shows from a timer state, the rows and a given moment, changing none of
 * them. Row lookups go through the clamped index, so a position past the end shows the last row.
 * The countdown and the time to the next break share one live remaining time and therefore agree
 * at the same moment.
 */
#include "engine/clock/clockview.h"

#include <algorithm>

namespace tablemark {

int clampedLevelIndex(int storedIndex, std::size_t levelsCount) {
    // Without rows the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (levelsCount == 0) {
        return 0;
    }
    return std::clamp(storedIndex, 0, static_cast<int>(levelsCount) - 1);
}

qint64 liveRemainingMs(const TimerState& timer, qint64 now) {
    if (timer.isRunning && timer.startedAt) {
        // 60 000 ms left at a start point of 5000 gives 48 000 at 17 000. A late call gives 0, not
        // a negative time.
        return std::max<qint64>(0, timer.timeRemainingMs - (now - *timer.startedAt));
    }
    return timer.timeRemainingMs;
}

CountdownTone countdownTone(qint64 remainingMs) {
    // Rounded up like the displayed seconds: 30 001 ms counts as 31 and warns, 30 000 as 30 and
    // alarms.
    const qint64 seconds = remainingMs <= 0 ? 0 : (remainingMs + 999) / 1000;
    if (seconds >= 1 && seconds <= 30) {
        return CountdownTone::Alarm;
    }
    if (seconds >= 31 && seconds <= 60) {
        return CountdownTone::Warning;
    }
    return CountdownTone::Normal;
}

qint64 nextBreakMs(const TimerState& timer, const std::vector<Level>& levels, qint64 now) {
    if (levels.empty()) {
        return 0;
    }
    const auto current =
        static_cast<std::size_t>(clampedLevelIndex(timer.currentLevelIndex, levels.size()));
    // During a break, the time to the next one counts from now: this break's rest, then play.
    qint64 playing = 0;
    for (std::size_t i = current; i < levels.size(); ++i) {
        // The current row is passed over even when it is a break. With 5 minutes left, then a
        // 20-minute row, then a break, the result is 25 minutes.
        if (levels[i].type == LevelType::Break && i > current) {
            return playing;
        }
        playing += i == current ? liveRemainingMs(timer, now) : levels[i].durationMs();
    }
    return 0;
}

bool gameUnderway(const TimerState& timer, const std::vector<Player>& players) {
    return !players.empty() && timer.hasBeenUsed();
}

ClockView computeClockView(const TimerState& timer, const std::vector<Level>& levels, qint64 now) {
    ClockView view;
    view.isRunning = timer.isRunning;
    view.levelsCount = static_cast<int>(levels.size());
    view.currentLevelIndex = clampedLevelIndex(timer.currentLevelIndex, levels.size());
    if (!levels.empty()) {
        const std::size_t index = static_cast<std::size_t>(view.currentLevelIndex);
        view.currentLevel = levels[index];
        if (index + 1 < levels.size()) {
            view.nextLevel = levels[index + 1];
        }
        // A row that is not blind adds nothing, so it keeps the number of the blind row before it.
        view.blindLevelNumber =
            static_cast<int>(std::count_if(levels.begin(), levels.begin() + index + 1,
                                           [](const Level& l) { return l.isBlind(); }));
    }
    view.timeRemainingMs = liveRemainingMs(timer, now);
    // Taken as stored, not worked out for `now`: while the clock runs it is as fresh as the last
    // tick.
    view.totalElapsedMs = timer.totalElapsedMs;
    return view;
}

}  // namespace tablemark
