#pragma once

#include <QObject>

namespace tablemark {

class Bridge;
class TimeSource;
class TimerStore;
class TournamentStore;

// Drives the tournament clock: the operator's start/pause, next, previous and reset, and one
// frame of the running clock (advance at zero, stop after the last row, the 60 s and 30 s
// warnings).
class ClockController : public QObject {
    Q_OBJECT
public:
    ClockController(TimerStore& timer, TournamentStore& tournament, Bridge& bridge,
                    const TimeSource& time, QObject* parent = nullptr);

    void handleStart();
    void handleNext();
    void handlePrev();
    void handleReset();

    // One frame of the running clock; the driver calls it at each event below.
    void frame();
    // The time until the next moment the clock must act or show a change: the next displayed
    // second of the countdown or the elapsed time, the 60 s and 30 s warning points, the end of
    // the row. -1 while the clock does not run.
    qint64 msToNextEvent() const;

private:
    void clearWarnings();

    TimerStore& m_timer;
    TournamentStore& m_tournament;
    Bridge& m_bridge;
    const TimeSource& m_time;
    bool m_warned60 = false;
    bool m_warned30 = false;
};

}  // namespace tablemark
