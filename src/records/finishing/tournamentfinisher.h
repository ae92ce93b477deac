#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "records/finishing/finishplan.h"

namespace tablemark {

class Bridge;
class HistoryStore;
class IdGenerator;
class PlayerDatabaseStore;
class PlayersStore;
class StaffStore;
class TimeSource;
class TimerStore;
class TournamentStore;

// Finishes a tournament: records it in the game history, the player database and the staff
// shifts, then clears the players and the clock for the next game, exactly once or not at all.
//
// The whole finish is made first (one "now", every id drawn) and kept on disk as the pending
// finish. Then the history is written, then the player database and the staff database, one
// save each, each after the previous one was acknowledged. Only when all three hold it are the
// players and the clock cleared and the pending finish removed. A refused save leaves the live
// tournament as it was and is reported; the same finish is tried again on the next attempt, so
// nothing is written twice. A finish cut short by a crash is completed at the next start.
class TournamentFinisher : public QObject {
    Q_OBJECT
public:
    struct Stores {
        PlayersStore& players;
        TournamentStore& tournament;
        TimerStore& timer;
        HistoryStore& history;
        PlayerDatabaseStore& database;
        StaffStore& staff;
    };
    // Why a finish did not start.
    enum class Refusal { None, Busy, NoPlayers, PlacesIncomplete, RecordsNotReady };

    // `keepLiveState` writes the cleared players and clock to disk; it answers whether it could.
    TournamentFinisher(Stores stores, Bridge& bridge, IdGenerator& ids, const TimeSource& time,
                       std::function<bool()> keepLiveState, QObject* parent = nullptr);
    ~TournamentFinisher() override;

    bool isBusy() const { return m_busy; }
    // Starts finishing with the places the operator gave; `finished` or `failed` follows.
    Refusal finish(const placeassignment::Assignment& assignment);
    // Reads the pending finish a crash left behind and completes it once the records are read.
    void completeInterrupted();

signals:
    void busyChanged();
    // A new finish is about to write the records; what is asked of the host now runs before.
    void aboutToWrite();
    void finished(const QString& sessionId);
    // A save was refused; the live tournament is as it was. `error` is the host's.
    void failed(const QString& error);
    // A finish cut short by a crash was completed at this start.
    void completedInterrupted(const QString& tournamentName);
    void interruptedNotCompleted(const QString& error);

private:
    struct Pending {
        FinishPlan plan;
        bool historyWritten = false;
        bool recovering = false;
    };

    FinishInputs inputs(const placeassignment::Assignment& assignment) const;
    bool recordsReady() const;
    void setBusy(bool busy);
    void writeJournal();
    void writeHistory();
    void writeRecords();
    void clearLiveState();
    void fail(const QString& error);
    void whenRecordsRead(std::function<void()> then);
    void clearJournal();

    Stores m_stores;
    Bridge& m_bridge;
    IdGenerator& m_ids;
    const TimeSource& m_time;
    std::function<bool()> m_keepLiveState;
    bool m_busy = false;
    std::optional<Pending> m_pending;
};

}  // namespace tablemark
