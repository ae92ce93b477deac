/*
 * Checks how calendar periods become millisecond spans, and how the records inside a span are
 * added up into money, shift and rating figures. The Club fixture supplies tournaments, staff
 * shifts and registered players; each figures test passes them to compute() with a period and
 * compares the totals with sums worked out by hand. Times are written as local texts, so a test
 * sets its LocalZone before it builds a Club or converts a time.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "reports/period/periodfigures.h"
#include "support/localzone.h"

namespace tablemark::test {
namespace {

// The text has no offset and is read in the zone in force at the time of the call, so the same
// text gives another instant under another LocalZone.
qint64 at(const char* localTime) {
    return QDateTime::fromString(QString::fromLatin1(localTime), Qt::ISODateWithMs)
        .toMSecsSinceEpoch();
}

// Weeks run from Monday to Sunday, and the second argument of week() moves by whole weeks. A span
// includes its last millisecond, which is why its length is end + 1 - start.
TEST(PeriodTest, BoundariesFollowTheLocalCalendar) {
    LocalZone kyiv("Europe/Kyiv");
    struct Case {
        const char* name;
        period::Span span;
        const char* start;
        const char* end;
    } cases[] = {
        {"a Sunday belongs to the week begun six days before", period::week(QDate(2026, 3, 15), 0),
         "2026-03-09T00:00:00.000", "2026-03-15T23:59:59.999"},
        {"a week back", period::week(QDate(2026, 3, 11), -1), "2026-03-02T00:00:00.000",
         "2026-03-08T23:59:59.999"},
        {"a month", period::month(2026, 2), "2026-02-01T00:00:00.000", "2026-02-28T23:59:59.999"},
        {"both custom dates", period::custom(QDate(2026, 1, 5), QDate(2026, 1, 7), 0),
         "2026-01-05T00:00:00.000", "2026-01-07T23:59:59.999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.start, at(c.start)) << c.name;
        EXPECT_EQ(c.span.end, at(c.end)) << c.name;
    }
    // The week the clocks go forward has 167 hours, the one they go back 169.
    const auto hours = [](const period::Span& s) { return (s.end + 1 - s.start) / 3'600'000; };
    EXPECT_EQ(hours(period::week(QDate(2026, 3, 29), 0)), 167);
    EXPECT_EQ(hours(period::week(QDate(2026, 10, 25), 0)), 169);

    const period::Span march = period::month(2026, 3);
    EXPECT_TRUE(march.contains(at("2026-03-31T23:59:59.999")));
    EXPECT_FALSE(march.contains(at("2026-04-01T00:00:00.000")));
    // The span runs from 7 January to the end of 5 January. Noon on the 6th lies before its start
    // and after its end, so it holds nothing; the dates are not swapped.
    const period::Span backwards = period::custom(QDate(2026, 1, 7), QDate(2026, 1, 5), 0);
    EXPECT_FALSE(backwards.contains(at("2026-01-06T12:00:00.000"))) << "a start after the end";
    // With a date missing, the span runs from 0 to the third argument; with both dates given, the
    // start and end come from the dates alone.
    const period::Span oneDate = period::custom(QDate(2026, 1, 7), std::nullopt, 5000);
    EXPECT_EQ(oneDate.start, 0) << "one date alone is all time";
    EXPECT_EQ(oneDate.end, 5000);
}

// Five finished tournaments: bounties, side sales, card and cash, an unpaid player, staff.
struct Club {
    std::vector<SessionRecord> sessions;
    StaffDatabase staff;
    PlayerDatabase players;

    // Every game has four buy-ins of 1000, a 10 percent fee and prizes of 2000 and 1000, so the
    // totals are multiples of one game except where a branch on n makes it differ.
    Club() {
        players.dbPlayers = {DbPlayer{}, DbPlayer{}};
        players.dbPlayers[0].id = "anna";
        players.dbPlayers[0].name = "Anna";
        players.dbPlayers[1].id = "boris";
        players.dbPlayers[1].name = "Boris";
        for (int n = 0; n < 5; ++n) {
            SessionInputs in;
            in.config.buyIn = 1000;
            in.config.clubPercent = 10;
            // Game 0 is the newest, and its currency differs from the rest so that the test can
            // tell which record the period's currency comes from.
            in.config.currency = n == 0 ? "€" : "₴";
            in.config.bountyEnabled = n == 1;
            in.config.bountyAmount = 200;
            for (int p = 0; p < 4; ++p) {
                Player player;
                player.id = QStringLiteral("p%1").arg(p);
                player.isEliminated = true;
                player.finishPosition = p + 1;
                // First place pays in cash and second by card, 1000 each. The other two get no
                // payment, which leaves 2000 unpaid in each game.
                if (p < 2) {
                    setPayments(player, {{1000, p == 0 ? "cash" : "card", std::nullopt}});
                }
                in.players.push_back(player);
            }
            in.players[0].dbPlayerId = QString("anna");
            in.players[1].dbPlayerId = QString("boris");
            // This id is not among the registered players, so the third place must not appear in
            // the rating. The fourth player has no link at all.
            in.players[2].dbPlayerId = QString("gone");
            in.players[0].extras = {{SideSaleCategory::Drinks, 100},
                                    {SideSaleCategory::Hookah, 250}};
            // Set in all five games, though bounties are enabled only in game 1. The expected 3 ×
            // 200 = 600 shows that wins are not paid where bounties are off.
            in.players[1].bountyWins = 3;
            in.finalPayouts = {{1, 2000}, {2, 1000}};
            if (n == 2) {
                // This pay belongs to the game's own record and enters its ledger. The shifts
                // added below are totalled separately and leave the ledger's profit alone.
                StaffRecord dealer;
                dealer.earnings = 600;
                in.staffRecords = {dealer};
            }
            // Newest first: the 5th, 4th, ... of March at noon.
            sessions.push_back(buildSessionRecord(
                in, at(QStringLiteral("2026-03-0%1T12:00:00.000").arg(5 - n).toLatin1()),
                QStringLiteral("s%1").arg(n)));
        }
        StaffMember dina;
        dina.id = "dina";
        dina.name = "Dina";
        staff.staff = {dina};
        // A null end leaves endedAt unset, which is an open shift.
        const auto shift = [&](const char* member, const char* start, const char* end,
                               double earnings) {
            Shift s;
            s.staffId = member;
            s.startedAt = at(start);
            if (end) {
                s.endedAt = at(end);
            }
            s.earnings = earnings;
            staff.shifts.push_back(s);
        };
        // For March, the first two count: 6 h for 900 and 1.5 h for 150, together 7.5 h and 1050.
        // The third is still open, and the last ended in February.
        shift("dina", "2026-02-28T20:00:00.000", "2026-03-01T02:00:00.000", 900);
        shift("gone", "2026-03-02T20:00:00.000", "2026-03-02T21:30:00.000", 150);
        shift("dina", "2026-03-03T20:00:00.000", nullptr, 0);
        shift("dina", "2026-02-10T20:00:00.000", "2026-02-10T22:00:00.000", 300);
    }
};

TEST(PeriodFiguresTest, TheMoneyOfAMonth) {
    LocalZone kyiv("Europe/Kyiv");
    const Club club;
    const auto f =
        periodfigures::compute(club.sessions, club.staff, club.players, period::month(2026, 3));
    ASSERT_EQ(f.records.size(), 5u);
    EXPECT_EQ(f.currency, "€") << "the newest record's";
    EXPECT_EQ(f.grossPool, 20000);
    EXPECT_EQ(f.clubFee, 2000);
    EXPECT_EQ(f.prizesPaid, 15000);
    EXPECT_EQ(f.players, 20);
    EXPECT_EQ(f.ledger.cashIn, 5000);
    EXPECT_EQ(f.ledger.cardIn, 5000);
    EXPECT_EQ(f.ledger.unpaid, 10000) << "third and fourth place paid nothing and won nothing";
    EXPECT_EQ(f.ledger.sideSales.drinks, 500);
    EXPECT_EQ(f.ledger.sideSales.hookah, 1250);
    EXPECT_EQ(f.ledger.sideSales.total(), 1750);
    EXPECT_EQ(f.ledger.staffPay, 600);
    EXPECT_EQ(f.ledger.bountiesPaid, 600) << "three knockouts of 200 in the bounty game";
    // Each game's profit by its own ledger, added up: 1 350 in a plain game (fee 400, the 600
    // the prizes left of the pool, sales 350), 750 in the bounty game (fee 400, 200 bounty money
    // nobody won, less the 200 the prizes paid above its main pool, sales 350), staff 600.
    EXPECT_EQ(f.ledger.profit, 4 * 1350 + 750 - 600);
    EXPECT_EQ(f.ledger.profit, 20000 - 15000 - 600 + 1750 - 600);
    double sum = 0;
    // The records are held as pointers, so what they point to must outlive the figures.
    for (const SessionRecord* r : f.records) {
        sum += ledgerOf(*r).profit;
    }
    EXPECT_EQ(f.ledger.profit, sum) << "the period's profit is its games' profits";

    // Shifts count by their end: the one begun in February counts in March; the open one never.
    EXPECT_EQ(f.shifts, 2);
    EXPECT_EQ(f.shiftHours, 7.5);
    EXPECT_EQ(f.shiftPay, 1050);
    ASSERT_EQ(f.staff.size(), 2u);
    EXPECT_EQ(f.staff[0].name, "Dina");
    EXPECT_EQ(f.staff[1].name, "?") << "a member no longer on the list";

    // Points per place for the regulars; a link to nobody is left out.
    ASSERT_EQ(f.rating.size(), 2u);
    // Five first places at 10 points and five second places at 8 give 50 and 40.
    EXPECT_EQ(f.rating[0].name, "Anna");
    EXPECT_EQ(f.rating[0].points, 50);
    EXPECT_EQ(f.rating[0].games, 5);
    EXPECT_EQ(f.rating[1].points, 40);
}

// The cash nights of the period are counted beside the tournaments: what came in and went out,
// and their take (time charge and rake) added to the period's profit item by item; a night ended
// in another month is not.
TEST(PeriodFiguresTest, TheCashNightsTakeIsPartOfTheProfit) {
    LocalZone kyiv("Europe/Kyiv");
    const Club club;
    // Each night has 1200 coming in over cash and card, 1080 going out and three sittings. The
    // take is the time charge plus the rake, so the two nights that count bring 120 each.
    const auto cashNight = [](const char* id, const char* ended, qint64 timeCharge, qint64 rake) {
        CashSessionRecord r;
        r.id = id;
        r.finishedAt = at(ended);
        r.players.resize(3);
        r.drawer = {900, 300, 1080, timeCharge, rake, timeCharge + rake, 0, {}};
        return r;
    };
    // The third night ends three hours into April. If it were counted, its 500 would show in the
    // time charge and the take.
    const std::vector<CashSessionRecord> nights{cashNight("c1", "2026-03-20T03:00:00.000", 70, 50),
                                                cashNight("c2", "2026-03-27T03:00:00.000", 0, 120),
                                                cashNight("c3", "2026-04-01T03:00:00.000", 500, 0)};
    // The same period without cash nights gives the baseline. The tournament ledger must match it
    // exactly, and only profit() adds the 240 on top.
    const auto tournaments =
        periodfigures::compute(club.sessions, club.staff, club.players, period::month(2026, 3));
    const auto f = periodfigures::compute(club.sessions, club.staff, club.players,
                                          period::month(2026, 3), nights);
    ASSERT_EQ(f.cashRecords.size(), 2u);
    EXPECT_EQ(f.cash.nights, 2);
    EXPECT_EQ(f.cash.sittings, 6);
    EXPECT_EQ(f.cash.cashIn + f.cash.cardIn, 2400);
    EXPECT_EQ(f.cash.cashOut, 2160);
    EXPECT_EQ(f.cash.timeCharge, 70);
    EXPECT_EQ(f.cash.rake, 170);
    EXPECT_EQ(f.cash.take, 240);
    EXPECT_EQ(f.ledger.profit, tournaments.ledger.profit) << "the tournaments' ledger unchanged";
    EXPECT_EQ(f.profit(), tournaments.ledger.profit + 240);
}

TEST(PeriodFiguresTest, WithoutBountiesTheProfitIsPoolLessPrizesAndStaffWithTheSales) {
    LocalZone kyiv("Europe/Kyiv");
    Club club;
    // Sessions are stored in the order of n, so index 1 is game 1. With it gone no bounty money is
    // left, and four games give 16000 - 12000 + 1400 - 600 = 4800, the same as 4 × 1350 - 600.
    club.sessions.erase(club.sessions.begin() + 1);  // the bounty game
    const auto f = periodfigures::compute(club.sessions, club.staff, club.players,
                                          period::allTime(at("2027-01-01T00:00:00.000")));
    EXPECT_EQ(f.ledger.bountiesPaid, 0);
    EXPECT_EQ(f.ledger.profit,
              f.grossPool - f.prizesPaid + f.ledger.sideSales.total() - f.ledger.staffPay);

    // February has no games, so the currency falls back to a default. The one shift is that of the
    // 10th; the one begun on the 28th ended in March.
    const auto empty =
        periodfigures::compute(club.sessions, club.staff, club.players, period::month(2026, 2));
    EXPECT_TRUE(empty.records.empty());
    EXPECT_EQ(empty.currency, "₴");
    EXPECT_EQ(empty.shifts, 1) << "shifts are counted even without games";
}

}  // namespace
}  // namespace tablemark::test
