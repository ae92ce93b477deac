/*
 * Runs the cash game's session clock and its repeating cycle of play and break. The view is
 * computed afresh from the timer's state, the configuration and a given time, so a changed break
 * setting takes effect at the next reading. `msToNextEvent` tells how long until something can
 * change, and `frame` advances the timer and sends the break warning. The controller itself
 * remembers only whether that warning has gone out.
 */
#include "engine/clock/cashclock.h"

#include <algorithm>

#include "bridge/events.h"
#include "engine/structure/tournamentstore.h"

namespace tablemark {

namespace {
constexpr qint64 kMinuteMs = 60'000;
constexpr qint64 kWarningMs = 60'000;
}  // namespace

BreakCycle breakCycleAt(qint64 elapsedMs, qint64 intervalMs, qint64 durationMs) {
    if (intervalMs <= 0 || elapsedMs <= 0) {
        return {};
    }
    // With 60 minutes of play and 10 of break the cycle is 70: at 65 the break has 5 left, at 75
    // the position is 5 and play has 55 left. Minute 60 already belongs to the break. A negative
    // duration counts as none.
    const qint64 cycle = intervalMs + std::max<qint64>(0, durationMs);
    const qint64 position = elapsedMs % cycle;
    if (position < intervalMs) {
        return {intervalMs - position, false};
    }
    return {cycle - position, true};
}

qint64 sessionElapsedMs(const TimerState& timer, qint64 now) {
    if (timer.isRunning && timer.startedAt) {
        return timer.totalElapsedBeforePause + (now - *timer.startedAt);
    }
    return timer.totalElapsedMs;
}

CashClockView computeCashClockView(const TimerState& timer, const CashConfig& config, qint64 now) {
    CashClockView view;
    view.isRunning = timer.isRunning;
    view.sessionElapsedMs = sessionElapsedMs(timer, now);
    view.breakIntervalMs = config.breakIntervalMin * kMinuteMs;
    view.breakDurationMs = config.breakDurationMin * kMinuteMs;
    const BreakCycle cycle =
        breakCycleAt(view.sessionElapsedMs, view.breakIntervalMs, view.breakDurationMs);
    view.timeToNextBreakMs = cycle.timeToNextBreakMs;
    view.isOnBreak = cycle.isOnBreak;
    return view;
}

CashClockController::CashClockController(TimerStore& timer, TournamentStore& tournament,
                                         Bridge& bridge, const TimeSource& time, QObject* parent)
    : QObject(parent), m_timer(timer), m_tournament(tournament), m_bridge(bridge), m_time(time) {}

// One control for three cases: a running clock pauses, an untouched one starts a new session, and
// one with a trace of earlier running resumes, keeping its time.
void CashClockController::handleStart() {
    const TimerState& s = m_timer.state();
    if (s.isRunning) {
        m_timer.pauseTimer();
    } else if (!s.startedAt && s.totalElapsedMs == 0 && !s.tournamentStartedAt) {
        m_timer.startTimer(kSessionMs);
    } else {
        m_timer.resumeTimer();
    }
}

void CashClockController::handleReset() {
    m_timer.resetTimer(0);
}

qint64 CashClockController::msToNextEvent() const {
    const TimerState& s = m_timer.state();
    if (!s.isRunning || !s.startedAt) {
        return -1;
    }
    const CashClockView view =
        computeCashClockView(s, m_tournament.state().cashConfig, m_time.steadyNow());
    // Time to the next full second: 700 for 2300 ms elapsed. The second remainder brings a
    // negative elapsed time into 0 to 999 as well, so the wait stays between 1 and 1000.
    qint64 wait = 1000 - ((view.sessionElapsedMs % 1000) + 1000) % 1000;
    if (view.timeToNextBreakMs > 0) {
        wait = std::min(wait, view.timeToNextBreakMs);
        // Also wakes when the warning falls due: 60,400 ms before a break the wait is at most 400.
        // At exactly the threshold this is skipped, as it would give a wait of 0.
        if (!view.isOnBreak && view.timeToNextBreakMs > kWarningMs) {
            wait = std::min(wait, view.timeToNextBreakMs - kWarningMs);
        }
    }
    return wait;
}

void CashClockController::frame() {
    const TimerState& s = m_timer.state();
    if (!s.isRunning) {
        return;
    }
    const qint64 now = m_time.steadyNow();
    m_timer.tick(now);
    const CashClockView view =
        computeCashClockView(m_timer.state(), m_tournament.state().cashConfig, now);
    if (view.breakIntervalMs <= 0 || view.isOnBreak || view.sessionElapsedMs <= 0) {
        return;  // no cycle, or on a break: the flag keeps its value
    }
    if (view.timeToNextBreakMs <= kWarningMs) {
        // The flag limits the warning to one per approach, though frames keep coming during the
        // last minute; it clears once more than a minute remains.
        if (!m_warned) {
            m_warned = true;
            m_bridge.emitEvent(events::kTimerWarning, events::timerWarning(60));
        }
    } else {
        m_warned = false;
    }
}

}  // namespace tablemark
