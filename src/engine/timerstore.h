#pragma once

#include <optional>

#include "engine/persistedstore.h"
#include "engine/timesource.h"

namespace tablemark {

// Times in ms; time points in ms since the Unix epoch.
struct TimerState {
    bool isRunning = false;
    int currentLevelIndex = 0;  // may point past the end after rows were removed
    qint64 timeRemainingMs = 0;  // at `startedAt` while running, at present while paused
    std::optional<qint64> startedAt;
    qint64 totalElapsedMs = 0;
    qint64 totalElapsedBeforePause = 0;
    std::optional<qint64> tournamentStartedAt;
};

// The clock's state with its actions, shared by the tournament and the cash clock.
//
// The stored item holds the live remaining and elapsed time as of each write, so a restart comes
// back paused exactly where the last write (at most one frame ago) left the clock.
class TimerStore : public PersistedStore {
    Q_OBJECT
public:
    static constexpr const char* kKey = "poker-timer";

    TimerStore(KeyValueStorage& storage, const TimeSource& time, QObject* parent = nullptr);

    const TimerState& state() const { return m_state; }

    void startTimer(qint64 durationMs);
    void pauseTimer();
    void resumeTimer();
    void skipToLevel(int index, qint64 durationMs);
    void resetTimer(qint64 durationMs);
    void tick(qint64 now);

protected:
    void applyStored(const Json& state) override;
    Json persistedState() const override;

private:
    const TimeSource& m_time;
    TimerState m_state;
};

}  // namespace tablemark
