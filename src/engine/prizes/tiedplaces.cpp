#include "engine/prizes/tiedplaces.h"

#include <numeric>

namespace tablemark {

std::vector<qint64> splitTiedPlaces(const std::vector<qint64>& placePrizes,
                                    const std::vector<int>& byChips) {
    const auto players = static_cast<qint64>(placePrizes.size());
    std::vector<qint64> shares(placePrizes.size(), 0);
    if (players == 0) {
        return shares;
    }
    const qint64 total = std::accumulate(placePrizes.begin(), placePrizes.end(), qint64{0});
    const qint64 each = total / players;
    qint64 left = total - each * players;
    for (qint64& share : shares) {
        share = each;
    }
    std::vector<bool> given(shares.size(), false);
    for (int index : byChips) {
        if (left == 0) {
            break;
        }
        if (index >= 0 && index < players && !given[static_cast<std::size_t>(index)]) {
            given[static_cast<std::size_t>(index)] = true;
            ++shares[static_cast<std::size_t>(index)];
            --left;
        }
    }
    // Whoever the order does not name takes what is still left, in turn.
    for (std::size_t i = 0; left > 0 && i < shares.size(); ++i) {
        if (!given[i]) {
            ++shares[i];
            --left;
        }
    }
    return shares;
}

}  // namespace tablemark
