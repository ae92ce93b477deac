#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numeric>

#include "engine/prizes/deal.h"

namespace tablemark {
namespace {

// Malmuth–Harville, computed here on its own: the next place goes to each player left with the
// chance of their share of the chips, and the others play on for the places after it.
std::vector<double> harville(const std::vector<qint64>& stacks, const std::vector<qint64>& prizes) {
    const int n = static_cast<int>(stacks.size());
    std::map<unsigned, std::vector<double>> memo;
    std::function<std::vector<double>(unsigned)> equities = [&](unsigned mask) {
        if (auto it = memo.find(mask); it != memo.end()) {
            return it->second;
        }
        std::vector<double> eq(static_cast<std::size_t>(n), 0.0);
        const int left = __builtin_popcount(mask);
        const std::size_t place = static_cast<std::size_t>(n - left);
        const double prize = place < prizes.size() ? static_cast<double>(prizes[place]) : 0.0;
        double chips = 0;
        for (int i = 0; i < n; ++i) {
            if (mask & (1u << i)) {
                chips += static_cast<double>(stacks[static_cast<std::size_t>(i)]);
            }
        }
        for (int i = 0; i < n && left > 0; ++i) {
            if (!(mask & (1u << i))) {
                continue;
            }
            const double p = static_cast<double>(stacks[static_cast<std::size_t>(i)]) / chips;
            eq[static_cast<std::size_t>(i)] += p * prize;
            const std::vector<double> after = equities(mask & ~(1u << i));
            for (int j = 0; j < n; ++j) {
                eq[static_cast<std::size_t>(j)] += p * after[static_cast<std::size_t>(j)];
            }
        }
        memo[mask] = eq;
        return eq;
    };
    return equities((1u << n) - 1);
}

qint64 sum(const std::vector<qint64>& v) {
    return std::accumulate(v.begin(), v.end(), qint64{0});
}

// ICM for two to ten players equals an exact Malmuth–Harville computation to the unit: every
// amount is its exact share rounded down or up, and the amounts add up to the pool.
TEST(DealTest, IcmAmountsAreTheExactModelToTheUnit) {
    const std::vector<qint64> ladder{30000, 18000, 12000, 9000, 7000, 5500, 4500, 3700, 3100, 2600};
    for (std::size_t n = 2; n <= 10; ++n) {
        SCOPED_TRACE(n);
        DealInputs in;
        for (std::size_t i = 0; i < n; ++i) {
            in.stacks.push_back(static_cast<qint64>(97'000 - 7'919 * i + 1'237 * (i % 3)));
        }
        in.prizes.assign(ladder.begin(), ladder.begin() + static_cast<long>(n));
        const std::vector<double> exact = harville(in.stacks, in.prizes);
        const auto amounts = deal::split(in, DealMethod::Icm);
        ASSERT_TRUE(amounts.has_value());
        EXPECT_EQ(sum(*amounts), sum(in.prizes));
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_LT(std::abs(static_cast<double>((*amounts)[i]) - exact[i]), 1.0)
                << "player " << i << ": " << (*amounts)[i] << " against " << exact[i];
        }
    }
}

// The floor's chip chop: the lowest prize to each, the rest by chips; a share above first prize
// stops there and the others share what it held back by the same rule.
TEST(DealTest, ChipChopWithAndWithoutTheFirstPrizeCap) {
    struct Case {
        const char* name;
        std::vector<qint64> stacks;
        std::vector<qint64> expected;
    };
    const Case cases[] = {
        {"by chips", {100'000, 60'000, 40'000}, {4000, 3200, 2800}},
        {"capped at first prize", {900'000, 50'000, 50'000}, {5000, 2500, 2500}},
        {"even stacks", {70'000, 70'000, 70'000}, {3334, 3333, 3333}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DealInputs in{c.stacks, {5000, 3000, 2000}, 0, 1};
        EXPECT_EQ(deal::split(in, DealMethod::ChipChop), c.expected);
    }
}

// A save is kept back from first prize for the winner of the play-on; the deal shares the rest.
TEST(DealTest, ASaveIsLeftToPlayFor) {
    DealInputs in{{100'000, 60'000, 40'000}, {5000, 3000, 2000}, 1000, 1};
    EXPECT_EQ(deal::poolOf(in), 9000);
    EXPECT_EQ(deal::split(in, DealMethod::Even), (std::vector<qint64>{3000, 3000, 3000}));
    const std::vector<double> exact = harville(in.stacks, {4000, 3000, 2000});
    const auto icm = deal::split(in, DealMethod::Icm);
    ASSERT_TRUE(icm.has_value());
    EXPECT_EQ(sum(*icm), 9000);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_LT(std::abs(static_cast<double>((*icm)[i]) - exact[i]), 1.0);
    }
    EXPECT_EQ(deal::split(in, DealMethod::ChipChop), (std::vector<qint64>{3500, 2900, 2600}))
        << "2 000 each, the 3 000 left by chips";
    in.save = 6000;
    EXPECT_FALSE(deal::split(in, DealMethod::Even).has_value()) << "a save above first prize";
}

// Rounded to 1, 10, 50 or 100, a deal always adds up exactly to the pool: the units left after
// rounding down go by the largest fraction, and an odd part of the pool to the largest share.
TEST(DealTest, RoundingAlwaysAddsUpToThePool) {
    const std::vector<std::vector<qint64>> stacks{{123'457, 98'765, 45'678, 12'345},
                                                  {10, 10, 10},
                                                  {5'000'000, 1},
                                                  {33, 33, 34, 17, 90, 61, 12}};
    const std::vector<std::vector<qint64>> prizes{
        {7777, 4444, 2221}, {10'001, 5'003, 2'999}, {100, 50, 25}, {1'000'050}};
    for (const auto& s : stacks) {
        for (const auto& p : prizes) {
            for (const qint64 unit : deal::kUnits) {
                for (const DealMethod method :
                     {DealMethod::Icm, DealMethod::ChipChop, DealMethod::Even}) {
                    DealInputs in{s, p, 0, unit};
                    const auto amounts = deal::split(in, method);
                    ASSERT_TRUE(amounts.has_value());
                    EXPECT_EQ(sum(*amounts), deal::poolOf(in))
                        << "unit " << unit << ", method " << static_cast<int>(method);
                    int offUnit = 0;
                    for (const qint64 a : *amounts) {
                        EXPECT_GE(a, 0);
                        offUnit += a % unit != 0;
                    }
                    EXPECT_LE(offUnit, deal::poolOf(in) % unit == 0 ? 0 : 1);
                }
            }
        }
    }
    EXPECT_EQ(deal::roundToUnit({333.4, 333.3, 333.3}, 1000, 100),
              (std::vector<qint64>{400, 300, 300}))
        << "the unit left goes to the largest fraction";
    EXPECT_EQ(deal::roundToUnit({500.5, 499.5}, 1000, 50), (std::vector<qint64>{500, 500}));
    EXPECT_EQ(deal::roundToUnit({520, 480}, 1000, 1), (std::vector<qint64>{520, 480}));
    EXPECT_EQ(deal::roundToUnit({510, 495}, 1005, 10), (std::vector<qint64>{515, 490}))
        << "an odd five stays with the largest share";
}

// Custom amounts are one per player, none below zero, and add up to the pool.
TEST(DealTest, CustomAmountsMustAddUp) {
    const DealInputs in{{100, 200, 300}, {600, 300, 100}, 0, 10};
    struct Case {
        std::vector<qint64> amounts;
        const char* refusal;
    };
    const Case cases[] = {{{400, 300, 300}, nullptr},
                          {{400, 300, 299}, "deal.customSum"},
                          {{400, 600}, "deal.customCount"},
                          {{1100, -100, 0}, "deal.customNegative"}};
    for (const Case& c : cases) {
        const char* refusal = deal::checkCustom(in, c.amounts);
        EXPECT_STREQ(refusal ? refusal : "", c.refusal ? c.refusal : "");
    }
    EXPECT_FALSE(deal::split(in, DealMethod::Custom).has_value()) << "custom amounts are typed";
    EXPECT_FALSE(deal::split({{}, {100}, 0, 1}, DealMethod::Even).has_value()) << "no players";
    EXPECT_FALSE(deal::split({{0, 0}, {100}, 0, 1}, DealMethod::Icm).has_value()) << "no chips";
    EXPECT_FALSE(deal::split({{1, 2}, {100}, 0, 7}, DealMethod::Even).has_value()) << "unit 7";
}

}  // namespace
}  // namespace tablemark
