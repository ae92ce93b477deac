/*
 * Checks how an evening's inputs become a session record and how that record survives being stored
 * and read. buildSessionRecord() works out each player's cost, winnings and balance and the
 * summary, whose pool figures must agree with computePrizePool(). The smaller tests pin the
 * lookups used on a finished record: points and payout of a place, order of the results, recorded
 * settings and calendar date. The last one covers members and values this program does not know,
 * which must pass through reading and writing unchanged.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <ctime>

#include "engine/prizes/prizepool.h"
#include "records/session/sessionledger.h"
#include "records/session/sessionrecord.h"
#include "support/localzone.h"

namespace tablemark::test {
namespace {

// A placed player who has paid in cash or not at all. The winner is marked eliminated as well,
// like everyone else with a place.
Player player(const char* id, int finish, qint64 paid, int rebuys = 0, int bountyWins = 0) {
    Player p;
    p.id = id;
    p.name = id;
    p.finishPosition = finish;
    p.isEliminated = true;
    // A player who paid nothing gets no payment at all, not a payment of 0.
    if (paid > 0) {
        setPayments(p, {{paid, "cash", std::nullopt}});
    }
    p.rebuys = rebuys;
    p.bountyWins = bountyWins;
    return p;
}

TEST(SessionRecordTest, RatingPointsPerPlace) {
    // Places 5 and 9 mark the ends of one step and 10 begins the last. No place, 0 and a negative
    // place all earn the same 1 point as place 40.
    const std::pair<std::optional<qint64>, qint64> cases[] = {
        {1, 10},           {2, 8}, {3, 6}, {4, 3}, {5, 2}, {9, 2}, {10, 1}, {40, 1},
        {std::nullopt, 1}, {0, 1}, {-2, 1}};
    for (const auto& [place, points] : cases) {
        // The -99 only labels the case without a place in a failure message; no case uses it as a
        // place.
        EXPECT_EQ(ratingPointsForPlace(place), points) << place.value_or(-99);
    }
}

TEST(SessionRecordTest, PlayerRowsAndSummaryFollowTheEvening) {
    SessionInputs in;
    in.config.buyIn = 500;
    in.config.rebuyAmount = 300;
    in.config.bountyEnabled = true;
    in.config.bountyAmount = 50;
    in.config.clubPercent = 10;
    in.config.guarantee = 5000;
    in.config.backgroundImage = "data:image/png;base64,AAAA";
    in.players = {player("winner", 1, 800, 1, 2),  // paid exactly, two knockouts
                  player("second", 2, 0),          // owes, but wins
                  player("third", 3, 200),         // paid less, no prize
                  player("fourth", 4, 500)};
    // Only two places are paid, so third and fourth have winnings of 0.
    in.finalPayouts = {{1, 1400}, {2, 700}};
    in.levels = {Level{}};
    // Beyond the single level row, yet the record keeps the index as given: finalLevelIndex is
    // expected to be 5 below.
    in.currentLevelIndex = 5;
    in.totalElapsedMs = 7'200'000;

    const SessionRecord r = buildSessionRecord(in, 1'750'000'000'000, "session-1");
    ASSERT_EQ(r.players.size(), 4u);
    // The winner owes 500 + 300 for the rebuy = 800, wins 1400 and earns 2 x 50 = 100 for
    // knockouts, a net of 1400 + 100 - 800 = 700. The net goes by what is owed, not by what was
    // paid: the second has paid nothing and still nets 700 - 500 = 200.
    struct Row {
        qint64 owed, won, bounty, net;
        // True only when the payments cover the cost. Winnings above the debt do not make a row
        // paid, as the second player shows.
        bool paid;
    } expected[] = {{800, 1400, 100, 700, true},
                    {500, 700, 0, 200, false},
                    {500, 0, 0, -500, false},
                    {500, 0, 0, -500, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        const SessionPlayer& p = r.players[i];
        EXPECT_EQ(p.totalOwed, expected[i].owed) << i;
        EXPECT_EQ(p.totalWon, expected[i].won) << i;
        EXPECT_EQ(p.bountyEarnings, expected[i].bounty) << i;
        EXPECT_EQ(p.netBalance, expected[i].net) << i;
        EXPECT_EQ(p.isPaid, expected[i].paid) << i;
        // Holds for the paid rows too: building the record gives no time of payment.
        EXPECT_FALSE(p.paidAt.has_value());
    }

    const PrizePool pool = computePrizePool(in.config, in.players, in.payoutStructure);
    EXPECT_EQ(r.summary.totalPlayers, 4);
    EXPECT_EQ(r.summary.totalRebuys, 1);
    EXPECT_EQ(r.summary.grossPool, pool.grossPool);
    // Four buy-ins of 500 and one rebuy of 300. The plain number guards against an error that the
    // record and computePrizePool() might share.
    EXPECT_EQ(r.summary.grossPool, 2300);
    EXPECT_EQ(r.summary.clubFee, pool.clubFee);
    EXPECT_EQ(r.summary.netPool, pool.netPool);
    // Four entries at 50 each; the rebuy adds no bounty.
    EXPECT_EQ(r.summary.bountyPool, 200);
    EXPECT_EQ(r.summary.mainPool, pool.mainPool);
    EXPECT_EQ(r.summary.overlay, pool.overlay);
    // The third owes 500 - 200 = 300. The second's 500 is not counted, because the prize of 700
    // covers it.
    EXPECT_EQ(r.summary.totalUnpaid, 300) << "what the third still owes after paying 200";

    const Json stored = toJson(r);
    EXPECT_FALSE(stored["config"].contains("backgroundImage")) << "records stay small";
    EXPECT_EQ(stored["config"]["buyIn"], 500);
    // A start time that was not given is stored as null, and an empty staff list as an empty
    // array, so both members are present.
    EXPECT_TRUE(stored["startedAt"].is_null());
    EXPECT_TRUE(stored["staffRecords"].is_array() && stored["staffRecords"].empty());
    EXPECT_EQ(stored["players"][0].begin().key(), "id") << "the Player's own fields first";
    EXPECT_EQ(stored["players"][0]["totalOwed"], 800);
    EXPECT_EQ(stored["finalLevelIndex"], 5);

    // The record reads back as it was written.
    EXPECT_EQ(toJson(fromJson<SessionRecord>(stored)), stored);

    // With bounties switched off the winner's two knockouts are still in the input but earn
    // nothing.
    in.config.bountyEnabled = false;
    EXPECT_EQ(buildSessionRecord(in, 0, "s").players[0].bountyEarnings, 0);
}

TEST(SessionRecordTest, ThePayoutOfAPlace) {
    // Place 2 is listed twice: the later entry counts, giving 600 and neither 500 nor the sum of
    // 1100. A place without an entry, or no place, gives 0.
    const std::vector<FinalPayout> payouts{{1, 1000}, {2, 500}, {2, 600}};
    EXPECT_EQ(payoutOfPlace(payouts, 1), 1000);
    EXPECT_EQ(payoutOfPlace(payouts, 2), 600);
    EXPECT_EQ(payoutOfPlace(payouts, 3), 0);
    EXPECT_EQ(payoutOfPlace(payouts, std::nullopt), 0);
}

// The history's detail and the workbook list the results by this one order.
TEST(SessionRecordTest, ResultsGoByPlaceWithTheUnplacedLastInTheirOwnOrder) {
    SessionRecord record;
    // The unplaced x and y stand between the placed rows, so the test sees both that they move to
    // the end and that x stays before y.
    const std::pair<const char*, std::optional<int>> rows[] = {
        {"c", 3}, {"x", std::nullopt}, {"a", 1}, {"y", std::nullopt}, {"b", 2}};
    for (const auto& [id, place] : rows) {
        SessionPlayer row;
        row.player.id = id;
        row.player.finishPosition = place;
        record.players.push_back(row);
    }
    QStringList order;
    for (const SessionPlayer* row : playersByPlace(record)) {
        order << row->player.id;
    }
    EXPECT_EQ(order.join(","), "a,b,c,x,y");
}

// The recorded settings are outside input: whatever is missing or of another type reads as
// nothing, never as a new tournament's defaults and never as an exception.
TEST(SessionRecordTest, TheRecordedConfigIsReadByItsTypes) {
    struct Case {
        const char* config;
        QString name;
        QString currency;
        qint64 buyIn;
        bool bounty;
    };
    // Nothing is converted between types: the text "1500" is no buy-in, the number 1 is not true
    // and the number 5 is no name. A missing or null currency reads as the hryvnia sign, and an
    // array in place of the object reads like an empty one.
    const Case cases[] = {
        {R"({})", "", "₴", 0, false},
        {R"([1, 2])", "", "₴", 0, false},
        {R"({"name": "Пятница", "currency": "€", "buyIn": 1500, "bountyEnabled": true})", "Пятница",
         "€", 1500, true},
        {R"({"name": 5, "currency": null, "buyIn": "1500", "bountyEnabled": 1})", "", "₴", 0,
         false},
    };
    for (const Case& c : cases) {
        SessionRecord record;
        record.config = Json::parse(c.config);
        const TournamentConfig config = recordedConfig(record);
        EXPECT_EQ(config.name, c.name) << c.config;
        EXPECT_EQ(config.currency, c.currency) << c.config;
        EXPECT_EQ(config.buyIn, c.buyIn) << c.config;
        EXPECT_EQ(config.bountyEnabled, c.bounty) << c.config;
        // No case gives this setting, so it must read as 0 in each of them.
        EXPECT_EQ(config.maxRebuys, 0) << c.config;
        // The two short lookups must agree with the full reading of the settings.
        EXPECT_EQ(sessionName(record), c.name);
        EXPECT_EQ(sessionCurrency(record), c.currency);
    }
}

TEST(SessionRecordTest, TheDateIsTheLocalCalendarDay) {
    // Held for the whole test, because text without an offset is read as local time and
    // localDate() turns the moment back into a local day.
    LocalZone kyiv("Europe/Kyiv");
    struct Case {
        const char* local;
        const char* date;
    } cases[] = {
        {"2026-12-15T00:30:00", "2026-12-15"},  // UTC+2: still the 14th in UTC
        {"2026-03-29T00:30:00", "2026-03-29"},  // the night clocks go forward
        {"2026-03-29T23:59:59", "2026-03-29"},
        {"2026-10-25T00:30:00", "2026-10-25"},  // the night clocks go back
    };
    for (const Case& c : cases) {
        const QDateTime local = QDateTime::fromString(c.local, Qt::ISODate);
        EXPECT_EQ(localDate(local.toMSecsSinceEpoch()), c.date) << c.local;
    }
    // Shows that the first case can tell the two apart: 00:30 at UTC+2 is 22:30 on the 14th in
    // UTC, so a date taken from UTC would come out a day early.
    EXPECT_EQ(QDateTime::fromString("2026-12-15T00:30:00", Qt::ISODate).toUTC().date().day(), 14);
}

// A record written by a newer version loses nothing when this one reads and saves it: members
// it does not know are kept at every depth, and a value it cannot read (a staff role it does not
// know) is written back as stored for as long as the field is left as it was read.
TEST(SessionRecordTest, WhatIsNotUnderstoodIsKeptAtEveryDepth) {
    // Every kind of object in the record carries a member the program has no field for. "bar" and
    // "cashier" differ from those: the fields are known and only their values are not.
    const Json stored = Json::parse(R"({
        "id": "s1", "era": 2,
        "levels": [{"id": "l1", "smallBlind": 50, "bigBlind": 100, "colour": "red"}],
        "payoutStructure": {"places": 2, "percentages": [60, 40], "rounding": 10},
        "finalPayouts": [{"place": 1, "amount": 600, "paidBy": "card"}],
        "players": [{"id": "p1", "name": "Anna", "seat": 4,
                     "extras": [{"category": "bar", "amount": 5, "tip": 1}],
                     "payments": [{"amount": 100, "method": "cash", "terminal": "T2"}],
                     "rebuyEntries": [{"rebuyTypeId": "rebuy_x", "price": 1, "chips": 2,
                                       "table": 3}],
                     "totalOwed": 100, "tableName": "A"}],
        "summary": {"totalPlayers": 1, "league": "winter"},
        "staffRecords": [{"staffId": "m1", "name": "Dana", "role": "cashier", "badge": 7}]
    })");
    struct Case {
        // A JSON pointer, in which a number picks an element of an array.
        const char* path;
        Json value;
    };
    const Case kept[] = {
        {"/era", 2},
        {"/levels/0/colour", "red"},
        {"/payoutStructure/rounding", 10},
        {"/finalPayouts/0/paidBy", "card"},
        {"/players/0/seat", 4},
        {"/players/0/tableName", "A"},
        {"/players/0/extras/0/tip", 1},
        {"/players/0/extras/0/category", "bar"},
        {"/players/0/payments/0/terminal", "T2"},
        {"/players/0/rebuyEntries/0/table", 3},
        {"/summary/league", "winter"},
        {"/staffRecords/0/badge", 7},
        {"/staffRecords/0/role", "cashier"},
    };
    SessionRecord read = fieldio::fromJson<SessionRecord>(stored);
    const Json written = fieldio::toJson(read);
    for (const Case& c : kept) {
        // A path that is missing gives null and no exception, so a lost member fails its own
        // comparison and the other paths are still checked.
        EXPECT_EQ(written.value(Json::json_pointer(c.path), Json()), c.value) << c.path;
    }
    // In memory the role is Dealer, while the untouched field was written above as "cashier".
    EXPECT_EQ(read.staffRecords[0].role, StaffRole::Dealer) << "read as the default";
    EXPECT_EQ(read.players[0].player.name, "Anna");
    EXPECT_EQ(read.players[0].player.extras[0].category, SideSaleCategory::Other)
        << "a sale of a kind this version does not name";
    // The sale of 5 is not dropped from the sums; it counts under other.
    EXPECT_DOUBLE_EQ(sideSalesOf(read.players[0].player).other, 5);

    // The role now differs from what was read, so the new value replaces the stored "cashier".
    read.staffRecords[0].role = StaffRole::Manager;
    const Json changed = fieldio::toJson(read);
    EXPECT_EQ(changed.at("staffRecords").at(0).at("role"), "manager")
        << "a value set since is written";
    // Changing one field must not drop the unknown member beside it.
    EXPECT_EQ(changed.at("staffRecords").at(0).at("badge"), 7);
}

}  // namespace
}  // namespace tablemark::test
