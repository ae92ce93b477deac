#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "bridge/bridge.h"
#include "engine/records.h"

namespace tablemark {

// A rebuy or add-on bought by type: a copy of the type's price and chips at the moment of purchase.
struct RebuyEntry {
    QString rebuyTypeId;  // "rebuy_<type id>" or "addon_<type id>"
    qint64 price = 0;
    qint64 chips = 0;

    bool isAddon() const { return rebuyTypeId.startsWith(QLatin1String("addon")); }
    bool operator==(const RebuyEntry& o) const {
        return rebuyTypeId == o.rebuyTypeId && price == o.price && chips == o.chips;
    }
};

// One side sale charged to a player (drinks, food, hookah); never part of a prize pool.
struct Extra {
    QString category;
    double amount = 0;
    bool operator==(const Extra& o) const { return category == o.category && amount == o.amount; }
};

// One entry of the current game.
struct Player {
    QString id;
    QString name;
    std::optional<QString> dbPlayerId;
    int rebuys = 0;  // untyped and typed together
    int addons = 0;
    int bountyWins = 0;
    qint64 paidAmount = 0;
    bool isEliminated = false;
    std::optional<qint64> eliminatedAt;
    std::optional<int> finishPosition;
    QString paymentMethod = QStringLiteral("none");
    qint64 bonusChips = 0;
    std::vector<Extra> extras;
    QString comment;
    std::vector<RebuyEntry> rebuyEntries;

    double extrasTotal() const;
};

Json toJson(const Player& player);
Json toJson(const RebuyEntry& entry);
Json toJson(const Extra& extra);
Player playerFromJson(const Json& j);

// What the entry owes for the tournament: the buy-in, its rebuys and its add-ons. Entries bought by
// type are priced as bought (while the tournament has types); rebuys and add-ons beyond them, or
// all of them when no type exists, at the untyped prices. Extras and bonus chips are not included.
qint64 totalSpent(const Player& player, const TournamentConfig& config);

// What is still to be paid: total spent minus what was paid (may be negative).
qint64 amountDue(const Player& player, const TournamentConfig& config);

struct ChipCount {
    qint64 chipsInPlay = 0;
    qint64 averageStack = 0;  // over the players still in, halves up; 0 when nobody is left
};
ChipCount countChips(const std::vector<Player>& players, const TournamentConfig& config);

}  // namespace tablemark
