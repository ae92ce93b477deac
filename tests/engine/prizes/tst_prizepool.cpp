/*
 * Checks the way from entries to prizes: purchases make the gross pool, the club's fee and the
 * bounties come off it, and the rest is paid by place from a percentage table. Further tests add a
 * guarantee, a fixed fee and typed rebuys to that path, then freeze the payouts. The last two
 * cover players who go out in the same hand and share the prizes of their places. Besides the
 * single amounts, several tests compare totals, so that no unit is lost or paid twice.
 */
#include <gtest/gtest.h>

#include <map>

#include <numeric>

#include "engine/prizes/prizepool.h"
#include "engine/prizes/tiedplaces.h"

namespace tablemark {
namespace {

// Deals the purchases out in turn from the first player: entries(20, 10, 8) gives the first ten a
// rebuy and the first eight an add-on. The count must be above zero when there are purchases, as
// it is the divisor.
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

// Prices are left at their defaults, 200 each for the buy-in, rebuy and add-on.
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
        // Shares are whole percentages of one pool, so a row with another sum would pay out too
        // much or too little.
        EXPECT_EQ(std::accumulate(row.percentages.begin(), row.percentages.end(), 0), 100);
    }
    EXPECT_EQ(payoutRowFor(8)->percentages, (std::vector<int>{33, 20, 14, 10, 8, 6, 5, 4}));
    // A number of places without a row gives an empty optional. The other tests dereference the
    // result directly, so they must ask for a row that exists.
    EXPECT_FALSE(payoutRowFor(9).has_value());
}

TEST(PrizePoolTest, AClubNightInThePoolsOrder) {
    // 38 purchases at 200 make 7 600. Ten percent goes to the club, then 50 per entry, not per
    // rebuy, goes to bounties: 6 840 − 1 000 leaves 5 840, of which first place gets half, 2 920.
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
    // Ten percent of 1 005 is 100.5.
    EXPECT_EQ(computePrizePool(half, entries(1, 0, 0), *payoutRowFor(3)).clubFee, 101)
        << "a fee ending in one half rounds up";

    TournamentConfig bounties = clubNight();
    bounties.bountyAmount = 500;
    bounties.buyIn = 300;
    // Four entries at 300 less the 10 percent fee leave 1 080, below the 2 000 owed in bounties.
    // The main pool stops at zero, and the rows keep their places and percentages with nothing to
    // pay.
    const PrizePool noMain = computePrizePool(bounties, entries(4, 0, 0), *payoutRowFor(2));
    EXPECT_EQ(noMain.mainPool, 0) << "a bounty pool above the net pool leaves nothing by place";
    EXPECT_EQ(noMain.payouts, (std::vector<PayoutRow>{{1, 65, 0}, {2, 35, 0}}));
}

// A guarantee the entries do not reach is paid: the club adds the overlay and the places share
// the guarantee; the bounties count towards it only when the tournament says so.
TEST(PrizePoolTest, AGuaranteeIsPaidByTheOverlay) {
    TournamentConfig guaranteed = clubNight();  // main pool 5 840, bounties 1 000
    guaranteed.guarantee = 10000;
    const PrizePool byPlace = computePrizePool(guaranteed, entries(20, 10, 8), *payoutRowFor(3));
    // 10 000 − 5 840. The 1 000 in bounties does not count yet.
    EXPECT_EQ(byPlace.overlay, 4160);
    EXPECT_EQ(byPlace.prizeFund, 10000);
    EXPECT_EQ(byPlace.payouts,
              (std::vector<PayoutRow>{{1, 50, 5000}, {2, 30, 3000}, {3, 20, 2000}}));

    guaranteed.guaranteeIncludesBounties = true;
    const PrizePool withBounties =
        computePrizePool(guaranteed, entries(20, 10, 8), *payoutRowFor(3));
    // Now the bounties cover 1 000 of the guarantee, so the club adds that much less and the
    // places share 9 000.
    EXPECT_EQ(withBounties.overlay, 3160);
    EXPECT_EQ(withBounties.prizeFund + withBounties.bountyPool, 10000);

    guaranteed.guarantee = 5000;
    const PrizePool met = computePrizePool(guaranteed, entries(20, 10, 8), *payoutRowFor(3));
    // The main pool alone is above 5 000; the overlay stops at zero and does not go negative.
    EXPECT_EQ(met.overlay, 0);
    EXPECT_EQ(met.prizeFund, met.mainPool) << "a guarantee met changes nothing";
}

// "1 000 + 200": the fixed fee is paid on the buy-in and on every rebuy, not on add-ons, and
// never reaches the prize pool; a percentage is taken of the prices alone.
TEST(PrizePoolTest, AFixedClubFeePerEntryIsPaidOnTop) {
    TournamentConfig c;
    c.buyIn = 1000;
    c.rebuyAmount = 1000;
    c.addonAmount = 500;
    c.clubFeePerEntry = 200;
    c.clubPercent = 10;
    std::vector<Player> players = entries(3, 2, 1);
    const PrizePool pool = computePrizePool(c, players, *payoutRowFor(2));
    // Three buy-ins, two rebuys and one add-on cost 5 500; the fixed fee is paid five times, as
    // the add-on carries none.
    EXPECT_EQ(pool.grossPool, 5500 + 5 * 200);
    // The 10 percent is taken of 5 500 and not of 6 500, then the five fixed fees are added.
    EXPECT_EQ(pool.clubFee, 550 + 1000);
    EXPECT_EQ(pool.netPool, 4950);
    // The first player holds one of the two rebuys and the only add-on, and so pays the fixed fee
    // twice.
    EXPECT_EQ(totalSpent(players[0], c), 1000 + 1000 + 500 + 2 * 200);
    qint64 owed = 0;
    for (const Player& p : players) {
        owed += totalSpent(p, c);
    }
    EXPECT_EQ(owed, pool.grossPool) << "what the players owe is the gross pool";
}

TEST(PrizePoolTest, TypedEntriesFillThePoolsAtTheirOwnPrices) {
    TournamentConfig c;
    c.rebuyTypes = {RebuyType{"t", "Ребай", 300, 15000, false}};
    std::vector<Player> players(2);
    players[0].rebuyEntries = {{"rebuy_t", 300, 15000}, {"addon_a", 450, 30000}};
    players[0].rebuys = 2;  // one typed, one untyped
    players[0].addons = 1;
    const RebuyPools pools = computeRebuyPools(players, c);
    // The typed rebuy costs its own 300, the one beyond the entries the default 200.
    EXPECT_EQ(pools.rebuyPool, 300 + 200);
    // The typed entry accounts for the one add-on, so no default price is added. Its type is not
    // in the configuration; the price comes from the entry itself.
    EXPECT_EQ(pools.addonPool, 450);
    EXPECT_EQ(computePrizePool(c, players, *payoutRowFor(2)).grossPool, 2 * 200 + 500 + 450);
}

// The payouts of every row of the table on one pool: each place's percentage of the main pool,
// halves up, first place first.
TEST(PrizePoolTest, PayoutRowsForFourToSevenPlaces) {
    TournamentConfig c;
    c.buyIn = 333;  // 30 entries: a main pool of 9 990, so every share has a fraction to round
    struct Case {
        int places;
        std::vector<qint64> amounts;
    };
    // First of four places gets 45 percent: 4 495.5, rounded up to 4 496. Fourth gets 12 percent:
    // 1 198.8, rounded to 1 199.
    const Case cases[] = {
        {4, {4496, 2498, 1798, 1199}},
        {5, {3996, 2498, 1798, 999, 699}},
        {6, {3796, 2298, 1598, 999, 699, 599}},
        {7, {3497, 2198, 1499, 999, 699, 599, 500}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.places);
        const PrizePool pool = computePrizePool(c, entries(30, 0, 0), *payoutRowFor(k.places));
        ASSERT_EQ(pool.mainPool, 9990);
        // Stops the case here on a mismatch, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(pool.payouts.size(), k.amounts.size());
        for (std::size_t i = 0; i < k.amounts.size(); ++i) {
            EXPECT_EQ(pool.payouts[i].place, static_cast<int>(i) + 1);
            EXPECT_EQ(pool.payouts[i].amount, k.amounts[i]) << "place " << i + 1;
        }
    }
}

TEST(PrizePoolTest, ThePrizesInForceAreTheFrozenOnesByPlace) {
    PrizePool pool;
    pool.payouts = {{1, 50, 500}, {2, 30, 300}, {3, 20, 200}};
    PayoutFinalization open;
    EXPECT_EQ(prizesInForce(open, pool), (std::vector<qint64>{500, 300, 200}));
    // Second place is listed first on purpose: the result must be ordered by place. It also has
    // two prizes, not the three suggested, so nothing is mixed in from the pool.
    PayoutFinalization frozen{true, {{2, 350}, {1, 650}}, 1};
    EXPECT_EQ(prizesInForce(frozen, pool), (std::vector<qint64>{650, 350}));
    PayoutFinalization emptied{true, {}, 1};
    EXPECT_EQ(prizesInForce(emptied, pool), (std::vector<qint64>{500, 300, 200}))
        << "a finalisation without payouts falls back to the suggestion";
}

// Places shared by a hand-for-hand tie: equal shares to the smallest unit, the units over to the
// bigger stacks at the start of the hand, and never a unit more or less than the places pay.
TEST(TiedPlacesTest, SharesAddUpToThePlacesAndTheRemainderGoesByChips) {
    struct Case {
        std::vector<qint64> prizes;
        std::vector<int> byChips;
        std::vector<qint64> shares;
    };
    // byChips lists positions in the order they receive the spare units. For 1 001 among three,
    // each gets 333 and the two units over go to positions 2 and 0, giving 334, 333, 334. Without
    // an order they go from the first position on, and positions beyond the units left over change
    // nothing.
    const Case cases[] = {
        {{1000, 600}, {0, 1}, {800, 800}},
        {{1000, 601}, {1, 0}, {800, 801}},
        {{500, 300, 201}, {2, 0, 1}, {334, 333, 334}},
        {{500, 300, 200}, {}, {334, 333, 333}},
        {{7}, {0}, {7}},
        {{0, 0}, {1, 0}, {0, 0}},
        {{10, 1}, {1, 1, 0}, {5, 6}},
    };
    for (const Case& c : cases) {
        const std::vector<qint64> shares = splitTiedPlaces(c.prizes, c.byChips);
        EXPECT_EQ(shares, c.shares);
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), qint64{0}),
                  std::accumulate(c.prizes.begin(), c.prizes.end(), qint64{0}));
    }
}

// Out in one hand-for-hand hand at different tables (or unseated), players share their places'
// prizes, the odd unit to the better placed; at one table they keep their own places.
TEST(PlaceShares, TiesOfAHandForHandHand) {
    // Builds a player who is out. Without a hand, neither hand nor table is set, which stands for
    // going out outside hand-for-hand play.
    const auto out = [](const char* id, int place, std::optional<int> hand, int table) {
        Player p;
        p.id = QString::fromLatin1(id);
        p.isEliminated = true;
        p.finishPosition = place;
        if (hand) {
            p.outInHand = hand;
            p.outAtTable = table;
        }
        return p;
    };
    const std::vector<FinalPayout> payouts{{1, 1000}, {2, 600}, {3, 400}, {4, 301}, {5, 200}};
    struct Case {
        const char* name;
        std::vector<Player> players;
        std::map<QString, std::pair<QString, qint64>> expected;  // id: place text, prize
    };
    // Places 4 and 5 pay 301 + 200 = 501, so the tie is split 251 and 250. Table 0 means not
    // seated. In the case of three out, two of them share a table, yet the third at another table
    // makes it one tie over places 3 to 5: 901 is split 301, 300, 300.
    const std::vector<Case> cases{
        {"two tables",
         {out("a", 4, 7, 1), out("b", 5, 7, 2), out("c", 3, std::nullopt, 0)},
         {{"a", {"4–5", 251}}, {"b", {"4–5", 250}}, {"c", {"3", 400}}}},
        {"one table keeps its order",
         {out("a", 4, 7, 2), out("b", 5, 7, 2)},
         {{"a", {"4", 301}}, {"b", {"5", 200}}}},
        {"not seated",
         {out("a", 4, 7, 0), out("b", 5, 7, 0)},
         {{"a", {"4–5", 251}}, {"b", {"4–5", 250}}}},
        {"three out, two tables",
         {out("a", 3, 2, 1), out("b", 4, 2, 1), out("c", 5, 2, 3)},
         {{"a", {"3–5", 301}}, {"b", {"3–5", 300}}, {"c", {"3–5", 300}}}},
        {"different hands",
         {out("a", 4, 1, 1), out("b", 5, 2, 2)},
         {{"a", {"4", 301}}, {"b", {"5", 200}}}},
        {"past the paid places",
         {out("a", 6, 4, 1), out("b", 7, 4, 2)},
         {{"a", {"6–7", 0}}, {"b", {"6–7", 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QHash<QString, PlaceShare> shares = placeShares(c.players, payouts);
        qint64 paid = 0;
        qint64 owed = 0;
        for (const auto& [id, expected] : c.expected) {
            // Checked first because value() on a missing id gives a default share, which could
            // pass for a player with no prize.
            ASSERT_TRUE(shares.contains(id)) << id.toStdString();
            EXPECT_EQ(placeText(shares.value(id)), expected.first) << id.toStdString();
            EXPECT_EQ(shares.value(id).prize, expected.second) << id.toStdString();
            paid += shares.value(id).prize;
        }
        for (const Player& p : c.players) {
            for (const FinalPayout& f : payouts) {
                // A place beyond the payouts matches no row and adds nothing, as for places 6 and
                // 7.
                owed += f.place == *p.finishPosition ? f.amount : 0;
            }
        }
        EXPECT_EQ(paid, owed) << "the places' prizes are paid out whole";
    }
}

}  // namespace
}  // namespace tablemark
