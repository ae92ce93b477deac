#pragma once

#include <optional>

#include "engine/players/playerdirectory.h"
#include "records/database/dbplayer.h"
#include "records/database/playerfigures.h"
#include "records/document/recorddocumentstore.h"

namespace tablemark {

class IdGenerator;
class TimeSource;

// What the add and edit dialogs give for a player's own fields.
struct DbPlayerInput {
    QString name;
    QString nickname;
    QString phone;
    QString notes;
};

// The changed fields of an edit; absent ones stay as they are.
struct DbPlayerChange {
    std::optional<QString> name;
    std::optional<QString> nickname;
    std::optional<QString> phone;
    std::optional<QString> notes;
};

// The club's player database: the regular players, each one's finished tournaments and rating.
// Registration searches it to link a tournament player to a regular.
class PlayerDatabaseStore : public DocumentStore<PlayerDatabase>, public PlayerDirectory {
    Q_OBJECT
public:
    PlayerDatabaseStore(Bridge& bridge, IdGenerator& ids, const TimeSource& time,
                        QObject* parent = nullptr);

    const std::vector<DbPlayer>& dbPlayers() const { return m_state.dbPlayers; }
    const DbPlayer* player(const QString& id) const { return m_state.player(id); }
    const std::vector<GameRecord>& games(const QString& playerId) const {
        return m_state.games(playerId);
    }

    // Each returns nothing, or false, when the database is not ready (the operator is told).
    std::optional<DbPlayer> addDbPlayer(const DbPlayerInput& input);
    bool updateDbPlayer(const QString& id, const DbPlayerChange& change);
    bool removeDbPlayer(const QString& id);
    bool addGameRecord(const QString& playerId, GameRecord record);
    // Adds a finished tournament's records at once (one save), each under the database player
    // id it is paired with. The records carry their ids: one already in the list is not added
    // again, so adding the same records twice changes nothing.
    bool addGameRecords(const std::vector<std::pair<QString, GameRecord>>& records);
    bool removeGameRecord(const QString& playerId, const QString& recordId);
    // Adds an ended cash night's visits at once, each under its player; a visit already there
    // (the same night) is not added again.
    bool addCashVisits(const std::vector<std::pair<QString, CashVisit>>& visits);
    const std::vector<CashVisit>& cashVisits(const QString& playerId) const;
    // Replaces the manual correction of the rating; it is not added to the old one.
    bool adjustRating(const QString& playerId, qint64 adjustment);
    // The league seasons. A season is kept (added with a new id, or replacing the one with its
    // id) only when it passes `standings::checkSeason`; the refusal's text key otherwise.
    const std::vector<Season>& seasons() const { return m_state.seasons; }
    const Season* season(const QString& id) const;
    const char* saveSeason(Season season);
    bool removeSeason(const QString& id);

    std::vector<const DbPlayer*> searchDbPlayers(const QString& text) const {
        return playerfigures::search(m_state, text);
    }
    playerfigures::PlayerStats getPlayerStats(const QString& id) const {
        return playerfigures::stats(m_state, id);
    }
    qint64 getPlayerRating(const QString& id) const { return playerfigures::rating(m_state, id); }
    std::vector<playerfigures::LeaderboardEntry> getLeaderboard() const {
        return playerfigures::leaderboard(m_state);
    }

    // Registration's view of the database.
    std::vector<DirectoryPlayer> searchPlayers(const QString& query) const override;
    std::optional<DirectoryPlayer> enrol(const QString& name) override;

private:
    IdGenerator& m_ids;
    const TimeSource& m_time;
};

}  // namespace tablemark
