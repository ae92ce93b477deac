/*
 * Works out money and chip figures from an entry or a list of them: what it cost, what was paid,
 * what is due, how many chips are in play. The functions build on one another: amountDue sets
 * totalSpent, itself pricesPaid plus the club fee, against paidTotal, and estimatedStacks leans on
 * countChips. Results are computed afresh from the entry and the config. The exceptions are
 * paidAmount and paymentMethod, stored beside the payments list and rederived when that list is
 * replaced.
 */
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
    // Add-ons carry no fee: at a fee of 10, two rebuys and one add-on add 30.
    return pricesPaid(p, c) + (1 + p.rebuys) * c.clubFeePerEntry;
}

qint64 pricesPaid(const Player& p, const TournamentConfig& c) {
    if (!c.rebuyTypes.empty() && !p.rebuyEntries.empty()) {
        qint64 typedPrices = 0;
        int typedRebuys = 0;
        int typedAddons = 0;
        for (const RebuyEntry& e : p.rebuyEntries) {
            typedPrices += e.price;
            (e.isAddon() ? typedAddons : typedRebuys) += 1;
        }
        // The counters include typed purchases, so only the excess is charged at the untyped
        // price: 3 rebuys with 1 typed entry leave 2 at rebuyAmount. The clamp keeps a counter
        // lower than its entries from reducing the cost.
        return c.buyIn + typedPrices + std::max(0, p.rebuys - typedRebuys) * c.rebuyAmount +
               std::max(0, p.addons - typedAddons) * c.addonAmount;
    }
    return c.buyIn + p.rebuys * c.rebuyAmount + p.addons * c.addonAmount;
}

namespace {

qint64 sumOf(const std::vector<Payment>& payments) {
    qint64 total = 0;
    for (const Payment& payment : payments) {
        total += payment.amount;
    }
    return total;
}

// "none" doubles as the mark for nothing seen yet, so an empty list gives "none", cash twice gives
// "cash", and cash then card gives "mixed".
QString methodOf(const std::vector<Payment>& payments) {
    QString method = QStringLiteral("none");
    for (const Payment& p : payments) {
        if (method == QLatin1String("none")) {
            method = p.method;
        } else if (method != p.method) {
            return QStringLiteral("mixed");
        }
    }
    return method;
}

}  // namespace

void takeOlderPayment(Player& p) {
    if (p.payments.empty() && p.paidAmount > 0) {
        p.payments.push_back({p.paidAmount, p.paymentMethod, std::nullopt});
    }
    if (!p.payments.empty()) {
        p.paidAmount = sumOf(p.payments);
        p.paymentMethod = methodOf(p.payments);
    }
}

std::vector<Payment> paymentsOf(const Player& p) {
    if (p.payments.empty() && p.paidAmount != 0) {
        return {{p.paidAmount, p.paymentMethod, std::nullopt}};
    }
    return p.payments;
}

qint64 paidTotal(const Player& p) {
    return p.payments.empty() ? p.paidAmount : sumOf(p.payments);
}

void addPayment(Player& p, const Payment& payment) {
    // Starting from paymentsOf turns a bare older total into the first payment; otherwise the new
    // sum would drop it. With 500 paid and no list, adding 200 gives two payments and a total of
    // 700.
    std::vector<Payment> payments = paymentsOf(p);
    payments.push_back(payment);
    setPayments(p, std::move(payments));
}

void setPayments(Player& p, std::vector<Payment> payments) {
    p.payments = std::move(payments);
    p.paidAmount = sumOf(p.payments);
    p.paymentMethod = methodOf(p.payments);
}

qint64 amountDue(const Player& p, const TournamentConfig& c) {
    return totalSpent(p, c) - paidTotal(p);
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
        // Purchases without an entry count as one starting stack each. Ten players at 1000 with 3
        // rebuys, one typed for 1500 chips, make 10000 + 1500 + 2000 = 13500.
        const qint64 untyped = std::max<qint64>(0, rebuys + addons - entries);
        result.chipsInPlay += untyped * c.startingChips;
    } else {
        result.chipsInPlay = (count + rebuys + addons) * c.startingChips + bonus;
    }
    if (stillIn > 0) {
        // Adds half the divisor before dividing, in whole numbers: 101 chips over 2 players give
        // 204 / 4 = 51.
        result.averageStack = (2 * result.chipsInPlay + stillIn) / (2 * stillIn);
    }
    return result;
}

std::vector<qint64> estimatedStacks(const std::vector<Player>& players, const TournamentConfig& c) {
    std::vector<qint64> stacks;
    qint64 own = 0;
    for (const Player& p : players) {
        if (!p.isEliminated) {
            stacks.push_back(countChips({p}, c).chipsInPlay);
            own += stacks.back();
        }
    }
    if (stacks.empty()) {
        return stacks;
    }
    const qint64 count = static_cast<qint64>(stacks.size());
    const qint64 rest = countChips(players, c).chipsInPlay - own;
    qint64 share = rest / count;
    qint64 odd = rest - share * count;
    // Division truncates towards zero, so a negative rest needs its share moved down to keep odd
    // between 0 and count - 1. A rest of -1 over 3 players becomes share -1 with odd 2: the stacks
    // change by 0, 0 and -1.
    if (odd < 0) {
        share -= 1;
        odd += count;
    }
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        stacks[i] += share + (static_cast<qint64>(i) < odd ? 1 : 0);
    }
    return stacks;
}

}  // namespace tablemark
