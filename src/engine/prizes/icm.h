#pragma once

#include <QtGlobal>
#include <vector>

namespace tablemark {

// Each amount replaced by the largest multiple of 50 not above it.
std::vector<qint64> roundDownTo50(const std::vector<double>& amounts);

struct IcmResult {
    std::vector<qint64> equities;     // per stack, in the order given
    std::vector<double> percentages;  // share of the prize sum, one decimal
    qint64 totalPrize = 0;
};

// Splits the prizes by stacks with the Malmuth–Harville model (a player's chance to take the next
// free place is their share of the chips still in play). Equities are rounded down to multiples
// of 50; what that leaves undistributed stays with the club.
IcmResult computeIcm(const std::vector<qint64>& stacks, const std::vector<qint64>& prizes);

// The unrounded equities, by the three ways the model is computed: every finishing order walked
// (up to 8 players), a recursion over the sets of players already placed (up to 16 players with
// chips), and, for larger fields, the model's race form integrated numerically. All three give
// the same equities; each keeps the prize ladder (no equity above first prize, more chips never
// less equity) and distributes exactly the prizes of the places that players with chips can take.
namespace icm {
std::vector<double> walkFinishingOrders(const std::vector<qint64>& stacks,
                                        const std::vector<qint64>& prizes);
std::vector<double> recurseOverPlacedSets(const std::vector<qint64>& stacks,
                                          const std::vector<qint64>& prizes);
std::vector<double> integrateRace(const std::vector<qint64>& stacks,
                                  const std::vector<qint64>& prizes);

inline constexpr std::size_t kWalkLimit = 8;
inline constexpr std::size_t kRecursionLimit = 16;
}  // namespace icm

}  // namespace tablemark
