#include "engine/clock/timerstore.h"

#include <algorithm>

namespace tablemark {

TimerStore::TimerStore(KeyValueStorage& storage, const TimeSource& time, QObject* parent)
    : RecordStore(storage, kKey, parent), m_time(time) {}

void TimerStore::startTimer(qint64 durationMs) {
    const qint64 now = m_time.now();
    update([&](TimerState& s) {
        s.isRunning = true;
        s.timeRemainingMs = durationMs;
        s.startedAt = now;
        if (!s.tournamentStartedAt) {
            s.tournamentStartedAt = now;
        }
    });
    emit rowStarted();
}

void TimerStore::pauseTimer() {
    if (!m_state.startedAt) {
        return;
    }
    const qint64 run = m_time.now() - *m_state.startedAt;
    update([&](TimerState& s) {
        s.isRunning = false;
        s.timeRemainingMs = std::max<qint64>(0, s.timeRemainingMs - run);
        s.startedAt.reset();
        s.totalElapsedBeforePause += run;
    });
}

void TimerStore::resumeTimer() {
    const qint64 now = m_time.now();
    update([&](TimerState& s) {
        s.isRunning = true;
        s.startedAt = now;
    });
}

void TimerStore::skipToLevel(int index, qint64 durationMs) {
    const qint64 now = m_time.now();
    update([&](TimerState& s) {
        if (s.isRunning && s.startedAt) {
            s.totalElapsedBeforePause += now - *s.startedAt;
        }
        s.currentLevelIndex = index;
        s.timeRemainingMs = durationMs;
        s.startedAt = s.isRunning ? std::optional<qint64>(now) : std::nullopt;
    });
    emit rowStarted();
}

void TimerStore::resetTimer(qint64 durationMs) {
    update([&](TimerState& s) {
        s = TimerState{};
        s.timeRemainingMs = durationMs;
    });
    emit rowStarted();
}

void TimerStore::tick(qint64 now) {
    if (!m_state.startedAt) {
        return;
    }
    const bool wasUsed = m_state.hasBeenUsed();
    m_state.totalElapsedMs = m_state.totalElapsedBeforePause + (now - *m_state.startedAt);
    if (!wasUsed && m_state.hasBeenUsed()) {
        commit();  // the first elapsed time: the clock now counts as used
        return;
    }
    if (!m_lastWriteAt || now - *m_lastWriteAt >= kTickWriteIntervalMs || now < *m_lastWriteAt) {
        writeItem();
    }
    emit ticked();
}

void TimerStore::written() {
    m_lastWriteAt = m_time.now();
}

Json TimerStore::persistedState() const {
    TimerState stored = m_state;
    if (m_state.startedAt) {
        // A restart resumes from a paused clock, so the running segment is stored as if it had
        // just been paused.
        const qint64 run = m_time.now() - *m_state.startedAt;
        stored.timeRemainingMs = std::max<qint64>(0, stored.timeRemainingMs - run);
        stored.totalElapsedBeforePause += run;
        stored.totalElapsedMs = stored.totalElapsedBeforePause;
    }
    return fieldio::toJson(stored);
}

}  // namespace tablemark
