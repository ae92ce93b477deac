#pragma once

#include <vector>

#include "engine/floor/floortable.h"
#include "engine/prizes/deal.h"

// A deal at the final table: the players still in agree each one's amount of the prizes left
// (by ICM, chip chop, an even split or amounts of their own), and those amounts replace their
// places' prizes. Making it freezes the payouts it was made on.
namespace tablemark {
struct Player;
}

namespace tablemark::dealactions {

// How many players a deal may be made among.
constexpr int kFewestDealers = 2;
constexpr int kMostDealers = 10;

// The players still in, in the order of the list.
std::vector<const Player*> playersLeft(const FloorStores& s);
// The prizes of the places, first place first, as a deal made now would share them: the frozen
// payouts, or the suggested ones while nothing is frozen.
std::vector<qint64> prizesToShare(const FloorStores& s);

Refusal checkMakeDeal(const FloorStores& s, const ActionArgs& a);
void doMakeDeal(FloorStores& s, const ActionArgs& a);
Refusal checkCancelDeal(const FloorStores& s, const ActionArgs& a);
void doCancelDeal(FloorStores& s, const ActionArgs& a);

}  // namespace tablemark::dealactions
