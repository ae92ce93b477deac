/*
 * Turns stacks, prizes and a save into a whole amount for each player. split refuses unusable
 * input, gets fractional shares by the chosen method and passes them to roundToUnit, which makes
 * them add up to the pool. checkCustom measures amounts entered by hand against that same pool.
 * The share functions check nothing themselves, so a direct caller must supply input that usable
 * would accept.
 */
#include "engine/prizes/deal.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/prizes/icm.h"

namespace tablemark::deal {

namespace {

// The prizes of the places the players left can take (as many as there are players), with the
// save taken from first prize.
std::vector<qint64> placesInPlay(const DealInputs& in) {
    // One entry per stack: with three stacks and prizes 500 and 300 the result is 500, 300, 0, and
    // prizes beyond the number of stacks are ignored.
    std::vector<qint64> places(in.stacks.size(), 0);
    for (std::size_t i = 0; i < places.size() && i < in.prizes.size(); ++i) {
        places[i] = in.prizes[i];
    }
    if (!places.empty()) {
        // This can go below zero when the save exceeds first prize; usable looks for that.
        places[0] -= in.save;
    }
    return places;
}

// Runs before any share is computed, because the methods divide by the chip total and read the
// first place.
bool usable(const DealInputs& in) {
    if (in.stacks.empty() ||
        std::find(std::begin(kUnits), std::end(kUnits), in.unit) == std::end(kUnits)) {
        return false;
    }
    qint64 chips = 0;
    for (const qint64 s : in.stacks) {
        if (s < 0) {
            return false;
        }
        chips += s;
    }
    if (chips <= 0 || in.save < 0) {
        return false;
    }
    const std::vector<qint64> places = placesInPlay(in);
    // A first prize of 500 with a save of 600 leaves -100 here, so the deal is refused.
    return std::all_of(places.begin(), places.end(), [](qint64 p) { return p >= 0; });
}

}  // namespace

qint64 poolOf(const DealInputs& in) {
    const std::vector<qint64> places = placesInPlay(in);
    return std::accumulate(places.begin(), places.end(), qint64{0});
}

std::vector<double> icmShares(const DealInputs& in) {
    const std::vector<qint64> places = placesInPlay(in);
    if (in.stacks.size() == 1) {
        return {static_cast<double>(poolOf(in))};
    }
    return in.stacks.size() <= icm::kWalkLimit ? icm::walkFinishingOrders(in.stacks, places)
                                               : icm::recurseOverPlacedSets(in.stacks, places);
}

std::vector<double> chipChopShares(const DealInputs& in) {
    const std::vector<qint64> places = placesInPlay(in);
    const std::size_t n = in.stacks.size();
    // Needs at least one stack. The lowest prize is zero when there are fewer prizes than players.
    const double lowest = static_cast<double>(*std::min_element(places.begin(), places.end()));
    const double cap = static_cast<double>(places.front());
    std::vector<double> shares(n, lowest);
    double rest = static_cast<double>(poolOf(in)) - lowest * static_cast<double>(n);
    // Players held at the cap take no more; the rest is shared anew among the others.
    std::vector<bool> capped(n, false);
    // A round that does not finish caps at least one more player, so n rounds are enough. Stacks
    // 8000, 1000, 1000 with prizes 500, 300, 200 start at 200 each with 400 to share; the leader
    // would reach 520, is held at 500, and the remaining 100 gives the others 250 each.
    for (std::size_t round = 0; round < n && rest > 1e-9; ++round) {
        double chips = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!capped[i]) {
                chips += static_cast<double>(in.stacks[i]);
            }
        }
        // With only chipless players uncapped, the division below would be by zero.
        if (chips <= 0) {
            break;
        }
        double given = 0;
        bool newlyCapped = false;
        // A trial copy: if anyone passes the cap, the uncapped players keep their old shares and
        // the smaller rest is split again.
        std::vector<double> next = shares;
        for (std::size_t i = 0; i < n; ++i) {
            if (capped[i]) {
                continue;
            }
            next[i] = shares[i] + rest * static_cast<double>(in.stacks[i]) / chips;
            if (next[i] > cap) {
                newlyCapped = true;
            }
        }
        if (!newlyCapped) {
            shares = next;
            rest = 0;
            break;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!capped[i] && next[i] > cap) {
                given += cap - shares[i];
                shares[i] = cap;
                capped[i] = true;
            }
        }
        rest -= given;
    }
    return shares;
}

std::vector<qint64> roundToUnit(const std::vector<double>& shares, qint64 pool, qint64 unit) {
    const std::size_t n = shares.size();
    std::vector<qint64> amounts(n, 0);
    std::vector<double> fractions(n, 0);
    qint64 given = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double units = std::max(0.0, shares[i]) / static_cast<double>(unit);
        // The small slack keeps a share that floating point left just under a whole unit from
        // losing that unit.
        const qint64 whole = static_cast<qint64>(std::floor(units + 1e-9));
        amounts[i] = whole * unit;
        fractions[i] = units - static_cast<double>(whole);
        given += amounts[i];
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stability settles ties by player order: three shares of 333.33 at unit 10 become 330 each,
    // and the 10 left of 1000 goes to the first player.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return fractions[a] > fractions[b]; });
    qint64 left = pool - given;
    for (std::size_t k = 0; left >= unit && n > 0; k = (k + 1) % n) {
        amounts[order[k]] += unit;
        left -= unit;
    }
    if (left != 0 && n > 0) {
        // A pool that is no multiple of the unit: its odd part stays with the largest share.
        const auto largest = std::max_element(amounts.begin(), amounts.end());
        *largest += left;
    }
    return amounts;
}

std::optional<std::vector<qint64>> split(const DealInputs& in, DealMethod method) {
    // Custom amounts have no formula; checkCustom handles them.
    if (!usable(in) || method == DealMethod::Custom) {
        return std::nullopt;
    }
    const qint64 pool = poolOf(in);
    std::vector<double> shares;
    switch (method) {
        case DealMethod::Icm:
            shares = icmShares(in);
            break;
        case DealMethod::ChipChop:
            shares = chipChopShares(in);
            break;
        // Only Even arrives here, as Custom has already returned.
        default:
            shares.assign(in.stacks.size(),
                          static_cast<double>(pool) / static_cast<double>(in.stacks.size()));
    }
    return roundToUnit(shares, pool, in.unit);
}

const char* checkCustom(const DealInputs& in, const std::vector<qint64>& amounts) {
    if (amounts.size() != in.stacks.size()) {
        return "deal.customCount";
    }
    if (std::any_of(amounts.begin(), amounts.end(), [](qint64 a) { return a < 0; })) {
        return "deal.customNegative";
    }
    const qint64 pool = poolOf(in);
    qint64 sum = 0;
    for (const qint64 a : amounts) {
        // Checked before adding, so that one huge amount cannot overflow the sum.
        if (a > pool) {
            return "deal.customSum";
        }
        sum += a;
    }
    return sum == pool ? nullptr : "deal.customSum";
}

}  // namespace tablemark::deal
