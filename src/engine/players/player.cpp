#include "engine/players/player.h"

#include <algorithm>

namespace tablemark {

double Player::extrasTotal() const {
    double total = 0;
    for (const Extra& e : extras) {
        total += e.amount;
    }
    return total;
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
        return c.buyIn + typedPrices + std::max(0, p.rebuys - typedRebuys) * c.rebuyAmount +
               std::max(0, p.addons - typedAddons) * c.addonAmount;
    }
    return c.buyIn + p.rebuys * c.rebuyAmount + p.addons * c.addonAmount;
}

qint64 amountDue(const Player& p, const TournamentConfig& c) {
    return totalSpent(p, c) - p.paidAmount;
}

int playersStillIn(const std::vector<Player>& players) {
    return static_cast<int>(std::count_if(players.begin(), players.end(),
                                          [](const Player& p) { return !p.isEliminated; }));
}

QString nextDefaultPlayerName(const std::vector<Player>& players, const QString& baseName) {
    return baseName + QLatin1Char(' ') + QString::number(players.size() + 1);
}

ChipCount countChips(const std::vector<Player>& players, const TournamentConfig& c) {
    const qint64 count = static_cast<qint64>(players.size());
    qint64 bonus = 0;
    qint64 rebuys = 0;
    qint64 addons = 0;
    qint64 entries = 0;
    qint64 entryChips = 0;
    const qint64 stillIn = playersStillIn(players);
    for (const Player& p : players) {
        bonus += p.bonusChips;
        rebuys += p.rebuys;
        addons += p.addons;
        entries += static_cast<qint64>(p.rebuyEntries.size());
        for (const RebuyEntry& e : p.rebuyEntries) {
            entryChips += e.chips;
        }
    }
    ChipCount result;
    if (!c.rebuyTypes.empty()) {
        result.chipsInPlay = count * c.startingChips + bonus + entryChips;
        const qint64 untyped = std::max<qint64>(0, rebuys + addons - entries);
        result.chipsInPlay += untyped * c.startingChips;
    } else {
        result.chipsInPlay = (count + rebuys + addons) * c.startingChips + bonus;
    }
    if (stillIn > 0) {
        result.averageStack = (2 * result.chipsInPlay + stillIn) / (2 * stillIn);
    }
    return result;
}

}  // namespace tablemark
