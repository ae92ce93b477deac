/*
 * Checks the player store and the sums derived from it: what a player has spent, finishing places,
 * chips in play and the stacks a deal starts from. Tests of the store go through the fixture's
 * stores and then restart them, to see that the changes were saved and not just held in memory.
 * Tests of the sums build players by hand and call free functions, with a default configuration or
 * one that has a rebuy type. The expected numbers rest on the default prices of 200 and the
 * default starting stack of 15 000.
 */
#include <numeric>

#include "support/storefixture.h"

namespace tablemark::test {
namespace {

class PlayersTest : public StoreTest {
protected:
    QString add(const char* name) {
        s().players.addPlayer(QString::fromUtf8(name));
        // The store makes the id, so it is read back from the last player; this relies on new
        // players being appended.
        return s().players.players().back().id;
    }
    const Player& player(const QString& id) {
        return s().players.players()[static_cast<std::size_t>(s().players.indexOf(id))];
    }
    // One rebuy type, at 500 for 20 000 chips. Entries name it with a prefix, as "rebuy_big".
    static TournamentConfig withTypes() {
        TournamentConfig c;
        c.rebuyTypes = {RebuyType{"big", "Ребай", 500, 20000, false}};
        return c;
    }
};

TEST_F(PlayersTest, TotalSpent) {
    Player typed;
    typed.rebuyEntries = {{"rebuy_small", 300, 10000}, {"rebuy_big", 500, 20000}};
    typed.rebuys = 2;
    typed.addons = 1;  // untyped, priced at the add-on price

    Player plain;
    plain.rebuys = 2;
    plain.addons = 1;

    Player beyondTyped = typed;
    beyondTyped.rebuys = 3;  // one rebuy more than typed entries: the untyped price

    struct Case {
        const char* name;
        Player player;
        TournamentConfig config;
        qint64 expected;
    };
    // With types, the entries bring their own prices: 200 + (300 + 500) + 200 for the untyped
    // add-on is 1 200. Without types in the configuration the entries are ignored and the counters
    // are priced at the defaults: 200 + 2 × 200 + 200 is 800.
    const Case cases[] = {
        {"typed entries", typed, withTypes(), 200 + 800 + 200},
        {"plain", plain, TournamentConfig{}, 800},
        {"types removed later", typed, TournamentConfig{}, 200 + 2 * 200 + 200},
        {"rebuys beyond the typed ones", beyondTyped, withTypes(), 200 + 800 + 200 + 200},
        {"no purchases", Player{}, withTypes(), 200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(totalSpent(c.player, c.config), c.expected) << c.name;
    }
    Player paid = plain;
    paid.paidAmount = 500;
    // 800 spent less 500 paid.
    EXPECT_EQ(amountDue(paid, TournamentConfig{}), 300);
}

TEST_F(PlayersTest, FinishPlacesAreGivenFromTheBottom) {
    std::vector<QString> ids;
    for (const char* name : {"A", "B", "C", "D"}) {
        ids.push_back(add(name));
    }
    time.set(1'000);
    s().players.eliminatePlayer(ids[0]);
    s().players.eliminatePlayer(ids[1]);
    // The place is the number of players still in, counting the one who goes out: four for the
    // first, three for the second.
    EXPECT_EQ(player(ids[0]).finishPosition, 4);
    EXPECT_EQ(player(ids[0]).eliminatedAt, 1'000);
    EXPECT_EQ(player(ids[1]).finishPosition, 3);

    // Back in: those knocked out after them move one place up, so no place is given twice.
    s().players.restorePlayer(ids[0]);
    EXPECT_FALSE(player(ids[0]).finishPosition.has_value());
    EXPECT_FALSE(player(ids[0]).eliminatedAt.has_value());
    EXPECT_EQ(player(ids[1]).finishPosition, 4);
    // A is back, so three are in again and C takes third, the place B has just left.
    s().players.eliminatePlayer(ids[2]);
    EXPECT_EQ(player(ids[2]).finishPosition, 3);

    Stores& after = restart();
    EXPECT_EQ(after.players.players()[1].finishPosition, 4);
    EXPECT_EQ(after.players.players()[2].finishPosition, 3);

    // A and D are the last two: A goes out second, which leaves first place to D.
    after.players.eliminatePlayer(after.players.players()[0].id);
    after.players.eliminatePlayer(after.players.players()[3].id);
    EXPECT_EQ(after.players.players()[3].finishPosition, 1) << "the last player left wins";
}

TEST_F(PlayersTest, ActionsChangeOnlyTheNamedPlayer) {
    const QString a = add("Анна");
    const QString b = add("Борис");
    s().players.addRebuy(a);
    s().players.addAddon(a);
    // The prefix decides which counter goes up: "addon_" makes the second add-on here, and
    // "rebuy_" below the second rebuy. Both are kept in rebuyEntries.
    s().players.addRebuyTyped(a, {"addon_x", 300, 25000});
    s().players.addRebuyTyped(a, {"rebuy_y", 200, 15000});
    s().players.addPayment(a, 400, QStringLiteral("cash"));
    // A second payment by another method turns the player's method into "mixed", while each
    // payment keeps its own.
    s().players.addPayment(a, 700, QStringLiteral("card"));
    s().players.addBountyWin(a);
    s().players.setBonusChips(a, 5000);
    // Bonus chips are set and not added, so 3000 replaces 5000.
    s().players.setBonusChips(a, 3000);
    s().players.addExtra(a, {SideSaleCategory::Drinks, 2.5});
    s().players.setComment(a, QStringLiteral("стол 2"));
    // An unknown id must change nobody: Анна stays at two rebuys and Борис at none.
    s().players.addRebuy(QStringLiteral("nobody"));

    const Player& p = player(a);
    EXPECT_EQ(p.rebuys, 2);
    EXPECT_EQ(p.addons, 2);
    EXPECT_EQ(p.rebuyEntries.size(), 2u);
    EXPECT_EQ(p.paidAmount, 1100) << "payments add up";
    EXPECT_EQ(p.paymentMethod, "mixed");
    ASSERT_EQ(p.payments.size(), 2u);
    EXPECT_EQ(p.payments[0].amount, 400);
    EXPECT_EQ(p.payments[0].method, "cash");
    EXPECT_EQ(p.payments[1].method, "card");
    EXPECT_EQ(p.bountyWins, 1);
    EXPECT_EQ(p.bonusChips, 3000);
    EXPECT_DOUBLE_EQ(p.extrasTotal(), 2.5);
    EXPECT_EQ(p.comment, "стол 2");
    EXPECT_EQ(player(b).rebuys, 0);

    // Everything comes back after a restart, fractions included.
    Stores& after = restart();
    ASSERT_EQ(after.players.players().size(), 2u);
    EXPECT_EQ(toJson(after.players.players()[0]), toJson(p));

    after.players.removePlayer(after.players.players()[0].id);
    EXPECT_EQ(after.players.players().size(), 1u);
    after.players.resetPlayers();
    EXPECT_TRUE(after.players.players().empty());
}

TEST_F(PlayersTest, ChipsInPlayAndAverageStack) {
    std::vector<Player> players(10);
    players[0].rebuys = 2;
    players[1].rebuys = 1;
    players[2].addons = 2;
    players[3].bonusChips = 5000;
    players[8].isEliminated = true;
    players[9].isEliminated = true;
    ChipCount count = countChips(players, TournamentConfig{});
    // Ten stacks of 15 000, three rebuys and two add-ons at 15 000 each, and 5 000 bonus chips.
    // The two players who are out still count here, as their chips stay on the tables, but the
    // average is over the eight left.
    EXPECT_EQ(count.chipsInPlay, 230000);
    EXPECT_EQ(count.averageStack, 28750);

    // With types: entries bring their own chips, untyped purchases the starting stack.
    std::vector<Player> typed(2);
    typed[0].rebuyEntries = {{"rebuy_big", 500, 20000}};
    // Two rebuys against one entry: the second is untyped and brings 15 000.
    typed[0].rebuys = 2;
    typed[1].isEliminated = true;
    count = countChips(typed, withTypes());
    EXPECT_EQ(count.chipsInPlay, 2 * 15000 + 20000 + 15000);
    EXPECT_EQ(count.averageStack, 65000);

    std::vector<Player> odd(3);
    odd[0].bonusChips = 1;  // 45001 ÷ 2 = 22500.5 rounds up
    odd[2].isEliminated = true;
    EXPECT_EQ(countChips(odd, TournamentConfig{}).averageStack, 22501);

    for (Player& p : players) {
        p.isEliminated = true;
    }
    // With nobody left the average is 0 and not a division by zero.
    EXPECT_EQ(countChips(players, TournamentConfig{}).averageStack, 0);
}

// The stacks the ICM dialog starts from add up to the chips in play, whatever was bought and
// however many are out; the busted chips are shared, the odd ones to the first players.
TEST_F(PlayersTest, EstimatedStacksAddUpToTheChipsInPlay) {
    std::vector<Player> players(5);
    players[0].rebuys = 2;
    players[1].addons = 1;
    players[2].bonusChips = 7;
    players[3].isEliminated = true;
    players[4].isEliminated = true;
    const std::vector<qint64> stacks = estimatedStacks(players, TournamentConfig{});
    // Players who are out get no entry, so positions here follow those still in and need not match
    // the input.
    ASSERT_EQ(stacks.size(), 3u);
    EXPECT_EQ(std::accumulate(stacks.begin(), stacks.end(), qint64{0}),
              countChips(players, TournamentConfig{}).chipsInPlay);
    // The two busted stacks make 30 000, or 10 000 for each of the three left, on top of their own
    // chips.
    EXPECT_EQ(stacks, (std::vector<qint64>{45000 + 10000, 30000 + 10000, 15007 + 10000}));

    std::vector<Player> typed(3);
    typed[0].rebuyEntries = {{"rebuy_big", 500, 20000}};
    typed[0].rebuys = 1;
    typed[1].isEliminated = true;
    typed[1].bonusChips = 1;  // 15 001 busted chips: 7 501 to the first, 7 500 to the second
    const std::vector<qint64> typedStacks = estimatedStacks(typed, withTypes());
    EXPECT_EQ(typedStacks, (std::vector<qint64>{35000 + 7501, 15000 + 7500}));

    for (Player& p : players) {
        p.isEliminated = true;
    }
    // With everyone out there is nobody to share the busted chips among, so the result is empty
    // although chips were bought.
    EXPECT_TRUE(estimatedStacks(players, TournamentConfig{}).empty());
}

}  // namespace
}  // namespace tablemark::test
