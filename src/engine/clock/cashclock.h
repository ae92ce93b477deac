#pragma once

#include <QObject>

#include "engine/clock/timerstore.h"
#include "engine/structure/tournamentconfig.h"

namespace tablemark {

class Bridge;
class TimeSource;
class TournamentStore;

// Where the session stands in its cycle of play and breaks.
struct BreakCycle {
    qint64 timeToNextBreakMs = 0;  // while playing: to the next break; on a break: to its end
    bool isOnBreak = false;
};

// The cycle at session time `elapsedMs`: `intervalMs` of play, then `durationMs` of break, again
// and again. Off (nothing to show) when the interval is 0 or the session has not started.
BreakCycle breakCycleAt(qint64 elapsedMs, qint64 intervalMs, qint64 durationMs);

// The cash clock as the screens show it.
struct CashClockView {
    bool isRunning = false;
    qint64 sessionElapsedMs = 0;
    qint64 breakIntervalMs = 0;
    qint64 breakDurationMs = 0;
    qint64 timeToNextBreakMs = 0;
    bool isOnBreak = false;
};

// The session's playing time at `now`.
qint64 sessionElapsedMs(const TimerState& timer, qint64 now);

CashClockView computeCashClockView(const TimerState& timer, const CashConfig& config, qint64 now);

// Drives the cash clock on the shared timer: start/pause and reset, and one frame of a running
// session (tick, and one warning 60 s before each break).
class CashClockController : public QObject {
    Q_OBJECT
public:
    // A fresh session starts with a full day on the clock; only the elapsed time matters.
    static constexpr qint64 kSessionMs = 86'400'000;

    CashClockController(TimerStore& timer, TournamentStore& tournament, Bridge& bridge,
                        const TimeSource& time, QObject* parent = nullptr);

    void handleStart();
    void handleReset();
    void frame();
    // The time until the session clock's next displayed second, the warning point or a break
    // boundary; -1 while it does not run.
    qint64 msToNextEvent() const;

private:
    TimerStore& m_timer;
    TournamentStore& m_tournament;
    Bridge& m_bridge;
    const TimeSource& m_time;
    bool m_warned = false;
};

}  // namespace tablemark
