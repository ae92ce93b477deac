/*
 * Keeps the clock as a remaining time and the steady-clock point it was true at, so a running row
 * counts down without that time being rewritten. Starting, resuming and skipping while running set
 * the point; a pause folds the run since then into the remaining and elapsed times and clears it.
 * Actions change the state through update, while a tick moves just the elapsed total and spaces
 * out its writes. Starts, resets, skips and shown moments emit rowStarted once the new state is in
 * place.
 */
#include "engine/clock/timerstore.h"

#include <algorithm>

namespace tablemark {

TimerStore::TimerStore(KeyValueStorage& storage, const TimeSource& time, QObject* parent)
    : RecordStore(storage, kKey, parent), m_time(time) {}

void TimerStore::startTimer(qint64 durationMs) {
    const qint64 now = m_time.steadyNow();
    const qint64 wallNow = m_time.now();
    update([&](TimerState& s) {
        s.isRunning = true;
        s.timeRemainingMs = durationMs;
        s.startedAt = now;
        // The stamp marks the first start, so later starts keep it until a reset clears it.
        if (!s.tournamentStartedAt) {
            s.tournamentStartedAt = wallNow;
        }
    });
    emit rowStarted();
}

void TimerStore::pauseTimer() {
    // Without a start point there is no run to fold in, so a second pause changes nothing.
    if (!m_state.startedAt) {
        return;
    }
    const qint64 run = m_time.steadyNow() - *m_state.startedAt;
    update([&](TimerState& s) {
        s.isRunning = false;
        // After a run of 45 000 ms, 600 000 left becomes 555 000. A run past the row's end stops
        // at 0 here but still counts in full as elapsed.
        s.timeRemainingMs = std::max<qint64>(0, s.timeRemainingMs - run);
        s.startedAt.reset();
        s.totalElapsedBeforePause += run;
    });
}

// The row goes on rather than starting afresh, so rowStarted is not emitted and warnings already
// given are not repeated.
void TimerStore::resumeTimer() {
    const qint64 now = m_time.steadyNow();
    update([&](TimerState& s) {
        s.isRunning = true;
        s.startedAt = now;
    });
}

void TimerStore::skipToLevel(int index, qint64 durationMs) {
    const qint64 now = m_time.steadyNow();
    update([&](TimerState& s) {
        // The time played in the row being left must be added before the start point moves, or it
        // would drop out of the total.
        if (s.isRunning && s.startedAt) {
            s.totalElapsedBeforePause += now - *s.startedAt;
        }
        s.currentLevelIndex = index;
        s.timeRemainingMs = durationMs;
        // A paused clock stays paused on the new row, showing its full time.
        s.startedAt = s.isRunning ? std::optional<qint64>(now) : std::nullopt;
    });
    emit rowStarted();
}

void TimerStore::resetTimer(qint64 durationMs) {
    update([&](TimerState& s) {
        // Also returns to the first row and clears the elapsed times and the start stamp, so the
        // clock counts as unused.
        s = TimerState{};
        s.timeRemainingMs = durationMs;
    });
    emit rowStarted();
}

void TimerStore::showMoment(int levelIndex, qint64 remainingMs, qint64 elapsedMs, bool running,
                            std::optional<qint64> tournamentStartedAt) {
    const qint64 now = m_time.steadyNow();
    update([&](TimerState& s) {
        s.currentLevelIndex = std::max(0, levelIndex);
        s.timeRemainingMs = std::clamp<qint64>(remainingMs, 0, kMaxRowMs);
        s.totalElapsedBeforePause = std::clamp<qint64>(elapsedMs, 0, kMaxElapsedMs);
        // Both totals are set, so a paused moment shows its elapsed time without waiting for a
        // tick.
        s.totalElapsedMs = s.totalElapsedBeforePause;
        s.isRunning = running;
        s.startedAt = running ? std::optional<qint64>(now) : std::nullopt;
        s.tournamentStartedAt = tournamentStartedAt;
    });
    emit rowStarted();
}

void TimerStore::tick(qint64 now) {
    if (!m_state.startedAt) {
        return;
    }
    // startTimer marks the clock used through its stamp. A reset clock set going by resumeTimer
    // gets no stamp and becomes used here, once its elapsed time passes 0.
    const bool wasUsed = m_state.hasBeenUsed();
    m_state.totalElapsedMs = m_state.totalElapsedBeforePause + (now - *m_state.startedAt);
    if (!wasUsed && m_state.hasBeenUsed()) {
        commit();  // the first elapsed time: the clock now counts as used
        return;
    }
    // A moment before the last write also writes, so a step back in time cannot hold writing off.
    if (!m_lastWriteAt || now - *m_lastWriteAt >= kTickWriteIntervalMs || now < *m_lastWriteAt) {
        writeItem();
    }
    emit ticked();
}

bool TimerStore::repair() {
    // Stored numbers are outside input: an absurd one must not become an absurd clock, an
    // overflow or an allocation.
    const TimerState before = m_state;
    // The number of rows is not known here; fitToStructure applies the upper bound.
    m_state.currentLevelIndex = std::max(0, m_state.currentLevelIndex);
    m_state.timeRemainingMs = std::clamp<qint64>(m_state.timeRemainingMs, 0, kMaxRowMs);
    m_state.totalElapsedMs = std::clamp<qint64>(m_state.totalElapsedMs, 0, kMaxElapsedMs);
    m_state.totalElapsedBeforePause =
        std::clamp<qint64>(m_state.totalElapsedBeforePause, 0, kMaxElapsedMs);
    return !fieldio::same(before, m_state);
}

void TimerStore::fitToStructure(const std::vector<Level>& levels) {
    const auto rows = static_cast<int>(levels.size());
    // A clock never run that holds no time shows its row's full time.
    if (!m_state.hasBeenUsed() && !m_state.isRunning && m_state.timeRemainingMs == 0 &&
        m_state.currentLevelIndex >= 0 && m_state.currentLevelIndex < rows) {
        const qint64 full =
            levels[static_cast<std::size_t>(m_state.currentLevelIndex)].durationMs();
        update([&](TimerState& s) { s.timeRemainingMs = full; });
        return;
    }
    // An index equal to the row count has no row to compare with, so it is tested before the
    // lookup. The index must not be negative, which repair sees to.
    if (m_state.currentLevelIndex <= rows &&
        (m_state.currentLevelIndex == rows ||
         m_state.timeRemainingMs <=
             levels[static_cast<std::size_t>(m_state.currentLevelIndex)].durationMs())) {
        return;
    }
    // With 5 rows, index 7 becomes 5 and keeps its time; 25 minutes left in a 20-minute row
    // becomes 20.
    update([&](TimerState& s) {
        s.currentLevelIndex = std::min(s.currentLevelIndex, rows);
        if (s.currentLevelIndex < rows) {
            s.timeRemainingMs =
                std::min(s.timeRemainingMs,
                         levels[static_cast<std::size_t>(s.currentLevelIndex)].durationMs());
        }
    });
}

void TimerStore::written() {
    m_lastWriteAt = m_time.steadyNow();
}

Json TimerStore::persistedState() const {
    TimerState stored = m_state;
    if (m_state.startedAt) {
        // A restart resumes from a paused clock, so the running segment is stored as if it had
        // just been paused.
        const qint64 run = m_time.steadyNow() - *m_state.startedAt;
        // Folded into the copy, so the live clock runs on undisturbed.
        stored.timeRemainingMs = std::max<qint64>(0, stored.timeRemainingMs - run);
        stored.totalElapsedBeforePause += run;
        stored.totalElapsedMs = stored.totalElapsedBeforePause;
    }
    return fieldio::toJson(stored);
}

}  // namespace tablemark
