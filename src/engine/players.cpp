/*
 * Converts players and their purchases to and from JSON, and derives money and chip totals from
 * them. `toJson` and `playerFromJson` must agree on the key names, so a new field has to be added
 * to both or it is lost on reload. The totals are computed afresh from the players and the
 * configuration on each call, with nothing cached. Both totals use the copied prices and chips of
 * typed purchases only while the configuration has rebuy types.
 */
#include "engine/players.h"

#include "engine/jsonread.h"

namespace tablemark {

using jsonread::read;
using jsonread::text;

double Player::extrasTotal() const {
    double total = 0;
    for (const Extra& e : extras) {
        total += e.amount;
    }
    return total;
}

Json toJson(const RebuyEntry& entry) {
    return Json{{"rebuyTypeId", text(entry.rebuyTypeId)},
                {"price", entry.price},
                {"chips", entry.chips}};
}

// An amount counts as whole when it survives the trip through an integer: 5.0 is stored as 5,
// while 2.5 would be cut to 2 and so stays 2.5.
Json toJson(const Extra& extra) {
    // Whole amounts stay whole in the stored document.
    const Json amount = extra.amount == static_cast<double>(static_cast<qint64>(extra.amount))
                            ? Json(static_cast<qint64>(extra.amount))
                            : Json(extra.amount);
    return Json{{"category", text(extra.category)}, {"amount", amount}};
}

Json toJson(const Player& p) {
    Json extras = Json::array();
    for (const Extra& e : p.extras) {
        extras.push_back(toJson(e));
    }
    Json entries = Json::array();
    for (const RebuyEntry& e : p.rebuyEntries) {
        entries.push_back(toJson(e));
    }
    // Empty optionals are written as null rather than left out, so the object has the same keys
    // for every player.
    return Json{{"id", text(p.id)},
                {"name", text(p.name)},
                {"dbPlayerId", p.dbPlayerId ? text(*p.dbPlayerId) : Json(nullptr)},
                {"rebuys", p.rebuys},
                {"addons", p.addons},
                {"bountyWins", p.bountyWins},
                {"paidAmount", p.paidAmount},
                {"isEliminated", p.isEliminated},
                {"eliminatedAt", p.eliminatedAt ? Json(*p.eliminatedAt) : Json(nullptr)},
                {"finishPosition", p.finishPosition ? Json(*p.finishPosition) : Json(nullptr)},
                {"paymentMethod", text(p.paymentMethod)},
                {"bonusChips", p.bonusChips},
                {"extras", extras},
                {"comment", text(p.comment)},
                {"rebuyEntries", entries}};
}

Player playerFromJson(const Json& j) {
    Player p;
    read(j, "id", p.id);
    read(j, "name", p.name);
    read(j, "dbPlayerId", p.dbPlayerId);
    read(j, "rebuys", p.rebuys);
    read(j, "addons", p.addons);
    read(j, "bountyWins", p.bountyWins);
    read(j, "paidAmount", p.paidAmount);
    read(j, "isEliminated", p.isEliminated);
    read(j, "eliminatedAt", p.eliminatedAt);
    // Read as a 64-bit value and then narrowed, because the field is an int; without a position
    // the field stays empty.
    std::optional<qint64> position;
    read(j, "finishPosition", position);
    if (position) {
        p.finishPosition = static_cast<int>(*position);
    }
    read(j, "paymentMethod", p.paymentMethod);
    read(j, "bonusChips", p.bonusChips);
    if (const Json* extras = jsonread::arrayAt(j, "extras")) {
        for (const Json& e : *extras) {
            // Built anew for each element, so no value carries over from the element before.
            Extra extra;
            read(e, "category", extra.category);
            read(e, "amount", extra.amount);
            p.extras.push_back(extra);
        }
    }
    read(j, "comment", p.comment);
    if (const Json* entries = jsonread::arrayAt(j, "rebuyEntries")) {
        for (const Json& e : *entries) {
            RebuyEntry entry;
            read(e, "rebuyTypeId", entry.rebuyTypeId);
            read(e, "price", entry.price);
            read(e, "chips", entry.chips);
            p.rebuyEntries.push_back(entry);
        }
    }
    return p;
}

qint64 totalSpent(const Player& p, const TournamentConfig& c) {
    if (!c.rebuyTypes.empty() && !p.rebuyEntries.empty()) {
        qint64 typedPrices = 0;
        int typedRebuys = 0;
        int typedAddons = 0;
        for (const RebuyEntry& e : p.rebuyEntries) {
            typedPrices += e.price;
            (e.isAddon() ? typedAddons : typedRebuys) += 1;
        }
        // With a buy-in of 100, untyped prices of 50 and 40, three rebuys of which one is typed at
        // 70, and one untyped add-on, this gives 100 + 70 + 2 * 50 + 40 = 310. The `max` keeps
        // surplus entries from lowering the sum.
        return c.buyIn + typedPrices + std::max(0, p.rebuys - typedRebuys) * c.rebuyAmount +
               std::max(0, p.addons - typedAddons) * c.addonAmount;
    }
    return c.buyIn + p.rebuys * c.rebuyAmount + p.addons * c.addonAmount;
}

qint64 amountDue(const Player& p, const TournamentConfig& c) { return totalSpent(p, c) - p.paidAmount; }

ChipCount countChips(const std::vector<Player>& players, const TournamentConfig& c) {
    const qint64 count = static_cast<qint64>(players.size());
    qint64 bonus = 0;
    qint64 rebuys = 0;
    qint64 addons = 0;
    qint64 entries = 0;
    qint64 entryChips = 0;
    qint64 stillIn = 0;
    // Eliminated players count towards every sum except `stillIn`, since their chips have passed
    // to others and remain in play.
    for (const Player& p : players) {
        bonus += p.bonusChips;
        rebuys += p.rebuys;
        addons += p.addons;
        entries += static_cast<qint64>(p.rebuyEntries.size());
        for (const RebuyEntry& e : p.rebuyEntries) {
            entryChips += e.chips;
        }
        stillIn += p.isEliminated ? 0 : 1;
    }
    ChipCount result;
    if (!c.rebuyTypes.empty()) {
        result.chipsInPlay = count * c.startingChips + bonus + entryChips;
        // Purchases without an entry bring a starting stack each. Ten players at 5000, three
        // rebuys and one add-on, with two entries of 3000 and 6000 chips, make 50000 + 9000 + 2 *
        // 5000 = 69000 before bonuses.
        const qint64 untyped = std::max<qint64>(0, rebuys + addons - entries);
        result.chipsInPlay += untyped * c.startingChips;
    } else {
        result.chipsInPlay = (count + rebuys + addons) * c.startingChips + bonus;
    }
    if (stillIn > 0) {
        // Adding half the divisor rounds in integers: 10001 chips over 2 players is 20004 / 4 =
        // 5001. The check above avoids dividing by zero and leaves the average at 0.
        result.averageStack = (2 * result.chipsInPlay + stillIn) / (2 * stillIn);
    }
    return result;
}

}  // namespace tablemark
