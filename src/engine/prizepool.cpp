/*
 * Splits the tournament's money and values stacks against the prizes, with no state beyond a
 * constant payout table. computePrizePool gathers buy-ins and the pools from computeRebuyPools,
 * takes off the club's percentage and the bounties, and divides the rest by the payout row.
 * computeIcm stands apart: it estimates what each stack is worth, by walking finishing orders for
 * small fields and by a weighted formula for larger ones, then rounds down to multiples of 50.
 */
#include "engine/prizepool.h"

#include <cmath>
#include <numeric>

namespace tablemark {

namespace {

// Plain division truncates towards zero; this one rounds down, so -7 by 2 gives -4 instead of -3.
// The divisor must not be zero.
qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Equities are sums of products of fractions; a hair's breadth below a multiple of 50 is that
// multiple.
constexpr double kRoundingSlack = 1e-9;

double oneDecimalPercent(qint64 equity, qint64 total) {
    if (total == 0) {
        return 0.0;
    }
    // Scaling by 1000 and dividing by 10 keeps one decimal: 1 of 3 becomes 333.3, then 333, then
    // 33.3.
    return std::floor(static_cast<double>(equity) / static_cast<double>(total) * 1000.0 + 0.5) /
           10.0;
}

// Gives the current place to each unplaced player in turn, with a chance equal to their part of
// the unplaced chips, and recurses for the next place. `probability` is the chance of the order so
// far. Stacks 60 and 40 with prizes 100 and 50: the first gets 0.6 * 100 + 0.4 * 50 = 80, the
// second 70.
void walkFinishingOrders(const std::vector<qint64>& stacks, const std::vector<qint64>& prizes,
                         std::vector<bool>& placed, std::size_t remaining, std::size_t place,
                         double probability, std::vector<double>& equities) {
    if (place >= prizes.size() || remaining == 0) {
        return;
    }
    qint64 sum = 0;
    for (std::size_t j = 0; j < stacks.size(); ++j) {
        sum += placed[j] ? 0 : stacks[j];
    }
    // Only empty stacks are left; going on would divide by zero.
    if (sum == 0) {
        return;
    }
    for (std::size_t j = 0; j < stacks.size(); ++j) {
        if (placed[j]) {
            continue;
        }
        const double path = probability * static_cast<double>(stacks[j]) / static_cast<double>(sum);
        equities[j] += path * static_cast<double>(prizes[place]);
        if (place + 1 < prizes.size() && remaining > 1) {
            placed[j] = true;
            walkFinishingOrders(stacks, prizes, placed, remaining - 1, place + 1, path, equities);
            // Has to be undone before the next candidate is tried, as the whole recursion shares
            // one vector.
            placed[j] = false;
        }
    }
}

// Starts from each stack's proportional part of the prizes and bends it towards the average: a
// stack twice the average is scaled by about 0.90, one half the average by about 1.11. The weights
// are then rescaled to sum to prizeSum. The caller rules out an empty list and a zero stackSum.
std::vector<double> approximateEquities(const std::vector<qint64>& stacks, qint64 stackSum,
                                        qint64 prizeSum) {
    const double n = static_cast<double>(stacks.size());
    const double average = static_cast<double>(stackSum) / n;
    std::vector<double> weights(stacks.size(), 0.0);
    double weightSum = 0;
    for (std::size_t j = 0; j < stacks.size(); ++j) {
        // Zero raised to a negative power is infinite, so empty stacks keep weight 0.
        if (stacks[j] <= 0) {
            continue;
        }
        const double share = static_cast<double>(stacks[j]) / static_cast<double>(stackSum) *
                             static_cast<double>(prizeSum);
        const double ratio = static_cast<double>(stacks[j]) / average;
        weights[j] = share * std::pow(ratio, -0.15);
        weightSum += weights[j];
    }
    std::vector<double> equities(stacks.size(), 0.0);
    for (std::size_t j = 0; j < stacks.size(); ++j) {
        equities[j] = weightSum > 0 ? weights[j] / weightSum * static_cast<double>(prizeSum) : 0;
    }
    return equities;
}

}  // namespace

// Each row holds as many shares as it has places, and they add up to 100; an edit must keep both.
const std::vector<PayoutStructure>& payoutPercentages() {
    static const std::vector<PayoutStructure> rows = {
        {2, {65, 35}},
        {3, {50, 30, 20}},
        {4, {45, 25, 18, 12}},
        {5, {40, 25, 18, 10, 7}},
        {6, {38, 23, 16, 10, 7, 6}},
        {7, {35, 22, 15, 10, 7, 6, 5}},
        {8, {33, 20, 14, 10, 8, 6, 5, 4}},
    };
    return rows;
}

std::optional<PayoutStructure> payoutRowFor(int places) {
    for (const PayoutStructure& row : payoutPercentages()) {
        if (row.places == places) {
            return row;
        }
    }
    // The table covers 2 to 8 places; other numbers have no row.
    return std::nullopt;
}

// Rounds halves up, below zero too: 1 percent of 150 is 2, of -150 is -1.
qint64 percentOf(qint64 amount, qint64 percent) { return floorDiv(amount * percent + 50, 100); }

RebuyPools computeRebuyPools(const std::vector<Player>& players, const TournamentConfig& c) {
    qint64 rebuys = 0;
    qint64 addons = 0;
    for (const Player& p : players) {
        rebuys += p.rebuys;
        addons += p.addons;
    }
    if (c.rebuyTypes.empty()) {
        return {rebuys * c.rebuyAmount, addons * c.addonAmount};
    }
    RebuyPools pools;
    qint64 rebuyEntries = 0;
    qint64 addonEntries = 0;
    for (const Player& p : players) {
        for (const RebuyEntry& e : p.rebuyEntries) {
            if (e.isAddon()) {
                pools.addonPool += e.price;
                ++addonEntries;
            } else {
                pools.rebuyPool += e.price;
                ++rebuyEntries;
            }
        }
    }
    // Purchases beyond the typed entries are charged at the untyped price. The clamp stops surplus
    // entries from taking money out of the pool.
    pools.rebuyPool += std::max<qint64>(0, rebuys - rebuyEntries) * c.rebuyAmount;
    pools.addonPool += std::max<qint64>(0, addons - addonEntries) * c.addonAmount;
    return pools;
}

PrizePool computePrizePool(const TournamentConfig& c, const std::vector<Player>& players,
                           const PayoutStructure& payouts) {
    PrizePool pool;
    pool.totalEntries = static_cast<int>(players.size());
    for (const Player& p : players) {
        pool.totalRebuys += p.rebuys;
        pool.totalAddons += p.addons;
    }
    const RebuyPools pools = computeRebuyPools(players, c);
    pool.grossPool = pool.totalEntries * c.buyIn + pools.rebuyPool + pools.addonPool;
    pool.clubFee = percentOf(pool.grossPool, c.clubPercent);
    pool.netPool = pool.grossPool - pool.clubFee;
    pool.bountyPool = c.bountyEnabled ? pool.totalEntries * c.bountyAmount : 0;
    // Bounties come out of the net pool, one per entry and none for rebuys. Ten entries at 100
    // with a 10 percent fee and bounties of 20 give gross 1000, net 900, bounties 200 and main
    // 700.
    pool.mainPool = std::max<qint64>(0, pool.netPool - pool.bountyPool);
    pool.guarantee = c.guarantee;
    // Measured against the net pool, before bounties: a guarantee of 1200 over a net 900 leaves
    // 300.
    pool.overlay = std::max<qint64>(0, pool.guarantee - pool.netPool);
    pool.payouts.reserve(payouts.percentages.size());
    for (std::size_t i = 0; i < payouts.percentages.size(); ++i) {
        const int percent = payouts.percentages[i];
        // Each place is rounded by itself: a main pool of 701 at 65 and 35 percent pays 456 and
        // 245.
        pool.payouts.push_back({static_cast<int>(i) + 1, percent, percentOf(pool.mainPool, percent)});
    }
    return pool;
}

std::vector<qint64> roundDownTo50(const std::vector<double>& amounts) {
    std::vector<qint64> out;
    out.reserve(amounts.size());
    for (double a : amounts) {
        // The slack is added after dividing, so 149.99999999999 still counts as 150, while 149.9
        // drops to 100.
        out.push_back(static_cast<qint64>(std::floor(a / 50.0 + kRoundingSlack)) * 50);
    }
    return out;
}

IcmResult computeIcm(const std::vector<qint64>& stacks, const std::vector<qint64>& prizes) {
    IcmResult result;
    const qint64 stackSum = std::accumulate(stacks.begin(), stacks.end(), qint64{0});
    const qint64 prizeSum = std::accumulate(prizes.begin(), prizes.end(), qint64{0});
    // With no chips there is nothing to share by, and the result keeps its defaults.
    if (stacks.empty() || stackSum == 0) {
        return result;
    }
    result.totalPrize = prizeSum;
    // A lone player takes the whole sum, without rounding to 50.
    if (stacks.size() == 1) {
        result.equities = {prizeSum};
        result.percentages = {100.0};
        return result;
    }
    std::vector<double> raw;
    // The walk grows with the number of finishing orders, up to 40320 for 8 players, which is why
    // larger fields take the formula.
    if (stacks.size() > 8) {
        raw = approximateEquities(stacks, stackSum, prizeSum);
    } else {
        raw.assign(stacks.size(), 0.0);
        std::vector<bool> placed(stacks.size(), false);
        walkFinishingOrders(stacks, prizes, placed, stacks.size(), 0, 1.0, raw);
    }
    result.equities = roundDownTo50(raw);
    for (qint64 equity : result.equities) {
        // Taken from the rounded equity, so the percentages match the amounts shown and may add up
        // to less than 100.
        result.percentages.push_back(oneDecimalPercent(equity, prizeSum));
    }
    return result;
}

}  // namespace tablemark
