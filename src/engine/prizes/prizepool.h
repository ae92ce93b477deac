#pragma once

#include <vector>

#include "engine/players/player.h"
#include "engine/prizes/payouts.h"
#include "engine/structure/tournamentconfig.h"

namespace tablemark {

// The payout structures on offer: whole percentages per place for 2 to 8 paid places.
const std::vector<PayoutStructure>& payoutPercentages();
// The row for `places`, or nothing when no such row exists.
std::optional<PayoutStructure> payoutRowFor(int places);

struct PayoutRow {
    int place = 1;
    int percent = 0;
    qint64 amount = 0;
    bool operator==(const PayoutRow& o) const {
        return place == o.place && percent == o.percent && amount == o.amount;
    }
};

// The money of the tournament, computed afresh from the entries and the settings.
struct PrizePool {
    int totalEntries = 0;
    int totalRebuys = 0;
    int totalAddons = 0;
    qint64 grossPool = 0;
    qint64 clubFee = 0;
    qint64 netPool = 0;
    qint64 bountyPool = 0;
    qint64 mainPool = 0;
    qint64 guarantee = 0;
    // What the club adds to reach the guarantee (from the main pool, or from the net pool when
    // the bounties count towards it).
    qint64 overlay = 0;
    // The prize money the places share: the main pool and the overlay. Every screen that says
    // "prize pool" shows this figure.
    qint64 prizeFund = 0;
    std::vector<PayoutRow> payouts;
};

struct RebuyPools {
    qint64 rebuyPool = 0;
    qint64 addonPool = 0;
};

RebuyPools computeRebuyPools(const std::vector<Player>& players, const TournamentConfig& config);
PrizePool computePrizePool(const TournamentConfig& config, const std::vector<Player>& players,
                           const PayoutStructure& payouts);

// `amount` × `percent` ÷ 100, rounded to the nearest whole number, halves up.
qint64 percentOf(qint64 amount, qint64 percent);

// The prizes a split works with, first place first: the finalised payouts (by place) when the
// operator has frozen them, else the suggested payouts of the pool.
// The payouts in the order of their places (a place given twice keeps its order).
std::vector<FinalPayout> payoutsByPlace(std::vector<FinalPayout> payouts);

std::vector<qint64> prizesInForce(const PayoutFinalization& finalization, const PrizePool& pool);

}  // namespace tablemark
