#pragma once

#include <optional>

#include <vector>

#include "engine/persist/persistedstore.h"
#include "engine/structure/level.h"
#include "engine/timesource.h"

namespace tablemark {

// Times in ms. `startedAt` is a point on the steady clock (running time is measured with it, so a
// correction of the computer's clock neither stretches nor cuts a row); `tournamentStartedAt` is
// a wall-clock time stamp.
struct TimerState {
    bool isRunning = false;
    int currentLevelIndex = 0;   // may point past the end after rows were removed
    qint64 timeRemainingMs = 0;  // at `startedAt` while running, at present while paused
    std::optional<qint64> startedAt;
    qint64 totalElapsedMs = 0;
    qint64 totalElapsedBeforePause = 0;
    std::optional<qint64> tournamentStartedAt;

    // The clock has been started since its last reset.
    bool hasBeenUsed() const {
        return totalElapsedMs > 0 || totalElapsedBeforePause > 0 || tournamentStartedAt.has_value();
    }
};

// The four stored fields; a restart comes back paused.
template <class V>
void fields(V& v, TimerState& s) {
    v("currentLevelIndex", s.currentLevelIndex);
    v("timeRemainingMs", s.timeRemainingMs);
    v("totalElapsedMs", s.totalElapsedMs);
    v("totalElapsedBeforePause", s.totalElapsedBeforePause);
}

// The clock's state with its actions, shared by the tournament and the cash clock.
//
// The stored item holds the live remaining and elapsed time as of each write, so a restart comes
// back paused exactly where the last write (at most one frame ago) left the clock.
class TimerStore : public RecordStore<TimerState> {
    Q_OBJECT
public:
    static constexpr const char* kKey = "poker-timer";

    TimerStore(KeyValueStorage& storage, const TimeSource& time, QObject* parent = nullptr);

    void startTimer(qint64 durationMs);
    void pauseTimer();
    void resumeTimer();
    void skipToLevel(int index, qint64 durationMs);
    void resetTimer(qint64 durationMs);
    // Shows the clock as it was at an earlier moment (an undo or a redo): that row, remaining
    // and elapsed time, running from now or paused.
    void showMoment(int levelIndex, qint64 remainingMs, qint64 elapsedMs, bool running,
                    std::optional<qint64> tournamentStartedAt);
    // Moves the elapsed time of a running clock on; signals `ticked`, and `changed` only for the
    // first elapsed time after a reset (from then on the clock counts as used). The item is
    // written at most once a second from here; every action writes at once.
    void tick(qint64 now);

    static constexpr qint64 kTickWriteIntervalMs = 1000;
    // The longest row a clock runs, and the longest total it counts; restored values are held
    // within them.
    static constexpr qint64 kMaxRowMs = 24LL * 60 * 60 * 1000;
    static constexpr qint64 kMaxElapsedMs = 366LL * 24 * 60 * 60 * 1000;

    // Holds the restored position to the structure: the row index within it or just past its
    // end, the remaining time within the row's length; a clock never run shows its row's full
    // time. Writes the item when it changed anything.
    void fitToStructure(const std::vector<Level>& levels);

    // Writes the live state now (the program is closing).
    void saveNow() { writeItem(); }

signals:
    // A running clock's frame: only the elapsed time moved.
    void ticked();
    // A row's countdown starts afresh (start, reset or a skip to a row).
    void rowStarted();

protected:
    bool repair() override;
    Json persistedState() const override;
    void written() override;

private:
    const TimeSource& m_time;
    std::optional<qint64> m_lastWriteAt;
};

}  // namespace tablemark
