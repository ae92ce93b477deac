/*
 * Holds the current game's entries in m_state and wraps each edit in a pair of row or reset
 * signals, followed by a commit. Edits to one entry go through changePlayer, while adding,
 * removing, reinstating, restoring and resetting emit their own signals. The announcing signal
 * comes before the vector changes and the closing one after it, an order list views depend on.
 * Rows in the signals are plain indexes into players().
 */
#include "engine/players/playersstore.h"

#include <algorithm>

namespace tablemark {

PlayersStore::PlayersStore(KeyValueStorage& storage, IdGenerator& ids, const TimeSource& time,
                           QObject* parent)
    : RecordStore(storage, kKey, parent), m_ids(ids), m_time(time) {}

int PlayersStore::indexOf(const QString& playerId) const {
    const auto& list = players();
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const Player& p) { return p.id == playerId; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Finds the row, then runs `change` on the entry in place between the two signals. An unknown id
// ends here, with no signal and no commit. The change must not add or remove entries, since the
// row and the reference would no longer hold.
template <typename Change>
void PlayersStore::changePlayer(const QString& playerId, Change change) {
    const int row = indexOf(playerId);
    if (row < 0) {
        return;
    }
    emit playerAboutToChange(row);
    change(m_state.players[static_cast<std::size_t>(row)]);
    emit playerChanged(row);
    commit();
}

void PlayersStore::addPlayer(const QString& name, const std::optional<QString>& dbPlayerId) {
    Player p;
    p.id = m_ids.newId();
    p.name = name;
    p.dbPlayerId = dbPlayerId;
    // The new entry's row is the size before the push, and it has to be announced while the list
    // is still that long.
    const int row = static_cast<int>(players().size());
    emit playerAboutToBeAdded(row);
    m_state.players.push_back(std::move(p));
    emit playerAdded(row);
    commit();
}

void PlayersStore::removePlayer(const QString& playerId) {
    const int row = indexOf(playerId);
    if (row < 0) {
        return;
    }
    emit playerAboutToBeRemoved(row);
    m_state.players.erase(m_state.players.begin() + row);
    emit playerRemoved(row);
    commit();
}

void PlayersStore::reinstatePlayer(int row, const Player& player) {
    // Lookups stop at the first match, so a second entry with the same id could not be reached by
    // its id.
    if (indexOf(player.id) >= 0) {
        return;
    }
    // A row past the end appends: row 9 in a list of 4 becomes 4. The clamp also keeps the insert
    // position valid if the list shrank since the removal.
    row = std::clamp(row, 0, static_cast<int>(m_state.players.size()));
    emit playerAboutToBeAdded(row);
    m_state.players.insert(m_state.players.begin() + row, player);
    emit playerAdded(row);
    commit();
}

void PlayersStore::addRebuy(const QString& playerId) {
    // Raises the counter without an entry, which is what makes pricesPaid charge the untyped price
    // for it.
    changePlayer(playerId, [](Player& p) { ++p.rebuys; });
}

void PlayersStore::addAddon(const QString& playerId) {
    changePlayer(playerId, [](Player& p) { ++p.addons; });
}

void PlayersStore::addRebuyTyped(const QString& playerId, const RebuyEntry& entry) {
    changePlayer(playerId, [&](Player& p) {
        p.rebuyEntries.push_back(entry);
        // The counter must rise together with the entry: pricing and chip counts take the counter
        // minus the entries as untyped purchases.
        ++(entry.isAddon() ? p.addons : p.rebuys);
    });
}

void PlayersStore::eliminatePlayer(const QString& playerId) {
    // Counted before the change, so the player going out is included: with 5 still in the place is
    // 5, and the last one left would get 1.
    const int stillIn = playersStillIn(players());
    const qint64 now = m_time.now();
    changePlayer(playerId, [&](Player& p) {
        p.isEliminated = true;
        p.eliminatedAt = now;
        p.finishPosition = stillIn;
    });
}

void PlayersStore::markOutInHand(const QString& playerId, int hand, int table) {
    changePlayer(playerId, [&](Player& p) {
        p.outInHand = hand;
        p.outAtTable = table;
    });
}

void PlayersStore::restorePlayer(const QString& playerId) {
    const int row = indexOf(playerId);
    if (row < 0 || !m_state.players[static_cast<std::size_t>(row)].isEliminated) {
        return;
    }
    // Copied before the fields are cleared below, as the loop compares the other places with it.
    const std::optional<int> place = m_state.players[static_cast<std::size_t>(row)].finishPosition;
    for (std::size_t i = 0; i < m_state.players.size(); ++i) {
        Player& other = m_state.players[i];
        // A lower place means a later knockout. With A, B and C out as 5th, 4th and 3rd, restoring
        // A moves B to 5 and C to 4, so the next one out takes 3. The strict comparison leaves the
        // restored player and those sharing the place alone.
        if (place && other.isEliminated && other.finishPosition && *other.finishPosition < *place) {
            emit playerAboutToChange(static_cast<int>(i));
            ++*other.finishPosition;
            emit playerChanged(static_cast<int>(i));
        }
    }
    emit playerAboutToChange(row);
    Player& back = m_state.players[static_cast<std::size_t>(row)];
    back.isEliminated = false;
    back.eliminatedAt.reset();
    back.finishPosition.reset();
    back.outInHand.reset();
    back.outAtTable.reset();
    emit playerChanged(row);
    // One commit covers the shifted places and the restored player together.
    commit();
}

void PlayersStore::replacePlayer(const Player& player) {
    changePlayer(player.id, [&](Player& p) { p = player; });
}

void PlayersStore::addPayment(const QString& playerId, qint64 amount, const QString& method) {
    const qint64 now = m_time.now();
    // The qualified name picks the free function, which the member of the same name hides; it also
    // refreshes the total and the method.
    changePlayer(playerId, [&](Player& p) { tablemark::addPayment(p, {amount, method, now}); });
}

void PlayersStore::addBountyWin(const QString& playerId) {
    changePlayer(playerId, [](Player& p) { ++p.bountyWins; });
}

void PlayersStore::setBountyWins(const QString& playerId, int count) {
    changePlayer(playerId, [&](Player& p) { p.bountyWins = count; });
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

void PlayersStore::renamePlayer(const QString& playerId, const QString& name) {
    changePlayer(playerId, [&](Player& p) { p.name = name; });
}

void PlayersStore::linkToDatabase(const QString& playerId, const QString& dbPlayerId) {
    changePlayer(playerId, [&](Player& p) { p.dbPlayerId = dbPlayerId; });
}

void PlayersStore::resetPlayers() {
    emit playersAboutToBeReset();
    m_state.players.clear();
    emit playersReset();
    commit();
}

void PlayersStore::applyStored(const Json& state) {
    // The reset signals bracket the base class's load, so views let go of their rows before the
    // list is swapped. Unlike resetPlayers, nothing is committed here.
    emit playersAboutToBeReset();
    RecordStore::applyStored(state);
    emit playersReset();
}

}  // namespace tablemark
