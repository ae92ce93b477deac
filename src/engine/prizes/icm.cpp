#include "engine/prizes/icm.h"

#include <array>
#include <cmath>
#include <numeric>

namespace tablemark {

namespace {

// Equities are sums of products of fractions; a hair's breadth below a multiple of 50 is that
// multiple.
constexpr double kRoundingSlack = 1e-9;

double oneDecimalPercent(qint64 equity, qint64 total) {
    if (total == 0) {
        return 0.0;
    }
    return std::floor(static_cast<double>(equity) / static_cast<double>(total) * 1000.0 + 0.5) /
           10.0;
}

void walk(const std::vector<qint64>& stacks, const std::vector<qint64>& prizes,
          std::vector<bool>& placed, std::size_t remaining, std::size_t place, double probability,
          std::vector<double>& equities) {
    if (place >= prizes.size() || remaining == 0) {
        return;
    }
    qint64 sum = 0;
    for (std::size_t j = 0; j < stacks.size(); ++j) {
        sum += placed[j] ? 0 : stacks[j];
    }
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
            walk(stacks, prizes, placed, remaining - 1, place + 1, path, equities);
            placed[j] = false;
        }
    }
}

// The players with chips: only they can take a place while chips remain.
struct Field {
    std::vector<std::size_t> index;  // into the caller's stacks
    std::vector<double> stacks;
    std::size_t places = 0;  // the paid places they can take
    double total = 0;        // their chips
};

Field playersWithChips(const std::vector<qint64>& stacks, std::size_t prizeCount) {
    Field field;
    for (std::size_t j = 0; j < stacks.size(); ++j) {
        if (stacks[j] > 0) {
            field.index.push_back(j);
            field.stacks.push_back(static_cast<double>(stacks[j]));
            field.total += static_cast<double>(stacks[j]);
        }
    }
    field.places = std::min(prizeCount, field.stacks.size());
    return field;
}

// 8-point Gauss–Legendre nodes and weights on [-1, 1].
constexpr std::array<double, 8> kNodes{
    -0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
    0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363};
constexpr std::array<double, 8> kWeights{0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                         0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                         0.2223810344533745, 0.1012285362903763};

}  // namespace

std::vector<qint64> roundDownTo50(const std::vector<double>& amounts) {
    std::vector<qint64> out;
    out.reserve(amounts.size());
    for (double a : amounts) {
        out.push_back(static_cast<qint64>(std::floor(a / 50.0 + kRoundingSlack)) * 50);
    }
    return out;
}

namespace icm {

std::vector<double> walkFinishingOrders(const std::vector<qint64>& stacks,
                                        const std::vector<qint64>& prizes) {
    std::vector<double> equities(stacks.size(), 0.0);
    std::vector<bool> placed(stacks.size(), false);
    walk(stacks, prizes, placed, stacks.size(), 0, 1.0, equities);
    return equities;
}

std::vector<double> recurseOverPlacedSets(const std::vector<qint64>& stacks,
                                          const std::vector<qint64>& prizes) {
    // reach[set]: the chance that exactly the players of `set` took the first |set| places.
    const Field field = playersWithChips(stacks, prizes.size());
    const std::size_t n = field.stacks.size();
    const std::size_t places = field.places;
    const double total = field.total;
    std::vector<double> equities(stacks.size(), 0.0);
    if (places == 0) {
        return equities;
    }
    const std::size_t sets = std::size_t{1} << n;
    std::vector<double> reach(sets, 0.0);
    std::vector<double> placedChips(sets, 0.0);
    reach[0] = 1.0;
    for (std::size_t set = 0; set < sets; ++set) {
        if (set != 0) {
            const std::size_t low = set & (~set + 1);
            const auto bit = static_cast<std::size_t>(__builtin_ctzll(low));
            placedChips[set] = placedChips[set ^ low] + field.stacks[bit];
        }
        const double chance = reach[set];
        if (chance == 0.0) {
            continue;
        }
        const auto place = static_cast<std::size_t>(__builtin_popcountll(set));
        if (place >= places) {
            continue;
        }
        const double left = total - placedChips[set];
        for (std::size_t j = 0; j < n; ++j) {
            if (set & (std::size_t{1} << j)) {
                continue;
            }
            const double next = chance * field.stacks[j] / left;
            equities[field.index[j]] += next * static_cast<double>(prizes[place]);
            if (place + 1 < places) {
                reach[set | (std::size_t{1} << j)] += next;
            }
        }
    }
    return equities;
}

std::vector<double> integrateRace(const std::vector<qint64>& stacks,
                                  const std::vector<qint64>& prizes) {
    // In its race form the model gives each player a finishing time drawn from an exponential
    // law with their stack as the rate; places go in order of time. The chance that player j
    // takes place p is the integral over t of j finishing at t while exactly p others finished
    // before, and that count's distribution is the product over the others of
    // (e^(-s_i t) + (1 - e^(-s_i t)) z), read at z^p.
    const Field field = playersWithChips(stacks, prizes.size());
    const std::size_t n = field.stacks.size();
    const std::size_t places = field.places;
    const double total = field.total;
    std::vector<double> equities(stacks.size(), 0.0);
    if (places == 0) {
        return equities;
    }
    std::vector<double> rate(n);
    double smallest = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        rate[i] = field.stacks[i] / total;
        smallest = std::min(smallest, rate[i]);
    }

    // chance[j * places + p]; panels double in length from the fastest time scale to far past
    // the slowest one.
    std::vector<double> chance(n * places, 0.0);
    std::vector<double> others(places);
    std::vector<double> fallen(n);
    const double end = 45.0 / smallest;
    for (double from = 0.0, length = 1e-3; from < end; from += length, length *= 2.0) {
        for (std::size_t q = 0; q < kNodes.size(); ++q) {
            const double t = from + (kNodes[q] + 1.0) * 0.5 * length;
            const double weight = kWeights[q] * 0.5 * length;
            for (std::size_t i = 0; i < n; ++i) {
                fallen[i] = std::exp(-rate[i] * t);
            }
            for (std::size_t j = 0; j < n; ++j) {
                std::fill(others.begin(), others.end(), 0.0);
                others[0] = 1.0;
                std::size_t degree = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    if (i == j) {
                        continue;
                    }
                    const double stillOut = fallen[i];
                    const double before = 1.0 - stillOut;
                    degree = std::min(degree + 1, places - 1);
                    for (std::size_t p = degree; p > 0; --p) {
                        others[p] = others[p] * stillOut + others[p - 1] * before;
                    }
                    others[0] *= stillOut;
                }
                const double density = weight * rate[j] * fallen[j];
                for (std::size_t p = 0; p < places; ++p) {
                    chance[j * places + p] += density * others[p];
                }
            }
        }
    }
    // Each place goes to exactly one player: take away what the quadrature left over or added.
    for (std::size_t p = 0; p < places; ++p) {
        double column = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            column += chance[j * places + p];
        }
        for (std::size_t j = 0; j < n; ++j) {
            equities[field.index[j]] +=
                chance[j * places + p] / column * static_cast<double>(prizes[p]);
        }
    }
    return equities;
}

}  // namespace icm

IcmResult computeIcm(const std::vector<qint64>& stacks, const std::vector<qint64>& prizes) {
    IcmResult result;
    const qint64 stackSum = std::accumulate(stacks.begin(), stacks.end(), qint64{0});
    const qint64 prizeSum = std::accumulate(prizes.begin(), prizes.end(), qint64{0});
    if (stacks.empty() || stackSum == 0) {
        return result;
    }
    result.totalPrize = prizeSum;
    if (stacks.size() == 1) {
        result.equities = {prizeSum};
        result.percentages = {100.0};
        return result;
    }
    const std::size_t withChips = playersWithChips(stacks, prizes.size()).stacks.size();
    const std::vector<double> raw =
        stacks.size() <= icm::kWalkLimit    ? icm::walkFinishingOrders(stacks, prizes)
        : withChips <= icm::kRecursionLimit ? icm::recurseOverPlacedSets(stacks, prizes)
                                            : icm::integrateRace(stacks, prizes);
    result.equities = roundDownTo50(raw);
    for (qint64 equity : result.equities) {
        result.percentages.push_back(oneDecimalPercent(equity, prizeSum));
    }
    return result;
}

}  // namespace tablemark
