#include <gtest/gtest.h>

#include "records/session/sessionledger.h"

namespace tablemark::test {
namespace {

Player entry(const char* id, std::optional<int> place, std::vector<Payment> payments = {}) {
    Player p;
    p.id = id;
    p.name = id;
    p.finishPosition = place;
    p.isEliminated = place.has_value();  // the finish places everyone, the winner too
    setPayments(p, std::move(payments));
    return p;
}

// Six entries at 1 000 + a 100 bounty, 10 % club fee, a 6 000 guarantee, side sales and a
// dealer: paid in cash, by card, in both, in part, and not at all.
SessionInputs evening() {
    SessionInputs in;
    in.config.buyIn = 1000;
    in.config.addonAmount = 1000;
    in.config.clubPercent = 10;
    in.config.bountyEnabled = true;
    in.config.bountyAmount = 100;
    in.config.guarantee = 6000;
    in.players = {
        entry("cash", 1, {{1000, "cash", 1}}),
        entry("card", 2, {{1000, "card", 1}}),
        entry("both", 3, {{1000, "cash", 1}, {1000, "card", 2}}),  // with an add-on
        entry("part", 4, {{1000, "cash", 1}}),                     // owes the add-on
        entry("owes", 5),                                          // nothing paid, no prize
        entry("winsBack", std::nullopt),                           // unpaid, one knockout
    };
    in.players[2].addons = 1;
    in.players[3].addons = 1;
    in.players[0].bountyWins = 3;
    in.players[5].bountyWins = 1;
    in.players[1].extras = {{SideSaleCategory::Drinks, 120.5}};
    in.payoutStructure = {3, {50, 30, 20}};
    StaffRecord dealer;
    dealer.earnings = 800;
    in.staffRecords = {dealer};
    return in;
}

TEST(SessionLedgerTest, TheEveningsMoneyItemByItem) {
    SessionInputs in = evening();
    // Pool: 8 000 gross, 800 fee, 7 200 net, 600 bounties, 6 600 main: the guarantee is met.
    in.finalPayouts = {{1, 3300}, {2, 1980}, {3, 1320}};
    const SessionLedger l = ledgerOf(buildSessionRecord(in, 1'750'000'000'000, "s"));
    EXPECT_EQ(l.owed, 8000);
    EXPECT_EQ(l.cashIn, 3000) << "each payment by its own method";
    EXPECT_EQ(l.cardIn, 2000);
    EXPECT_EQ(l.otherIn, 0);
    EXPECT_EQ(l.keptFromWinnings, 100) << "the knockout covers part of an unpaid buy-in";
    EXPECT_EQ(l.unpaid, 1000 + 1000 + 900) << "the add-on, the buy-in, the rest after the knockout";
    EXPECT_EQ(l.owed, l.collected() + l.keptFromWinnings + l.unpaid);
    EXPECT_EQ(l.prizesPaid, 6600);
    EXPECT_EQ(l.bountiesPaid, 400);
    EXPECT_EQ(l.clubFee, 800);
    EXPECT_EQ(l.unclaimedBounties, 200) << "six set aside, four won";
    EXPECT_EQ(l.overlay, 0);
    EXPECT_EQ(l.prizeRemainder, 0);
    EXPECT_DOUBLE_EQ(l.sideSales.total(), 120.5);
    EXPECT_DOUBLE_EQ(l.staffPay, 800);
    EXPECT_DOUBLE_EQ(l.profit, 800 + 200 + 120.5 - 800);
    EXPECT_DOUBLE_EQ(l.profit,
                     l.owed - l.prizesPaid - l.bountiesPaid + l.sideSales.total() - l.staffPay)
        << "what the club kept of what the entries cost";
}

// Every side sale counts once, by what was sold: a category this version does not name is still
// money the club took, in the total and the profit alike.
TEST(SessionLedgerTest, SideSalesByCategoryAddUpToWhatTheProfitCounts) {
    SessionInputs in = evening();
    in.players[0].extras = {{SideSaleCategory::Food, 30}, {SideSaleCategory::Other, 10}};
    in.players[1].extras = {{SideSaleCategory::Drinks, 120.5},
                            {SideSaleCategory::Hookah, 200},
                            {SideSaleCategory::Drinks, 4.5}};
    const SessionLedger l = ledgerOf(buildSessionRecord(in, 1'750'000'000'000, "s"));
    EXPECT_DOUBLE_EQ(l.sideSales.drinks, 125);
    EXPECT_DOUBLE_EQ(l.sideSales.food, 30);
    EXPECT_DOUBLE_EQ(l.sideSales.hookah, 200);
    EXPECT_DOUBLE_EQ(l.sideSales.other, 10);
    EXPECT_DOUBLE_EQ(l.sideSales.total(), 365);
    SessionLedger twice = l;
    twice += l;
    EXPECT_DOUBLE_EQ(twice.sideSales.other, 20);
    EXPECT_DOUBLE_EQ(twice.profit, 2 * l.profit);
}

// A guarantee above the main pool: the suggested payouts reach it and the club pays the
// overlay; a winner given their own bounty back takes it from the club's share.
TEST(SessionLedgerTest, TheOverlayAndTheWinnersOwnBountyComeOutOfTheProfit) {
    SessionInputs in = evening();
    in.config.guarantee = 9000;
    in.config.winnerKeepsOwnBounty = true;
    in.finalPayouts = {{1, 4500}, {2, 2700}, {3, 1800}};
    const SessionRecord r = buildSessionRecord(in, 1'750'000'000'000, "s");
    EXPECT_EQ(r.summary.overlay, 9000 - 6600);
    EXPECT_EQ(r.players[0].bountyEarnings, 400) << "three knockouts and the winner's own";
    const SessionLedger l = ledgerOf(r);
    EXPECT_EQ(l.overlay, 2400);
    EXPECT_EQ(l.unclaimedBounties, 100);
    EXPECT_DOUBLE_EQ(l.profit, 800 + 100 - 2400 + 120.5 - 800);
}

// Older records kept one method per row and sometimes no amount; the history's "paid" and
// "not paid" marks keep the payments and the unpaid total in step with the ledger.
TEST(SessionLedgerTest, OlderRowsAndTheHistorysMarks) {
    SessionRecord r = buildSessionRecord(evening(), 1'750'000'000'000, "s");
    SessionPlayer& owes = r.players[4];
    owes.player.paymentMethod = QStringLiteral("card");  // settled by an older version
    owes.isPaid = true;
    const SessionLedger l = ledgerOf(r);
    EXPECT_EQ(l.cardIn, 3000) << "an older settled row counts its cost by its method";
    EXPECT_EQ(l.unpaid, 1000 + 900);
    EXPECT_EQ(unpaidTotal(r.players), l.unpaid);
}

TEST(SessionLedgerTest, TheLevelIsTheClocksBlindLevel) {
    SessionRecord r;
    Level blind;
    Level pause;
    pause.type = LevelType::Break;
    Level close;
    close.type = LevelType::RegistrationClose;
    r.levels = {blind, blind, pause, blind, close, blind};
    const std::pair<qint64, int> cases[] = {{0, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {99, 4}};
    for (const auto& [index, shown] : cases) {
        r.finalLevelIndex = index;
        EXPECT_EQ(finalBlindLevel(r), shown) << index;
    }
    r.levels.clear();
    r.finalLevelIndex = 6;
    EXPECT_EQ(finalBlindLevel(r), 7) << "without the rows, the row number";
}

}  // namespace
}  // namespace tablemark::test
