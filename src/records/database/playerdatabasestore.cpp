/*
 * Turns each change to the club's players, games, cash nights and seasons into one edit handed to
 * `update`, whose false result is passed on as the failure. New ids and times are taken before the
 * edit, so the edit itself only puts finished values into the document. Reads go straight to
 * `m_state`, and the pointers and references they return can go stale with the next edit.
 * Registration comes in through `searchPlayers` and `enrol`, and the second may add a player.
 */
#include "records/database/playerdatabasestore.h"

#include <algorithm>

#include "engine/idgenerator.h"
#include "engine/timesource.h"
#include "records/league/standings.h"

namespace tablemark {

PlayerDatabaseStore::PlayerDatabaseStore(Bridge& bridge, IdGenerator& ids, const TimeSource& time,
                                         QObject* parent)
    : DocumentStore(bridge, RecordKind::PlayerDatabase, parent), m_ids(ids), m_time(time) {}

std::optional<DbPlayer> PlayerDatabaseStore::addDbPlayer(const DbPlayerInput& input) {
    DbPlayer player;
    player.id = m_ids.newId();
    player.name = input.name;
    player.nickname = input.nickname;
    player.phone = input.phone;
    player.notes = input.notes;
    player.createdAt = m_time.now();
    // The edit holds its own copy, so the player returned below has the same id and creation time
    // as the one stored.
    if (!update([=](PlayerDatabase& db) { db.dbPlayers.push_back(player); })) {
        return std::nullopt;
    }
    return player;
}

// An id that matches nobody changes nothing, and the result is still that of `update`. A field
// given as an empty text is present, so it clears the old value; only an absent one keeps it.
bool PlayerDatabaseStore::updateDbPlayer(const QString& id, const DbPlayerChange& change) {
    return update([=](PlayerDatabase& db) {
        for (DbPlayer& p : db.dbPlayers) {
            if (p.id == id) {
                p.name = change.name.value_or(p.name);
                p.nickname = change.nickname.value_or(p.nickname);
                p.phone = change.phone.value_or(p.phone);
                p.notes = change.notes.value_or(p.notes);
            }
        }
    });
}

bool PlayerDatabaseStore::removeDbPlayer(const QString& id) {
    return update([=](PlayerDatabase& db) {
        db.dbPlayers.erase(std::remove_if(db.dbPlayers.begin(), db.dbPlayers.end(),
                                          [&](const DbPlayer& p) { return p.id == id; }),
                           db.dbPlayers.end());
        db.gameHistory.erase(id);
    });
}

bool PlayerDatabaseStore::addGameRecord(const QString& playerId, GameRecord record) {
    // Any id the caller set is replaced, so adding the same record twice gives two entries, unlike
    // `addGameRecords`.
    record.id = m_ids.newId();
    return update([=](PlayerDatabase& db) { db.gameHistory[playerId].push_back(record); });
}

bool PlayerDatabaseStore::addCashVisits(const std::vector<std::pair<QString, CashVisit>>& visits) {
    return update([=](PlayerDatabase& db) {
        for (const auto& [playerId, visit] : visits) {
            auto& list = db.cashHistory[playerId];
            // The check runs against the list as it grows, so a repeat within one batch is dropped
            // too. A visit's id is that of the night, which leaves room for one visit per player
            // and night: several sittings have to be summed up before they get here.
            const bool known = std::any_of(list.begin(), list.end(),
                                           [&](const CashVisit& v) { return v.id == visit.id; });
            if (!known) {
                list.push_back(visit);
            }
        }
    });
}

const std::vector<CashVisit>& PlayerDatabaseStore::cashVisits(const QString& playerId) const {
    static const std::vector<CashVisit> none;
    const auto it = m_state.cashHistory.find(playerId);
    return it == m_state.cashHistory.end() ? none : it->second;
}

bool PlayerDatabaseStore::addGameRecords(
    const std::vector<std::pair<QString, GameRecord>>& records) {
    return update([=](PlayerDatabase& db) {
        for (const auto& [playerId, record] : records) {
            auto& games = db.gameHistory[playerId];
            const bool known = std::any_of(games.begin(), games.end(),
                                           [&](const GameRecord& r) { return r.id == record.id; });
            if (!known) {
                games.push_back(record);
            }
        }
    });
}

bool PlayerDatabaseStore::removeGameRecord(const QString& playerId, const QString& recordId) {
    return update([=](PlayerDatabase& db) {
        // Looked up with `find`, since `[]` would leave an empty list behind for an unknown
        // player.
        const auto list = db.gameHistory.find(playerId);
        if (list != db.gameHistory.end()) {
            auto& games = list->second;
            games.erase(std::remove_if(games.begin(), games.end(),
                                       [&](const GameRecord& r) { return r.id == recordId; }),
                        games.end());
        }
    });
}

bool PlayerDatabaseStore::adjustRating(const QString& playerId, qint64 adjustment) {
    return update([=](PlayerDatabase& db) {
        for (DbPlayer& p : db.dbPlayers) {
            if (p.id == playerId) {
                p.ratingAdjustment = adjustment;
            }
        }
    });
}

const Season* PlayerDatabaseStore::season(const QString& id) const {
    for (const Season& s : m_state.seasons) {
        if (s.id == id) {
            return &s;
        }
    }
    return nullptr;
}

const char* PlayerDatabaseStore::saveSeason(Season season) {
    // Trimmed before the check, so the name that is judged is the name that is stored.
    season.name = season.name.trimmed();
    if (const char* why = standings::checkSeason(season)) {
        return why;
    }
    // An id is drawn only once the season has passed, and an id that came with the season is kept.
    // If no stored season has that id, the season is appended under it.
    if (season.id.isEmpty()) {
        season.id = m_ids.newId();
    }
    const bool kept = update([season](PlayerDatabase& db) {
        const auto same = std::find_if(db.seasons.begin(), db.seasons.end(),
                                       [&](const Season& s) { return s.id == season.id; });
        if (same != db.seasons.end()) {
            *same = season;
        } else {
            db.seasons.push_back(season);
        }
    });
    return kept ? nullptr : "season.notReady";
}

bool PlayerDatabaseStore::removeSeason(const QString& id) {
    return update([=](PlayerDatabase& db) {
        db.seasons.erase(std::remove_if(db.seasons.begin(), db.seasons.end(),
                                        [&](const Season& s) { return s.id == id; }),
                         db.seasons.end());
    });
}

std::vector<DirectoryPlayer> PlayerDatabaseStore::searchPlayers(const QString& query) const {
    std::vector<DirectoryPlayer> found;
    for (const DbPlayer* p : searchDbPlayers(query)) {
        found.push_back(
            {p->id, p->name, p->nickname.isEmpty() ? std::nullopt : std::optional(p->nickname)});
    }
    return found;
}

// Links a name to a regular only when exactly one has it, ignoring case and outer blanks;
// nicknames play no part. With one "Ann" stored, " ann" gives her. With two, the name can't tell
// which is meant, so a third is added, just as when there is none.
std::optional<DirectoryPlayer> PlayerDatabaseStore::enrol(const QString& name) {
    const QString wanted = name.trimmed();
    const DbPlayer* same = nullptr;
    int namesakes = 0;
    for (const DbPlayer& p : m_state.dbPlayers) {
        if (p.name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            same = &p;
            ++namesakes;
        }
    }
    if (namesakes == 1) {
        return DirectoryPlayer{same->id, same->name, std::nullopt};
    }
    const std::optional<DbPlayer> added = addDbPlayer({wanted, {}, {}, {}});
    if (!added) {
        return std::nullopt;
    }
    return DirectoryPlayer{added->id, added->name, std::nullopt};
}

}  // namespace tablemark
