/*
 * Turns the operator's commands and the passing of time into calls on the shared timer. A command
 * takes the row's length from the tournament's levels and hands it over; a frame moves the elapsed
 * time on or, at zero, goes to the next row and reports it through the bridge. The warning flags
 * are kept here and cleared by the timer's rowStarted signal, so whatever restarts a row arms them
 * again. A frame and msToNextEvent work from the same remaining time, so waiting as long as the
 * one says brings the other its work.
 */
#include "engine/clock/clockcontroller.h"

#include <algorithm>
#include "bridge/events.h"

#include "engine/clock/clockview.h"
#include "engine/clock/timerstore.h"
#include "engine/structure/tournamentstore.h"

namespace tablemark {

ClockController::ClockController(TimerStore& timer, TournamentStore& tournament, Bridge& bridge,
                                 const TimeSource& time, QObject* parent)
    : QObject(parent), m_timer(timer), m_tournament(tournament), m_bridge(bridge), m_time(time) {
    // Every start of a row's countdown (a new row, a reset, a replay of the same row) gets its
    // warnings afresh.
    connect(&m_timer, &TimerStore::rowStarted, this, &ClockController::clearWarnings);
}

void ClockController::clearWarnings() {
    m_warned60 = false;
    m_warned30 = false;
}

void ClockController::handleStart() {
    const auto& levels = m_tournament.levels();
    if (levels.empty()) {
        return;
    }
    const TimerState& s = m_timer.state();
    if (s.isRunning) {
        m_timer.pauseTimer();
    } else if (!s.startedAt && s.timeRemainingMs == 0) {
        // Stopped with no time left: the row begins again at its full length. The index is clamped
        // because the stored one may lie past the last row.
        const int index = clampedLevelIndex(s.currentLevelIndex, levels.size());
        m_timer.startTimer(levels[static_cast<std::size_t>(index)].durationMs());
    } else {
        m_timer.resumeTimer();
    }
}

void ClockController::handleNext() {
    const auto& levels = m_tournament.levels();
    const int next = clampedLevelIndex(m_timer.state().currentLevelIndex, levels.size()) + 1;
    // With no rows the clamped index is 0 and next is 1, so this test also covers an empty
    // structure.
    if (next < static_cast<int>(levels.size())) {
        m_timer.skipToLevel(next, levels[static_cast<std::size_t>(next)].durationMs());
    }
}

void ClockController::handlePrev() {
    const auto& levels = m_tournament.levels();
    const int prev = clampedLevelIndex(m_timer.state().currentLevelIndex, levels.size()) - 1;
    if (prev >= 0 && !levels.empty()) {
        m_timer.skipToLevel(prev, levels[static_cast<std::size_t>(prev)].durationMs());
    }
}

void ClockController::handleReset() {
    const auto& levels = m_tournament.levels();
    if (!levels.empty()) {
        m_timer.resetTimer(levels.front().durationMs());
    }
}

qint64 ClockController::msToNextEvent() const {
    const TimerState& s = m_timer.state();
    if (!s.isRunning || !s.startedAt) {
        return -1;
    }
    const qint64 now = m_time.steadyNow();
    const qint64 remaining = liveRemainingMs(s, now);
    if (remaining <= 0) {
        return 0;
    }
    // The countdown shows whole seconds rounded up: it changes when `remaining` crosses a
    // multiple of a second.
    qint64 wait = (remaining - 1) % 1000 + 1;
    // With 61 500 ms left the next second is 500 ms away and the 60 s mark 1500 ms, so the wait
    // stays 500.
    for (const qint64 mark : {qint64{60'000}, qint64{30'000}}) {
        if (remaining > mark) {
            wait = std::min(wait, remaining - mark);
        }
    }
    const qint64 elapsed = s.totalElapsedBeforePause + (now - *s.startedAt);
    // The elapsed time changes on its own seconds: at 2300 ms it asks for 700. The double
    // remainder keeps a negative elapsed time within 0 to 999 too.
    return std::min(wait, 1000 - ((elapsed % 1000) + 1000) % 1000);
}

void ClockController::frame() {
    const TimerState& s = m_timer.state();
    if (!s.isRunning) {
        return;
    }
    const qint64 now = m_time.steadyNow();
    const qint64 remaining = liveRemainingMs(s, now);
    if (remaining <= 0) {
        const int next = s.currentLevelIndex + 1;
        const auto& levels = m_tournament.levels();
        if (next < static_cast<int>(levels.size())) {
            // A copy, so the event below still describes this row whatever listeners to the skip
            // do to the levels.
            const Level row = levels[static_cast<std::size_t>(next)];
            m_timer.skipToLevel(next, row.durationMs());
            m_bridge.emitEvent(events::kLevelChange, events::levelChange(next, toJson(row)));
        } else {
            // The pause leaves 0 ms on the last row, so the next start runs that row again in
            // full.
            m_timer.pauseTimer();
        }
        return;
    }
    m_timer.tick(now);
    const double seconds = static_cast<double>(remaining) / 1000.0;
    // A row that begins with 25 s left gives both warnings in its first frame, 60 before 30.
    if (seconds <= 60 && !m_warned60) {
        m_warned60 = true;
        m_bridge.emitEvent(events::kTimerWarning, events::timerWarning(60));
    }
    if (seconds <= 30 && !m_warned30) {
        m_warned30 = true;
        m_bridge.emitEvent(events::kTimerWarning, events::timerWarning(30));
    }
}

}  // namespace tablemark
