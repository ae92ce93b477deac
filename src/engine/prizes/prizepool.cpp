/*
 * Turns the entries and the settings into the tournament's money: the pools, the club's fee, the
 * overlay and a prize for each paid place. Rebuy and add-on money is summed first, then the fee
 * and the bounties come off, a guarantee may add an overlay, and the payout percentages divide
 * what results. The figures are recomputed on each call and the inputs stay untouched. When the
 * prizes in force are asked for, a finalised payout list takes precedence over the computed rows.
 */
#include "engine/prizes/prizepool.h"

#include <algorithm>

namespace tablemark {

namespace {

qint64 floorDiv(qint64 a, qint64 b) {
    // C++ division truncates towards zero, so an inexact negative quotient is lowered by one.
    // percentOf needs that to round to the nearest: 1% of -170 reaches here as -120 / 100 and must
    // give -2, not -1.
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

const std::vector<PayoutStructure>& payoutPercentages() {
    // Each row adds up to 100 and has as many percentages as places; a new row must keep both.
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
    return std::nullopt;
}

qint64 percentOf(qint64 amount, qint64 percent) {
    return floorDiv(amount * percent + 50, 100);
}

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
    // Rebuys counted on players beyond the typed entries cost the flat amount: 3 rebuys with 2
    // entries add one rebuyAmount. Totals are compared, not single players, and the floor at zero
    // keeps surplus entries from lowering the pool.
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
    const qint64 prices = pool.totalEntries * c.buyIn + pools.rebuyPool + pools.addonPool;
    const qint64 fixedFees = (pool.totalEntries + pool.totalRebuys) * c.clubFeePerEntry;
    pool.grossPool = prices + fixedFees;
    // The percentage is taken on the prices alone, and the fixed fees go to the club whole. With
    // prices of 2000, fixed fees of 200 and 10%, the gross is 2200, the club gets 400 and 1800 is
    // left.
    pool.clubFee = percentOf(prices, c.clubPercent) + fixedFees;
    pool.netPool = pool.grossPool - pool.clubFee;
    pool.bountyPool = c.bountyEnabled ? pool.totalEntries * c.bountyAmount : 0;
    pool.mainPool = std::max<qint64>(0, pool.netPool - pool.bountyPool);
    pool.guarantee = c.guarantee;
    // With a net pool of 1800, bounties of 500 and a guarantee of 2000, the overlay is 700, or 200
    // when the bounties count towards the guarantee.
    const qint64 counted =
        c.bountyEnabled && c.guaranteeIncludesBounties ? pool.netPool : pool.mainPool;
    pool.overlay = std::max<qint64>(0, pool.guarantee - counted);
    pool.prizeFund = pool.mainPool + pool.overlay;
    pool.payouts.reserve(payouts.percentages.size());
    for (std::size_t i = 0; i < payouts.percentages.size(); ++i) {
        const int percent = payouts.percentages[i];
        pool.payouts.push_back(
            {static_cast<int>(i) + 1, percent, percentOf(pool.prizeFund, percent)});
    }
    return pool;
}

std::vector<FinalPayout> payoutsByPlace(std::vector<FinalPayout> payouts) {
    std::stable_sort(payouts.begin(), payouts.end(),
                     [](const FinalPayout& a, const FinalPayout& b) { return a.place < b.place; });
    return payouts;
}

std::vector<qint64> prizesInForce(const PayoutFinalization& finalization, const PrizePool& pool) {
    std::vector<qint64> prizes;
    // A finalisation with an empty list falls through to the computed payouts.
    if (finalization.isFinalized && !finalization.finalPayouts.empty()) {
        for (const FinalPayout& f : payoutsByPlace(finalization.finalPayouts)) {
            prizes.push_back(f.amount);
        }
        return prizes;
    }
    for (const PayoutRow& row : pool.payouts) {
        prizes.push_back(row.amount);
    }
    return prizes;
}

}  // namespace tablemark
