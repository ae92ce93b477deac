#pragma once

#include <QtGlobal>
#include <vector>

namespace tablemark {

// Players out in the same hand-for-hand hand at different tables share their places: the prizes
// of those places (best place first) added up and split equally to the currency's smallest unit,
// the units left over going one each to the players who started the hand with the most chips.
// `byChips` gives the tied players' indexes, most chips first; the shares come back in the same
// order as the players, so share[i] is the i-th player's. The shares always add up to the
// places' total.
std::vector<qint64> splitTiedPlaces(const std::vector<qint64>& placePrizes,
                                    const std::vector<int>& byChips);

}  // namespace tablemark
