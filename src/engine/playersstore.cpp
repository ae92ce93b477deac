/*
 * Keeps the players in m_players, edits them by id and saves them as JSON. An edit to one entry
 * runs through changePlayer: find the row, change it, signal the row, commit. Additions, removals
 * and resets signal both before and after touching the vector, so that a list model can follow.
 * persistedState writes the list under the key that applyStored reads back.
 */
#include "engine/playersstore.h"

#include <algorithm>

#include "engine/jsonread.h"

namespace tablemark {

PlayersStore::PlayersStore(KeyValueStorage& storage, IdGenerator& ids, const TimeSource& time,
                           QObject* parent)
    : PersistedStore(storage, kKey, parent), m_ids(ids), m_time(time) {}

int PlayersStore::indexOf(const QString& playerId) const {
    const auto it = std::find_if(m_players.begin(), m_players.end(),
                                 [&](const Player& p) { return p.id == playerId; });
    // The position doubles as the row number in the signals; -1 stands for an unknown id.
    return it == m_players.end() ? -1 : static_cast<int>(it - m_players.begin());
}

// Signals only after the change, since the number of rows stays the same. An unknown id leaves the
// list untouched and commits nothing.
template <typename Change>
void PlayersStore::changePlayer(const QString& playerId, Change change) {
    const int row = indexOf(playerId);
    if (row < 0) {
        return;
    }
    change(m_players[static_cast<std::size_t>(row)]);
    emit playerChanged(row);
    commit();
}

void PlayersStore::addPlayer(const QString& name, const std::optional<QString>& dbPlayerId) {
    Player p;
    p.id = m_ids.newId();
    p.name = name;
    p.dbPlayerId = dbPlayerId;
    emit playerAboutToBeAdded(static_cast<int>(m_players.size()));
    m_players.push_back(std::move(p));
    // The same row as announced above, now counted after the push: with 3 players before, both
    // signals carry 3.
    emit playerAdded(static_cast<int>(m_players.size()) - 1);
    commit();
}

void PlayersStore::removePlayer(const QString& playerId) {
    const int row = indexOf(playerId);
    if (row < 0) {
        return;
    }
    // Must come before the erase, while the row still exists for whoever listens.
    emit playerAboutToBeRemoved(row);
    m_players.erase(m_players.begin() + row);
    emit playerRemoved(row);
    commit();
}

void PlayersStore::addRebuy(const QString& playerId) {
    changePlayer(playerId, [](Player& p) { ++p.rebuys; });
}

void PlayersStore::addAddon(const QString& playerId) {
    changePlayer(playerId, [](Player& p) { ++p.addons; });
}

void PlayersStore::addRebuyTyped(const QString& playerId, const RebuyEntry& entry) {
    changePlayer(playerId, [&](Player& p) {
        p.rebuyEntries.push_back(entry);
        // The counter includes typed purchases, so it rises along with the entry; the entry's type
        // id decides which of the two counters.
        ++(entry.isAddon() ? p.addons : p.rebuys);
    });
}

void PlayersStore::eliminatePlayer(const QString& playerId) {
    // Taken before the change so that the player going out still counts: the first of 9 to leave
    // gets place 9.
    const int stillIn = static_cast<int>(
        std::count_if(m_players.begin(), m_players.end(),
                      [](const Player& p) { return !p.isEliminated; }));
    const qint64 now = m_time.now();
    changePlayer(playerId, [&](Player& p) {
        p.isEliminated = true;
        p.eliminatedAt = now;
        p.finishPosition = stillIn;
    });
}

void PlayersStore::restorePlayer(const QString& playerId) {
    // Clears the three fields that eliminatePlayer sets; purchases, payments and bounty wins stay.
    changePlayer(playerId, [](Player& p) {
        p.isEliminated = false;
        p.eliminatedAt.reset();
        p.finishPosition.reset();
    });
}

void PlayersStore::markPaid(const QString& playerId, qint64 amount, const QString& method) {
    changePlayer(playerId, [&](Player& p) {
        // Sets the total rather than adding to it: marking 300 and then 200 leaves 200, with the
        // later method.
        p.paidAmount = amount;
        p.paymentMethod = method;
    });
}

void PlayersStore::addBountyWin(const QString& playerId) {
    changePlayer(playerId, [](Player& p) { ++p.bountyWins; });
}

void PlayersStore::setBonusChips(const QString& playerId, qint64 chips) {
    changePlayer(playerId, [&](Player& p) { p.bonusChips = chips; });
}

void PlayersStore::addExtra(const QString& playerId, const Extra& extra) {
    changePlayer(playerId, [&](Player& p) { p.extras.push_back(extra); });
}

void PlayersStore::setComment(const QString& playerId, const QString& comment) {
    changePlayer(playerId, [&](Player& p) { p.comment = comment; });
}

void PlayersStore::resetPlayers() {
    emit playersAboutToBeReset();
    m_players.clear();
    emit playersReset();
    commit();
}

void PlayersStore::applyStored(const Json& state) {
    // Without a "players" array the current list stays as it is and no reset is signalled.
    if (const Json* players = jsonread::arrayAt(state, "players")) {
        emit playersAboutToBeReset();
        m_players.clear();
        for (const Json& p : *players) {
            // Elements that are not objects are skipped and the rows close up: an object, a number
            // and an object load as rows 0 and 1.
            if (p.is_object()) {
                m_players.push_back(playerFromJson(p));
            }
        }
        emit playersReset();
    }
}

Json PlayersStore::persistedState() const {
    // Made an array from the start, so a game without players is still stored as a list, which
    // applyStored reads back as an empty one.
    Json players = Json::array();
    for (const Player& p : m_players) {
        players.push_back(toJson(p));
    }
    return Json{{"players", players}};
}

}  // namespace tablemark
