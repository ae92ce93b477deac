/*
 * Checks how entries, rebuys and addons become a prize pool and how the prizes are shared out.
 * computePrizePool takes the club fee from the gross pool, then the bounties from what is left,
 * and splits the remainder by the percentages of a payout row. computeIcm works separately from
 * stacks and prizes, and its equities come out in steps of 50.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/prizepool.h"

namespace tablemark {
namespace {

// Rebuys and addons are dealt out in turn, starting again from the first player, so 10 rebuys over
// 20 players give the first ten one each. The count must be above zero whenever there is anything
// to deal, as it is the divisor.
std::vector<Player> entries(int count, int rebuys, int addons) {
    std::vector<Player> players(static_cast<std::size_t>(count));
    for (int i = 0; i < rebuys; ++i) {
        ++players[static_cast<std::size_t>(i % count)].rebuys;
    }
    for (int i = 0; i < addons; ++i) {
        ++players[static_cast<std::size_t>(i % count)].addons;
    }
    return players;
}

TournamentConfig clubNight() {
    TournamentConfig c;
    c.clubPercent = 10;
    c.bountyEnabled = true;
    c.bountyAmount = 50;
    return c;
}

TEST(PrizePoolTest, PayoutTableRowsSumToOneHundred) {
    ASSERT_EQ(payoutPercentages().size(), 7u);
    for (const PayoutStructure& row : payoutPercentages()) {
        EXPECT_EQ(static_cast<int>(row.percentages.size()), row.places);
        EXPECT_EQ(std::accumulate(row.percentages.begin(), row.percentages.end(), 0), 100);
    }
    EXPECT_EQ(payoutRowFor(8)->percentages, (std::vector<int>{33, 20, 14, 10, 8, 6, 5, 4}));
    EXPECT_FALSE(payoutRowFor(9).has_value());
}

// With default prices of 200, 38 payments make 7600. The fee of 10 % leaves 6840, and 20 bounties
// of 50 leave 5840 for the places. Rebuys add nothing to the bounty pool.
TEST(PrizePoolTest, AClubNightInThePoolsOrder) {
    const PrizePool pool = computePrizePool(clubNight(), entries(20, 10, 8), *payoutRowFor(3));
    EXPECT_EQ(pool.totalEntries, 20);
    EXPECT_EQ(pool.totalRebuys, 10);
    EXPECT_EQ(pool.totalAddons, 8);
    EXPECT_EQ(pool.grossPool, 7600);
    EXPECT_EQ(pool.clubFee, 760);
    EXPECT_EQ(pool.netPool, 6840);
    EXPECT_EQ(pool.bountyPool, 1000);
    EXPECT_EQ(pool.mainPool, 5840);
    EXPECT_EQ(pool.payouts, (std::vector<PayoutRow>{{1, 50, 2920}, {2, 30, 1752}, {3, 20, 1168}}));
    EXPECT_EQ(pool.overlay, 0);
}

TEST(PrizePoolTest, EdgesOfThePool) {
    TournamentConfig half;
    half.buyIn = 1005;
    half.clubPercent = 10;
    // 10 % of 1005 is 100.5, which becomes 101.
    EXPECT_EQ(computePrizePool(half, entries(1, 0, 0), *payoutRowFor(3)).clubFee, 101)
        << "a fee ending in one half rounds up";

    TournamentConfig bounties = clubNight();
    bounties.bountyAmount = 500;
    bounties.buyIn = 300;
    // Four buy-ins of 300 less the fee leave 1080, but the bounties need 4 * 500 = 2000. The main
    // pool stops at zero, and the places are still listed with their percentages.
    const PrizePool noMain = computePrizePool(bounties, entries(4, 0, 0), *payoutRowFor(2));
    EXPECT_EQ(noMain.mainPool, 0) << "a bounty pool above the net pool leaves nothing by place";
    EXPECT_EQ(noMain.payouts, (std::vector<PayoutRow>{{1, 65, 0}, {2, 35, 0}}));

    TournamentConfig guaranteed = clubNight();
    guaranteed.guarantee = 10000;
    const PrizePool overlay = computePrizePool(guaranteed, entries(20, 10, 8), *payoutRowFor(3));
    // The overlay is the guarantee less the net pool, before bounties are taken out: 10000 - 6840
    // = 3160.
    EXPECT_EQ(overlay.overlay, 3160);
    EXPECT_EQ(overlay.payouts[0].amount, 2920) << "payouts come from the main pool only";
}

TEST(PrizePoolTest, TypedEntriesFillThePoolsAtTheirOwnPrices) {
    TournamentConfig c;
    c.rebuyTypes = {RebuyType{"t", "Ребай", 300, 15000, false}};
    std::vector<Player> players(2);
    // Each entry carries its own price, so the addon counts as 450 although the config lists no
    // such type. The counter of 2 rebuys exceeds the one typed rebuy, and the difference is
    // charged at the config's rebuy price of 200.
    players[0].rebuyEntries = {{"rebuy_t", 300, 15000}, {"addon_a", 450, 30000}};
    players[0].rebuys = 2;  // one typed, one untyped
    players[0].addons = 1;
    const RebuyPools pools = computeRebuyPools(players, c);
    EXPECT_EQ(pools.rebuyPool, 300 + 200);
    EXPECT_EQ(pools.addonPool, 450);
    EXPECT_EQ(computePrizePool(c, players, *payoutRowFor(2)).grossPool, 2 * 200 + 500 + 450);
}

TEST(IcmTest, ExactWalkAndItsRounding) {
    struct Case {
        const char* name;
        std::vector<qint64> stacks;
        std::vector<qint64> prizes;
        std::vector<qint64> equities;
        std::vector<double> percentages;
    };
    // Equities round down to a multiple of 50, and percentages follow from the rounded figure.
    // Three equal stacks are worth 333.3 each, shown as 300 and 30 %. Stacks of 3000 and 1000 give
    // the leader 0.75 * 500 + 0.25 * 300 = 450, and the third prize stays unassigned. A lone
    // player, by contrast, receives the sum of all prizes.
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
    // An empty list and a list of zero stacks are treated alike: even the prize total is 0,
    // although the prizes add up to 1000.
    for (const std::vector<qint64>& stacks : {std::vector<qint64>{}, std::vector<qint64>{0, 0}}) {
        const IcmResult r = computeIcm(stacks, {600, 400});
        EXPECT_TRUE(r.equities.empty());
        EXPECT_TRUE(r.percentages.empty());
        EXPECT_EQ(r.totalPrize, 0);
    }
}

TEST(IcmTest, NinePlayersUseTheApproximation) {
    // The stacks add up to 100000 in descending order, so shares are easy to read and equities
    // must not rise along the list. The last player has no chips and earns nothing.
    const std::vector<qint64> stacks{30000, 20000, 20000, 10000, 10000, 5000, 3000, 2000, 0};
    const std::vector<qint64> prizes{5000, 3000, 2000};
    const IcmResult r = computeIcm(stacks, prizes);
    ASSERT_EQ(r.equities.size(), 9u);
    EXPECT_EQ(r.equities[8], 0);
    qint64 sum = 0;
    for (std::size_t i = 0; i < r.equities.size(); ++i) {
        EXPECT_EQ(r.equities[i] % 50, 0);
        if (i > 0) {
            EXPECT_LE(r.equities[i], r.equities[i - 1]);
        }
        sum += r.equities[i];
    }
    EXPECT_LE(sum, 10000);
    // Rounding down costs each player less than 50, so nine players together lose less than 450.
    EXPECT_GT(sum, 10000 - 9 * 50);
    // The power law flattens the chip-proportional share: 30 % of the chips earn less than 30 %.
    EXPECT_LT(r.equities[0], 3000);
    // The smallest stack that still holds chips, 2000, must keep some equity after rounding.
    EXPECT_GT(r.equities[7], 0);
}

}  // namespace
}  // namespace tablemark
