#pragma once

#include <QtGlobal>
#include <optional>
#include <vector>

#include "engine/prizes/dealterms.h"

namespace tablemark {

// What a deal is made from: each remaining player's stack, the prizes of the places still to
// be paid (first place first; places beyond them pay nothing), the amount kept back for the
// winner of the play-on, and the unit amounts are rounded to (1, 10, 50 or 100).
struct DealInputs {
    std::vector<qint64> stacks;
    std::vector<qint64> prizes;
    qint64 save = 0;
    qint64 unit = 1;
};

namespace deal {

// The units a club rounds a deal to.
inline constexpr qint64 kUnits[] = {1, 10, 50, 100};

// The prizes the deal shares: those of the places the players left can take, less the save.
qint64 poolOf(const DealInputs& in);

// Each player's amount by the method, adding up exactly to the pool (the rounding's remainder
// goes by the largest fractional part); nothing when the inputs cannot make a deal (no stacks,
// a stack below zero, no chips, a save above first prize or the pool, a unit not offered).
std::optional<std::vector<qint64>> split(const DealInputs& in, DealMethod method);

// The exact shares before rounding, for the methods that compute them.
std::vector<double> icmShares(const DealInputs& in);
// The floor's chip chop: everyone first gets the lowest prize still unpaid, the rest goes in
// proportion to chips; no one gets more than first prize (less the save), and what that cap
// holds back is shared by the others by the same rule.
std::vector<double> chipChopShares(const DealInputs& in);

// Exact shares rounded to multiples of `unit` that add up to `pool`: each rounded down, then
// the units left go one each by the largest fractional part (ties to the earlier player); a
// pool that is not a multiple of the unit leaves its odd part with the largest share.
std::vector<qint64> roundToUnit(const std::vector<double>& shares, qint64 pool, qint64 unit);

// Why custom amounts cannot be confirmed: they must be one per player, none below zero, and add
// up to the pool. A text key, or nullptr when they can.
const char* checkCustom(const DealInputs& in, const std::vector<qint64>& amounts);

}  // namespace deal
}  // namespace tablemark
