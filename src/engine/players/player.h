#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/kinds.h"
#include "engine/structure/tournamentconfig.h"

namespace tablemark {

// A rebuy or add-on bought by type: a copy of the type's price and chips at the moment of purchase.
struct RebuyEntry {
    QString rebuyTypeId;  // "rebuy_<type id>" or "addon_<type id>"
    qint64 price = 0;
    qint64 chips = 0;

    bool isAddon() const { return rebuyTypeId.startsWith(QLatin1String("addon")); }
    bool operator==(const RebuyEntry& o) const { return fieldio::same(*this, o); }
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, RebuyEntry& e) {
    v("rebuyTypeId", e.rebuyTypeId);
    v("price", e.price);
    v("chips", e.chips);
}

// One side sale charged to a player (drinks, food, hookah); never part of a prize pool.
struct Extra {
    // Stored as its text; a text this version does not know reads as `Other` and is written
    // back as it was.
    SideSaleCategory category = SideSaleCategory::Other;
    double amount = 0;
    bool operator==(const Extra& o) const { return fieldio::same(*this, o); }
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, Extra& e) {
    v("category", e.category);
    v("amount", e.amount);
}

// One payment towards an entry's cost: its amount, "cash" or "card", and when it was taken
// (absent in payments read from older records, which kept one total and one method).
struct Payment {
    qint64 amount = 0;
    QString method = QStringLiteral("cash");
    std::optional<qint64> at;
    bool operator==(const Payment& o) const { return fieldio::same(*this, o); }
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, Payment& p) {
    v("amount", p.amount);
    v("method", p.method);
    v("at", p.at);
}

// One entry of the current game.
struct Player {
    QString id;
    QString name;
    std::optional<QString> dbPlayerId;
    int rebuys = 0;  // untyped and typed together
    int addons = 0;
    int bountyWins = 0;
    // The sum and the method of `payments` ("none", "cash", "card" or "mixed"), kept beside
    // them for readers of older records; `addPayment` and `setPayments` keep them in step.
    qint64 paidAmount = 0;
    bool isEliminated = false;
    std::optional<qint64> eliminatedAt;
    std::optional<int> finishPosition;
    // Knocked out in that hand-for-hand hand, at that table (0 when the room was not seated):
    // those out in the same hand at different tables share their places.
    std::optional<int> outInHand;
    std::optional<int> outAtTable;
    QString paymentMethod = QStringLiteral("none");
    qint64 bonusChips = 0;
    std::vector<Extra> extras;
    QString comment;
    std::vector<RebuyEntry> rebuyEntries;
    std::vector<Payment> payments;

    double extrasTotal() const;
    bool operator==(const Player& o) const { return fieldio::same(*this, o); }
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

// An entry read from an older record holds one total and one method but no list: it becomes one
// payment; an entry with a list gets its total and method from it.
void takeOlderPayment(Player& player);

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
    v("outInHand", p.outInHand, fieldio::OmitWhenEmpty);
    v("outAtTable", p.outAtTable, fieldio::OmitWhenEmpty);
    v("paymentMethod", p.paymentMethod);
    v("bonusChips", p.bonusChips);
    v("extras", p.extras);
    v("comment", p.comment);
    v("rebuyEntries", p.rebuyEntries);
    v("payments", p.payments);
    if constexpr (std::is_same_v<V, fieldio::Reader>) {
        takeOlderPayment(p);
    }
}

// What the entry owes for the tournament: the buy-in, its rebuys and its add-ons. Entries bought by
// type are priced as bought (while the tournament has types); rebuys and add-ons beyond them, or
// all of them when no type exists, at the untyped prices; the fixed club fee on the buy-in and on
// every rebuy on top. Extras and bonus chips are not included.
qint64 totalSpent(const Player& player, const TournamentConfig& config);
// The same without the fixed club fee: what the entry put into the prize pool.
qint64 pricesPaid(const Player& player, const TournamentConfig& config);

// The entry's payments (one made of the older total and method when it has no list).
std::vector<Payment> paymentsOf(const Player& player);
// What the entry has paid in all.
qint64 paidTotal(const Player& player);
// Adds a payment, or replaces them all, keeping the total and the method in step.
void addPayment(Player& player, const Payment& payment);
void setPayments(Player& player, std::vector<Payment> payments);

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

// A first guess at the stacks of the players still in, in list order: each one's own chips
// (start, rebuys, add-ons, bonus) and an equal share of the busted players' chips, the odd chips
// to the first ones, so that the stacks add up to the chips in play.
std::vector<qint64> estimatedStacks(const std::vector<Player>& players,
                                    const TournamentConfig& config);

}  // namespace tablemark
