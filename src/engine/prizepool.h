#pragma once

#include <vector>

#include "engine/players.h"
#include "engine/records.h"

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
    qint64 overlay = 0;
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

// Each amount replaced by the largest multiple of 50 not above it.
std::vector<qint64> roundDownTo50(const std::vector<double>& amounts);

struct IcmResult {
    std::vector<qint64> equities;   // per stack, in the order given
    std::vector<double> percentages;  // share of the prize sum, one decimal
    qint64 totalPrize = 0;
};

// Splits the prizes by stacks with the Malmuth–Harville model: every finishing order walked for up
// to 8 players, a power-law approximation above. Equities are rounded down to multiples of 50;
// what that leaves undistributed stays with the club.
IcmResult computeIcm(const std::vector<qint64>& stacks, const std::vector<qint64>& prizes);

}  // namespace tablemark
