/*
 * Checks planFinish as a calculation: inputs, a moment and an id source go in, and one plan comes
 * out with the session, the game records, the player ids and the closed shifts. The tests build
 * the same small evening with finishingEvening, change the part in question, plan it at kNow and
 * look the results up by id. The expected sums are worked out by hand from four players at 1000,
 * so changing that evening shifts the numbers in several tests at once.
 */
#include <gtest/gtest.h>

#include "engine/idgenerator.h"
#include "engine/prizes/prizepool.h"
#include "records/finishing/finishplan.h"

namespace tablemark::test {
namespace {

// Times are in milliseconds. The moment is handed to planFinish as an argument, so expected times
// compare exactly whatever the real clock says.
constexpr qint64 kNow = 1'750'000'000'000;
constexpr qint64 kHour = 3'600'000;

// Without a dbId the player is not linked to the database, which is why boris and dora get no game
// record.
Player entry(const char* id, std::optional<QString> dbId = std::nullopt) {
    Player p;
    p.id = id;
    p.name = id;
    p.dbPlayerId = std::move(dbId);
    return p;
}
// Takes the player by value so that it can wrap entry(). Going out an hour before kNow lets a test
// tell a kept elimination time from one set at finishing.
Player out(Player p, int place) {
    p.isEliminated = true;
    p.finishPosition = place;
    p.eliminatedAt = kNow - kHour;
    return p;
}

// A small evening: buy-in 1000, four players, the last two out, payouts 50/30/20.
FinishInputs finishingEvening() {
    FinishInputs in;
    in.config.name = "Friday";
    in.config.buyIn = 1000;
    in.players = {entry("anna", "db-anna"), entry("boris"), out(entry("carl", "db-carl"), 3),
                  out(entry("dora"), 4)};
    in.assignment = {{"anna", 1}, {"boris", 2}};
    in.levels = {Level{}};
    // Index 5 lies beyond the single level above; the plan is expected to hand it on unchanged as
    // finalLevelIndex, not cut to the list.
    in.clock.currentLevelIndex = 5;
    in.clock.totalElapsedMs = 2 * kHour;
    return in;
}

// Returns a reference into the plan, so the plan must outlive it. An unknown id throws, which
// fails the test, since there is no row to refer to.
const SessionPlayer& row(const FinishPlan& plan, const char* id) {
    for (const SessionPlayer& r : plan.session.players) {
        if (r.player.id == id) {
            return r;
        }
    }
    throw std::runtime_error("no such row");
}
const GameRecord* game(const FinishPlan& plan, const char* dbId) {
    for (const LinkedGame& g : plan.games) {
        if (g.dbPlayerId == dbId) {
            return &g.record;
        }
    }
    return nullptr;
}

// Anna and boris take places 1 and 2 from the assignment, while carl and dora keep 3 and 4. The
// balance is the win less the buy-in: anna 2000 - 1000 = 1000, dora 0 - 1000 = -1000.
TEST(FinishPlanTest, PlacesPayoutsAndGameRecords) {
    SequenceIdGenerator ids;
    const FinishInputs in = finishingEvening();
    const FinishPlan plan = planFinish(in, kNow, ids);

    // Payouts not finalised: the amounts the pool computes now (4000 split 50/30/20).
    EXPECT_EQ(plan.session.finalPayouts,
              (std::vector<FinalPayout>{{1, 2000}, {2, 1200}, {3, 800}}));
    struct Expect {
        const char* id;
        int place;
        qint64 won;
    } rows[] = {{"anna", 1, 2000}, {"boris", 2, 1200}, {"carl", 3, 800}, {"dora", 4, 0}};
    for (const Expect& e : rows) {
        const SessionPlayer& r = row(plan, e.id);
        EXPECT_TRUE(r.player.isEliminated) << e.id;
        EXPECT_EQ(r.player.finishPosition, e.place) << e.id;
        EXPECT_EQ(r.totalWon, e.won) << e.id;
        EXPECT_EQ(r.netBalance, e.won - 1000) << e.id;
    }
    EXPECT_EQ(row(plan, "anna").player.eliminatedAt, kNow) << "those still in go out at finishing";
    EXPECT_EQ(row(plan, "carl").player.eliminatedAt, kNow - kHour);

    // Only linked players get a game record, in list order.
    ASSERT_EQ(plan.games.size(), 2u);
    EXPECT_EQ(plan.games[0].dbPlayerId, "db-anna");
    const GameRecord& anna = *game(plan, "db-anna");
    EXPECT_EQ(anna.tournamentName, "Friday");
    EXPECT_EQ(anna.date, kNow);
    EXPECT_EQ(anna.placement, 1);
    EXPECT_EQ(anna.totalPlayers, 4);
    EXPECT_EQ(anna.prize, 2000);
    EXPECT_EQ(anna.netResult, 1000);
    EXPECT_EQ(anna.ratingPoints, 10);
    EXPECT_EQ(game(plan, "db-carl")->ratingPoints, 6);
    EXPECT_NE(anna.id, game(plan, "db-carl")->id) << "every record has its own id";
    EXPECT_EQ(plan.playerIds, (std::vector<QString>{"anna", "boris", "carl", "dora"}));
    EXPECT_EQ(plan.session.finishedAt, kNow);
    EXPECT_EQ(plan.session.finalLevelIndex, 5);
    EXPECT_EQ(plan.session.totalDurationMs, 2 * kHour);
    EXPECT_TRUE(plan.session.staffRecords.empty()) << "no open shift";
    EXPECT_TRUE(plan.closedShifts.empty());
}

// The finalised amounts replace the computed ones and spend the 4000 on two places, so carl's 3rd
// wins nothing. His two knockouts at 50 make 100 and bring his session balance to -900, while his
// game record stays at minus what he spent.
TEST(FinishPlanTest, FinalisedPayoutsBountiesAndAPlaceWithoutAPrize) {
    SequenceIdGenerator ids;
    FinishInputs in = finishingEvening();
    in.finalization.isFinalized = true;
    in.finalization.finalPayouts = {{1, 2500}, {2, 1500}};
    in.config.bountyEnabled = true;
    in.config.bountyAmount = 50;
    in.players[2].bountyWins = 2;
    const FinishPlan plan = planFinish(in, kNow, ids);

    EXPECT_EQ(plan.session.finalPayouts, in.finalization.finalPayouts);
    const SessionPlayer& carl = row(plan, "carl");
    EXPECT_EQ(carl.totalWon, 0) << "3rd has no payout";
    EXPECT_EQ(carl.bountyEarnings, 100);
    EXPECT_EQ(carl.netBalance, 100 - 1000) << "the knockouts count in the balance";
    const GameRecord& carlGame = *game(plan, "db-carl");
    EXPECT_EQ(carlGame.prize, 0) << "knockouts are no prize in the database";
    EXPECT_EQ(carlGame.netResult, -carlGame.totalSpent);
    EXPECT_EQ(carlGame.totalSpent, carl.totalOwed);
}

// The two left made a deal on 3200 (first and second prize) with 200 kept for the play-on: each
// is paid the amount agreed, the play-on's winner the save on top, whatever place they finish;
// the record keeps the deal and reads back the same.
TEST(FinishPlanTest, ADealPaysItsAmountsInsteadOfThePlaces) {
    SequenceIdGenerator ids;
    FinishInputs in = finishingEvening();
    in.finalization.isFinalized = true;
    in.finalization.finalPayouts = {{1, 2000}, {2, 1200}, {3, 800}};
    Deal deal;
    deal.method = DealMethod::Custom;
    // The save is part of the 3200, not an extra: 1300 + 1700 + 200. The deal shifts money between
    // first and second and leaves carl's 800 alone.
    deal.save = 200;
    deal.shares = {{"anna", "anna", 4000, 1300}, {"boris", "boris", 8000, 1700}};
    in.finalization.deal = deal;
    const FinishPlan plan = planFinish(in, kNow, ids);

    struct Expect {
        const char* id;
        qint64 won;
    } rows[] = {{"anna", 1300 + 200}, {"boris", 1700}, {"carl", 800}, {"dora", 0}};
    for (const Expect& e : rows) {
        EXPECT_EQ(row(plan, e.id).totalWon, e.won) << e.id;
        EXPECT_EQ(row(plan, e.id).netBalance, e.won - 1000) << e.id;
    }
    EXPECT_EQ(plan.session.deal, deal);
    EXPECT_EQ(game(plan, "db-anna")->prize, 1500) << "the player database has the deal's amount";
    EXPECT_EQ(game(plan, "db-carl")->prize, 800);

    // Goes through JSON and back, so placeSharesOf has to work the shares out from the stored
    // record; anna's 1300 plus the 200 save must come out as 1500 again.
    const Json stored = fieldio::toJson(plan.session);
    const SessionRecord back = fieldio::fromJson<SessionRecord>(stored);
    EXPECT_EQ(back.deal, deal);
    EXPECT_EQ(placeSharesOf(back).value("anna").prize, 1500);
    EXPECT_EQ(placeSharesOf(back).value("boris").prize, 1700);

    // The deal went to second place's winner: the save follows the play-on, not the amounts.
    in.assignment = {{"anna", 2}, {"boris", 1}};
    const FinishPlan swapped = planFinish(in, kNow, ids);
    EXPECT_EQ(row(swapped, "anna").totalWon, 1300);
    EXPECT_EQ(row(swapped, "boris").totalWon, 1700 + 200);

    // A record made before deals reads as having none.
    Json older = stored;
    older.erase("deal");
    EXPECT_FALSE(fieldio::fromJson<SessionRecord>(older).deal.has_value());
}

TEST(FinishPlanTest, OpenShiftsCloseAtTheFinishingMoment) {
    SequenceIdGenerator ids;
    FinishInputs in = finishingEvening();
    const auto member = [](const char* id, PaymentType type, double rate) {
        StaffMember m;
        m.id = id;
        m.name = id;
        m.paymentType = type;
        m.rate = rate;
        return m;
    };
    // The start is counted back from kNow, so length is how long an open shift has run by the
    // finish. No endedAt means the shift is still open.
    const auto shift = [](const char* id, const char* staffId, PaymentType type, qint64 length,
                          std::optional<qint64> endedAt = std::nullopt) {
        Shift s;
        s.id = id;
        s.staffId = staffId;
        s.paymentType = type;
        s.startedAt = kNow - length;
        s.endedAt = endedAt;
        return s;
    };
    in.staff.staff = {member("hourly", PaymentType::Hourly, 100),
                      member("daily", PaymentType::Daily, 1500)};
    in.staff.shifts = {shift("s1", "hourly", PaymentType::Hourly, 2 * kHour + 15 * 60'000),
                       shift("s2", "daily", PaymentType::Daily, 9 * 60'000),
                       shift("s3", "gone", PaymentType::Hourly, kHour),
                       shift("s4", "hourly", PaymentType::Hourly, kHour, kNow - 1)};
    const FinishPlan plan = planFinish(in, kNow, ids);

    // Hours are rounded to one decimal, but earnings come from the exact time: s1 ran 2 h 15 min,
    // so 2.25 * 100 = 225, where 2.3 would give 230. A daily rate is paid in full even for 9
    // minutes. A removed member's shift is still recorded, with no earnings.
    struct Expect {
        const char* shiftId;
        const char* name;
        double hours;
        double earnings;
    } rows[] = {{"s1", "hourly", 2.3, 225},  // 2.25 h, halves up
                {"s2", "daily", 0.2, 1500},  // 9 minutes are 0.15 h
                {"s3", "?", 1.0, 0}};        // the member was removed
    // Asserted first because the loop indexes both lists by position, which also fixes the order:
    // records follow the order of the shifts.
    ASSERT_EQ(plan.session.staffRecords.size(), std::size(rows)) << "the closed shift stays out";
    ASSERT_EQ(plan.closedShifts.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const StaffRecord& r = plan.session.staffRecords[i];
        EXPECT_EQ(r.shiftId, rows[i].shiftId);
        EXPECT_EQ(r.name, rows[i].name) << rows[i].shiftId;
        EXPECT_DOUBLE_EQ(r.hours, rows[i].hours) << rows[i].shiftId;
        EXPECT_DOUBLE_EQ(r.earnings, rows[i].earnings) << rows[i].shiftId;
        EXPECT_EQ(r.endedAt, kNow);
        EXPECT_EQ(plan.closedShifts[i].endedAt, kNow);
    }
}

// With nobody left to place, the stored places and elimination times must pass through as they
// are. The clock still says level 5 while the level list is empty, so planning has to cope with an
// index that has no level behind it.
TEST(FinishPlanTest, EverybodyOutKeepsTheirPlacesAndAnEmptyStructureIsNoObstacle) {
    SequenceIdGenerator ids;
    FinishInputs in = finishingEvening();
    in.players = {out(entry("a"), 1), out(entry("b"), 2)};
    in.assignment = {};
    in.levels = {};
    const FinishPlan plan = planFinish(in, kNow, ids);
    EXPECT_EQ(row(plan, "a").player.finishPosition, 1);
    EXPECT_EQ(row(plan, "b").player.finishPosition, 2);
    EXPECT_EQ(row(plan, "a").player.eliminatedAt, kNow - kHour);
    EXPECT_TRUE(plan.session.levels.empty());
}

}  // namespace
}  // namespace tablemark::test
