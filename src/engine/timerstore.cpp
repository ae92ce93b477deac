/*
 * Runs a countdown from the moment the current run began instead of counting down step by step.
 * While the clock runs, `startedAt` is set and `timeRemainingMs` is the value at that moment;
 * pausing folds the run since then into the totals. Each action that changes the state ends in
 * commit(). The stored form has no running flag or start times, so a freshly loaded clock stands
 * still.
 */
#include "engine/timerstore.h"

#include <algorithm>

#include "engine/jsonread.h"

namespace tablemark {

TimerStore::TimerStore(KeyValueStorage& storage, const TimeSource& time, QObject* parent)
    : PersistedStore(storage, kKey, parent), m_time(time) {}

void TimerStore::startTimer(qint64 durationMs) {
    const qint64 now = m_time.now();
    m_state.isRunning = true;
    m_state.timeRemainingMs = durationMs;
    m_state.startedAt = now;
    if (!m_state.tournamentStartedAt) {
        m_state.tournamentStartedAt = now;
    }
    commit();
}

void TimerStore::pauseTimer() {
    if (!m_state.startedAt) {
        return;
    }
    const qint64 run = m_time.now() - *m_state.startedAt;
    m_state.isRunning = false;
    // Remaining time stops at 0 while the elapsed total takes the whole run: with 60000 ms left
    // and a run of 61000, 0 remains and 61000 is added.
    m_state.timeRemainingMs = std::max<qint64>(0, m_state.timeRemainingMs - run);
    m_state.startedAt.reset();
    m_state.totalElapsedBeforePause += run;
    commit();
}

void TimerStore::resumeTimer() {
    m_state.isRunning = true;
    m_state.startedAt = m_time.now();
    commit();
}

void TimerStore::skipToLevel(int index, qint64 durationMs) {
    const qint64 now = m_time.now();
    // Banks the run so far before `startedAt` moves to now, or its time would be lost from the
    // total.
    if (m_state.isRunning && m_state.startedAt) {
        m_state.totalElapsedBeforePause += now - *m_state.startedAt;
    }
    m_state.currentLevelIndex = index;
    m_state.timeRemainingMs = durationMs;
    m_state.startedAt = m_state.isRunning ? std::optional<qint64>(now) : std::nullopt;
    commit();
}

void TimerStore::resetTimer(qint64 durationMs) {
    // Drops `tournamentStartedAt` and the level index too, so the next startTimer() stamps a new
    // tournament start.
    m_state = TimerState{};
    m_state.timeRemainingMs = durationMs;
    commit();
}

void TimerStore::tick(qint64 now) {
    if (!m_state.startedAt) {
        return;
    }
    // Worked out from the start of the run, so late or missed ticks add no error: 30000 banked and
    // a run begun at 100000 give 34000 at 104000.
    m_state.totalElapsedMs = m_state.totalElapsedBeforePause + (now - *m_state.startedAt);
    commit();
}

void TimerStore::applyStored(const Json& state) {
    jsonread::read(state, "currentLevelIndex", m_state.currentLevelIndex);
    jsonread::read(state, "timeRemainingMs", m_state.timeRemainingMs);
    jsonread::read(state, "totalElapsedMs", m_state.totalElapsedMs);
    jsonread::read(state, "totalElapsedBeforePause", m_state.totalElapsedBeforePause);
}

Json TimerStore::persistedState() const {
    qint64 remaining = m_state.timeRemainingMs;
    qint64 elapsed = m_state.totalElapsedMs;
    qint64 elapsedBeforePause = m_state.totalElapsedBeforePause;
    if (m_state.startedAt) {
        // A restart resumes from a paused clock, so the running segment is stored as if it had
        // just been paused.
        const qint64 run = m_time.now() - *m_state.startedAt;
        remaining = std::max<qint64>(0, remaining - run);
        elapsedBeforePause += run;
        elapsed = elapsedBeforePause;
    }
    return Json{{"currentLevelIndex", m_state.currentLevelIndex},
                {"timeRemainingMs", remaining},
                {"totalElapsedMs", elapsed},
                {"totalElapsedBeforePause", elapsedBeforePause}};
}

}  // namespace tablemark
