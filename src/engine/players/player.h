#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/structure/tournamentconfig.h"

namespace tablemark {

// A rebuy or add-on bought by type: a copy of the type's price and chips at the moment of purchase.
struct RebuyEntry {
    QString rebuyTypeId;  // "rebuy_<type id>" or "addon_<type id>"
    qint64 price = 0;
    qint64 chips = 0;

    bool isAddon() const { return rebuyTypeId.startsWith(QLatin1String("addon")); }
    bool operator==(const RebuyEntry& o) const { return fieldio::same(*this, o); }
};

template <class V>
void fields(V& v, RebuyEntry& e) {
    v("rebuyTypeId", e.rebuyTypeId);
    v("price", e.price);
    v("chips", e.chips);
}

// One side sale charged to a player (drinks, food, hookah); never part of a prize pool.
struct Extra {
    QString category;
    double amount = 0;
    bool operator==(const Extra& o) const { return fieldio::same(*this, o); }
};

template <class V>
void fields(V& v, Extra& e) {
    v("category", e.category);
    v("amount", e.amount);
}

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
    bool operator==(const Player& o) const { return fieldio::same(*this, o); }
};

template <class V>
void fields(V& v, Player& p) {
    v("id", p.id);
    v("name", p.name);
    v("dbPlayerId", p.dbPlayerId);
    v("rebuys", p.rebuys);
    v("addons", p.addons);
    v("bountyWins", p.bountyWins);
    v("paidAmount", p.paidAmount);
    v("isEliminated", p.isEliminated);
    v("eliminatedAt", p.eliminatedAt);
    v("finishPosition", p.finishPosition);
    v("paymentMethod", p.paymentMethod);
    v("bonusChips", p.bonusChips);
    v("extras", p.extras);
    v("comment", p.comment);
    v("rebuyEntries", p.rebuyEntries);
}

// What the entry owes for the tournament: the buy-in, its rebuys and its add-ons. Entries bought by
// type are priced as bought (while the tournament has types); rebuys and add-ons beyond them, or
// all of them when no type exists, at the untyped prices. Extras and bonus chips are not included.
qint64 totalSpent(const Player& player, const TournamentConfig& config);

// What is still to be paid: total spent minus what was paid (may be negative).
qint64 amountDue(const Player& player, const TournamentConfig& config);

// The players not yet eliminated.
int playersStillIn(const std::vector<Player>& players);

// The default name of the next player: the base name ("Игрок") and the next number.
QString nextDefaultPlayerName(const std::vector<Player>& players, const QString& baseName);

struct ChipCount {
    qint64 chipsInPlay = 0;
    qint64 averageStack = 0;  // over the players still in, halves up; 0 when nobody is left
};
ChipCount countChips(const std::vector<Player>& players, const TournamentConfig& config);

}  // namespace tablemark
