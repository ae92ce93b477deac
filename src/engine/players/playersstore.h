#pragma once

#include <vector>

#include "engine/idgenerator.h"
#include "engine/persist/persistedstore.h"
#include "engine/players/player.h"
#include "engine/timesource.h"

namespace tablemark {

struct PlayersState {
    std::vector<Player> players;
};

template <class V>
void fields(V& v, PlayersState& s) {
    v("players", s.players);
}

// The players of the current game in order of registration, with their purchases, payments,
// knockouts, side sales and places. An unknown player id changes nothing.
class PlayersStore : public RecordStore<PlayersState> {
    Q_OBJECT
public:
    static constexpr const char* kKey = "poker-players";

    PlayersStore(KeyValueStorage& storage, IdGenerator& ids, const TimeSource& time,
                 QObject* parent = nullptr);

    const std::vector<Player>& players() const { return m_state.players; }
    int indexOf(const QString& playerId) const;

    void addPlayer(const QString& name, const std::optional<QString>& dbPlayerId = std::nullopt);
    void removePlayer(const QString& playerId);
    // Puts a removed entry back whole at `row` (clamped to the list), unless its id is in use.
    void reinstatePlayer(int row, const Player& player);
    void addRebuy(const QString& playerId);
    void addAddon(const QString& playerId);
    void addRebuyTyped(const QString& playerId, const RebuyEntry& entry);
    // Out in the next free place from the bottom: the number of players still in, this one
    // included.
    void eliminatePlayer(const QString& playerId);
    // Back in the game; those knocked out after it move one place up, so places stay whole.
    // The player was knocked out in hand-for-hand hand `hand` at `table` (0: not seated).
    void markOutInHand(const QString& playerId, int hand, int table);
    void restorePlayer(const QString& playerId);
    // Replaces the entry with the same id wholly (an undo or a redo).
    void replacePlayer(const Player& player);
    // Takes a payment of `amount` by `method` ("cash" or "card") now, beside earlier ones.
    void addPayment(const QString& playerId, qint64 amount, const QString& method);
    void addBountyWin(const QString& playerId);
    // Sets the player's knockouts (a mistaken one taken back, or a count corrected).
    void setBountyWins(const QString& playerId, int count);
    void setBonusChips(const QString& playerId, qint64 chips);
    void addExtra(const QString& playerId, const Extra& extra);
    void setComment(const QString& playerId, const QString& comment);
    // The entry's own name; a player linked to the database keeps the link.
    void renamePlayer(const QString& playerId, const QString& name);
    // The entry becomes the database player's: the game goes on their card when it finishes.
    void linkToDatabase(const QString& playerId, const QString& dbPlayerId);
    void resetPlayers();

signals:
    // Row-level notifications for list views, around each change and before `changed`.
    void playerAboutToBeAdded(int row);
    void playerAdded(int row);
    void playerAboutToChange(int row);
    void playerChanged(int row);
    void playerAboutToBeRemoved(int row);
    void playerRemoved(int row);
    void playersAboutToBeReset();
    void playersReset();

protected:
    void applyStored(const Json& state) override;
    // A long evening's field serialises in about a millisecond: the storage's thread does it
    // from a copy (the names are shared, not copied).
    KeyValueStorage::ItemMaker persistedStateMaker() const override {
        return [state = m_state] { return fieldio::toJson(state); };
    }

private:
    template <typename Change>
    void changePlayer(const QString& playerId, Change change);

    IdGenerator& m_ids;
    const TimeSource& m_time;
};

}  // namespace tablemark
