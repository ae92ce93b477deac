#include <gtest/gtest.h>

#include <numeric>

#include "engine/prizes/icm.h"

namespace tablemark {
namespace {

TEST(IcmTest, ExactWalkAndItsRounding) {
    struct Case {
        const char* name;
        std::vector<qint64> stacks;
        std::vector<qint64> prizes;
        std::vector<qint64> equities;
        std::vector<double> percentages;
    };
    const Case cases[] = {
        {"two equal stacks", {5000, 5000}, {700, 300}, {500, 500}, {50.0, 50.0}},
        {"three equal stacks", {1, 1, 1}, {600, 400}, {300, 300, 300}, {30.0, 30.0, 30.0}},
        {"one player takes all", {12345}, {600, 400}, {1000}, {100.0}},
        {"fewer players than prizes", {3000, 1000}, {500, 300, 200}, {450, 350}, {45.0, 35.0}},
        {"chip leader", {6000, 3000, 1000}, {500, 300, 200}, {400, 300, 200}, {40.0, 30.0, 20.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IcmResult r = computeIcm(c.stacks, c.prizes);
        EXPECT_EQ(r.equities, c.equities);
        EXPECT_EQ(r.percentages, c.percentages);
        EXPECT_EQ(r.totalPrize, std::accumulate(c.prizes.begin(), c.prizes.end(), qint64{0}));
    }
}

TEST(IcmTest, NoStacksOrNoChipsGiveNoResult) {
    for (const std::vector<qint64>& stacks : {std::vector<qint64>{}, std::vector<qint64>{0, 0}}) {
        const IcmResult r = computeIcm(stacks, {600, 400});
        EXPECT_TRUE(r.equities.empty());
        EXPECT_TRUE(r.percentages.empty());
        EXPECT_EQ(r.totalPrize, 0);
    }
}

// Beyond the exact walk: the same model must come out, whatever way it is computed.
TEST(IcmTest, TheThreeWaysAgree) {
    const std::vector<qint64> prizes{5000, 3000, 2000, 1000};
    const std::vector<std::vector<qint64>> fields = {
        {6000, 3000, 1000},
        {30000, 20000, 20000, 10000, 10000, 5000, 3000, 2000},
        {90000, 1250, 1250, 1250, 1250, 1250, 1250, 1250, 1250},
        {4000, 1, 900, 250000, 15000, 15000, 33000, 12000, 7000, 500, 20000, 61000},
    };
    for (const auto& stacks : fields) {
        SCOPED_TRACE(stacks.size());
        const std::vector<double> recursed = icm::recurseOverPlacedSets(stacks, prizes);
        const std::vector<double> integrated = icm::integrateRace(stacks, prizes);
        if (stacks.size() <= icm::kWalkLimit) {
            const std::vector<double> walked = icm::walkFinishingOrders(stacks, prizes);
            for (std::size_t i = 0; i < stacks.size(); ++i) {
                EXPECT_NEAR(recursed[i], walked[i], 1e-6) << i;
            }
        }
        for (std::size_t i = 0; i < stacks.size(); ++i) {
            EXPECT_NEAR(integrated[i], recursed[i], 1e-3) << i;
        }
    }
}

// The faults of a share-of-the-prize-sum approximation: the chip leader of nine may not take
// more than first prize, and a flat and a steep prize ladder may not split the same way.
TEST(IcmTest, NinePlayersKeepThePrizeLadder) {
    std::vector<qint64> stacks{90000};
    stacks.insert(stacks.end(), 8, 1250);
    const IcmResult steep = computeIcm(stacks, {5000, 3000, 2000});
    EXPECT_LE(steep.equities[0], 5000);
    EXPECT_EQ(steep.equities[1], steep.equities[8]);

    const IcmResult topHeavy = computeIcm(stacks, {9000, 500, 500});
    const IcmResult flat = computeIcm(stacks, {3334, 3333, 3333});
    EXPECT_GT(topHeavy.equities[0], flat.equities[0]);
    EXPECT_LE(flat.equities[0], 3334);
}

// Large fields (the integrated form): equities rise with stacks, none exceeds first prize, the
// unrounded ones distribute exactly the prizes, and players without chips get nothing.
TEST(IcmTest, LargeFieldsKeepTheModelsProperties) {
    std::vector<qint64> stacks;
    for (int i = 0; i < 30; ++i) {
        stacks.push_back(1000 + 997 * ((i * 7) % 30));
    }
    stacks.push_back(0);
    const std::vector<qint64> prizes{33000, 20000, 14000, 10000, 8000, 6000, 5000, 4000};
    const std::vector<double> raw = icm::integrateRace(stacks, prizes);
    EXPECT_NEAR(std::accumulate(raw.begin(), raw.end(), 0.0), 100000.0, 1e-6);
    EXPECT_EQ(raw.back(), 0.0);
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        EXPECT_LE(raw[i], 33000.0);
        for (std::size_t j = 0; j < stacks.size(); ++j) {
            if (stacks[i] > stacks[j]) {
                EXPECT_GT(raw[i], raw[j]) << i << " over " << j;
            }
        }
    }
    const IcmResult r = computeIcm(stacks, prizes);
    ASSERT_EQ(r.equities.size(), stacks.size());
    const qint64 sum = std::accumulate(r.equities.begin(), r.equities.end(), qint64{0});
    EXPECT_LE(sum, 100000);
    EXPECT_GT(sum, 100000 - 31 * 50);
}

// Percentages are of the prize sum, to one decimal, halves up, taken after the rounding down
// to 50.
TEST(IcmTest, PercentagesOnAnUnevenShare) {
    struct Case {
        std::vector<qint64> stacks;
        std::vector<qint64> prizes;
        std::vector<qint64> equities;
        std::vector<double> percentages;
    };
    const Case cases[] = {
        // 733.33 and 466.67 of 1 200: 700 is 58.33 %, 450 is 37.5 %.
        {{2, 1}, {1000, 200}, {700, 450}, {58.3, 37.5}},
        // 737.5 and 562.5 of 1 300: 700 is 53.85 %, 550 is 42.31 %.
        {{5, 3}, {1000, 300}, {700, 550}, {53.8, 42.3}},
        {{7000, 2000, 1000}, {700, 200, 100}, {500, 250, 150}, {50.0, 25.0, 15.0}},
    };
    for (const Case& c : cases) {
        const IcmResult r = computeIcm(c.stacks, c.prizes);
        EXPECT_EQ(r.equities, c.equities);
        EXPECT_EQ(r.percentages, c.percentages);
    }
}

}  // namespace
}  // namespace tablemark
