/*
 * Plays cash-game nights through the floor's actions and checks the drawer, the waiting list, undo
 * and redo, refusals and the split from the tournament. A test fills ActionArgs, act() passes them
 * to the floor, and the outcome says whether the action was done or which refusal key applies;
 * results are then read from the cash state. The clock moves by hand, so time charges are exact.
 * Cash actions need cash mode, which SetUp switches on first, and tests that loop over independent
 * nights call SetUp again for a fresh start.
 */
#include <functional>

#include "engine/cash/cashmoney.h"
#include "engine/floor/journalwords.h"
#include "engine/text/stringtable.h"
#include "support/storefixture.h"

namespace tablemark::test {
namespace {

// In milliseconds, the unit the manual clock counts in.
constexpr qint64 kCashMinute = 60'000;

class CashNightTest : public StoreTest {
protected:
    // Also called by hand inside loops. The clock returns to the same fixed moment, so a case does
    // not depend on how far the one before it moved time.
    void SetUp() override {
        time.set(1'760'000'000'000);
        ActionArgs mode;
        mode.mode = GameMode::Cash;
        ASSERT_TRUE(act(FloorAction::SwitchMode, mode).done);
    }
    // Leaves the outcome unchecked, so the same call serves both for actions that must succeed and
    // for those that must be refused.
    FloorOutcome act(FloorAction action, const ActionArgs& args = {}) {
        return s().floor.perform(action, args);
    }
    void open(int number, const char* game, const char* stakes, int seats = 9) {
        ActionArgs a;
        a.table = number;
        a.game = QString::fromUtf8(game);
        a.stakes = QString::fromUtf8(stakes);
        a.seats = seats;
        // A failed ASSERT leaves this helper, not the calling test, which would go on without the
        // table.
        ASSERT_TRUE(act(FloorAction::OpenCashTable, a).done) << s().notices.text().toStdString();
    }
    // Seats a newcomer at the table with a first buy-in; the sitting's id.
    QString seat(const char* name, int table, qint64 amount,
                 PaymentMethod method = PaymentMethod::Cash) {
        ActionArgs a;
        a.name = QString::fromUtf8(name);
        a.table = table;
        // Amounts travel as doubles, which lets a test pass a fraction such as 12.5 and see it
        // refused; the helper itself takes whole amounts.
        a.amount = static_cast<double>(amount);
        a.method = method;
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(act(FloorAction::SeatCashPlayer, a).done) << s().notices.text().toStdString();
        // The new sitting is the last in the list. This holds only when the action was done; after
        // a refusal the last entry would be somebody else's, or there would be none.
        return s().cash.state().players.back().id;
    }
    FloorOutcome money(FloorAction action, const QString& id, double amount,
                       PaymentMethod method = PaymentMethod::Cash) {
        ActionArgs a;
        a.playerId = id;
        a.amount = amount;
        a.method = method;
        return act(action, a);
    }
    QString wait(const char* name, const char* game, const char* stakes) {
        ActionArgs a;
        a.name = QString::fromUtf8(name);
        a.game = QString::fromUtf8(game);
        a.stakes = QString::fromUtf8(stakes);
        EXPECT_TRUE(act(FloorAction::AddToWaitingList, a).done) << s().notices.text().toStdString();
        return s().cash.state().waiting.back().id;
    }
    // The hourly rate is part of the tournament store's configuration and is set there directly,
    // not through a floor action.
    void setRate(qint64 perHour) {
        s().tournament.updateCashConfig([&](CashConfig& c) { c.timeChargePerHour = perHour; });
    }
    // Worked out afresh from the state and the present moment, so advancing the clock alone
    // changes the charge of players still seated.
    CashDrawer drawer() { return cashDrawer(s().cash.state(), time.now()); }
    // The id must belong to a known sitting, as the result is dereferenced unchecked. A player who
    // has cashed out can still be looked up.
    const CashPlayer& sitting(const QString& id) { return *s().cash.player(id); }
};

// The drawer of a night: buy-ins and top-ups of any amount by cash or card, cash-outs, the time
// charge by the minute and the rake. It balances to zero when the night was honest and shows the
// difference when money went missing.
TEST_F(CashNightTest, TheDrawerBalancesAnHonestNightAndShowsAShortOne) {
    struct Case {
        const char* name;
        qint64 ratePerHour;
        qint64 rake;
        qint64 minutes;
        qint64 cashOutA;  // B cashes out what is left of the chips
        qint64 missing;   // chips that never came back to the cage
    };
    const Case cases[] = {
        {"rake only", 0, 35, 95, 180, 0},
        {"time charge only, partial hours by the minute", 12, 0, 95, 150, 0},
        {"time charge and rake", 10, 20, 61, 300, 0},
        {"a short night", 10, 20, 61, 300, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The application goes first, then its stored items, and SetUp puts the new night into
        // cash mode. Without this, buy-ins of earlier cases would add to the totals.
        app.reset();
        storage.items().clear();
        SetUp();
        setRate(c.ratePerHour);
        open(1, "NLH", "1/2");
        const QString a = seat("Іван", 1, 200);
        const QString b = seat("Марія", 1, 150, PaymentMethod::Card);
        ASSERT_TRUE(money(FloorAction::CashBuyIn, a, 75).done) << "a top-up of any amount";
        ASSERT_TRUE(money(FloorAction::CashBuyIn, b, 100, PaymentMethod::Card).done);
        time.advance(c.minutes * kCashMinute + 59'000);  // seconds past the minute are not charged

        // Rate times minutes over 60, rounded to the nearest whole with halves up, in integers. At
        // 10 an hour for 61 minutes: (1220 + 60) / 120 = 10, from an exact 10.17. At 12 for 95
        // minutes it is exactly 19.
        const qint64 charge = (c.ratePerHour * c.minutes * 2 + 60) / 120;
        EXPECT_EQ(minutesSeated(sitting(a), time.now()), c.minutes);
        EXPECT_EQ(timeChargeOf(sitting(a), time.now()), charge);
        ActionArgs rake;
        rake.table = 1;
        rake.amount = static_cast<double>(c.rake);
        ASSERT_TRUE(act(FloorAction::SetTableRake, rake).done);

        // All the chips: 525 bought in, the club's take out of them, the rest cashed out.
        const qint64 total = 525;
        // Both players sat down at the same moment, so the charge counts twice. In the short night
        // B gets 525 - 20 - 20 - 300 - 25 = 160.
        const qint64 cashOutB = total - c.rake - 2 * charge - c.cashOutA - c.missing;
        ASSERT_TRUE(money(FloorAction::CashOut, a, static_cast<double>(c.cashOutA)).done);
        ASSERT_TRUE(money(FloorAction::CashOut, b, static_cast<double>(cashOutB)).done);
        time.advance(30 * kCashMinute);  // no charge once the player has left

        const CashDrawer d = drawer();
        // A's 200 and 75 came in cash, B's 150 and 100 by card.
        EXPECT_EQ(d.cashIn, 275);
        EXPECT_EQ(d.cardIn, 250);
        EXPECT_EQ(d.cashOut, c.cashOutA + cashOutB);
        EXPECT_EQ(d.timeCharge, 2 * charge);
        EXPECT_EQ(d.rake, c.rake);
        EXPECT_EQ(d.take, 2 * charge + c.rake);
        EXPECT_EQ(d.onTables, 0);
        // Card buy-ins do not reach the box but are cashed out from it, so the figure can be
        // negative: the short night gives 275 - 300 - 160 = -185.
        EXPECT_EQ(d.cashInBox, 275 - c.cashOutA - cashOutB);
        // What came in, less cash-outs and the club's take, with nobody left seated: 525 - 460 -
        // 40 = 25 in the short night, and 0 in the others.
        EXPECT_EQ(d.difference, c.missing);
        // Cash-out less buy-ins. The time charge is not taken off again, since the chips cashed
        // out are already short of it.
        EXPECT_EQ(resultOf(sitting(a)), c.cashOutA - 275);
    }
}

// A player still seated counts what they brought, less the time charge so far, as on the tables.
TEST_F(CashNightTest, PlayersStillSeatedAreOnTheTables) {
    setRate(6);
    open(2, "PLO", "2/5");
    const QString a = seat("Олег", 2, 500);
    time.advance(30 * kCashMinute);
    const CashDrawer d = drawer();
    EXPECT_EQ(d.seated, 1);
    // Half an hour at 6 an hour is 3, which leaves 497 of the 500 on the table and a difference of
    // 0.
    EXPECT_EQ(d.timeCharge, 3);
    EXPECT_EQ(d.onTables, 497);
    EXPECT_EQ(d.difference, 0);
    // A sitting that has not ended has no result yet; it does not count as a loss of 500.
    EXPECT_EQ(resultOf(sitting(a)), 0);
}

// The waiting list: first come is called first to a table of its game; a no-show leaves the
// list; a called person sits down from the list; closing a table puts whoever was called to it
// back on the list.
TEST_F(CashNightTest, TheWaitingListCallsFirstComeToItsGame) {
    // Two seats, so that Петро and one guest are enough to fill the table later on.
    open(1, "NLH", "1/2", 2);
    open(2, "PLO", "2/5");
    const QString ivan = wait("Іван", "NLH", "1/2");
    const QString olha = wait("Ольга", "PLO", "2/5");
    time.advance(kCashMinute);
    const QString petro = wait("Петро", "NLH", "1/2");
    ActionArgs again;
    // Spaces around the name and the small first letter do not make a new person: this is still
    // Іван, who is already waiting for the same game.
    again.name = QStringLiteral(" іван ");
    again.game = QStringLiteral("NLH");
    again.stakes = QStringLiteral("1/2");
    EXPECT_EQ(act(FloorAction::AddToWaitingList, again).refusal, "cashRefused.alreadyWaiting");

    ActionArgs call;
    call.table = 1;
    ASSERT_TRUE(act(FloorAction::CallNextWaiting, call).done);
    EXPECT_EQ(s().cash.waiting(ivan)->state, CashWaitState::Called);
    EXPECT_EQ(s().cash.waiting(ivan)->calledTable, 1);
    EXPECT_EQ(s().cash.waiting(olha)->state, CashWaitState::Waiting) << "another game";
    ActionArgs noShow;
    noShow.waitId = ivan;
    ASSERT_TRUE(act(FloorAction::MarkNoShow, noShow).done);
    // The same call again now passes over Іван, whose no-show took him out of the queue, and
    // reaches Петро.
    ASSERT_TRUE(act(FloorAction::CallNextWaiting, call).done);
    EXPECT_EQ(s().cash.waiting(petro)->state, CashWaitState::Called);

    ActionArgs sit;
    sit.table = 1;
    // No name or seat is given: the name comes from the waiting entry and the seat is the first
    // free one.
    sit.waitId = petro;
    sit.amount = 200;
    ASSERT_TRUE(act(FloorAction::SeatCashPlayer, sit).done);
    EXPECT_EQ(s().cash.waiting(petro)->state, CashWaitState::Seated);
    // Checked before the next seat() call, which appends to this list and may move its elements.
    const CashPlayer& seated = s().cash.state().players.back();
    EXPECT_EQ(seated.name, QStringLiteral("Петро"));
    EXPECT_EQ(seated.seat, 1);
    // Ольга is still waiting, but for PLO, so for this table the queue is empty.
    EXPECT_EQ(act(FloorAction::CallNextWaiting, call).refusal, "cashRefused.nobodyWaiting");
    seat("Гість", 1, 100);
    // Somebody must be waiting here, or the refusal could be for an empty queue rather than a full
    // table.
    wait("Марта", "NLH", "1/2");
    EXPECT_EQ(act(FloorAction::CallNextWaiting, call).refusal, "cashRefused.tableFull");

    ActionArgs callOlha;
    callOlha.table = 2;
    ASSERT_TRUE(act(FloorAction::CallNextWaiting, callOlha).done);
    ActionArgs close;
    close.table = 2;
    // Ольга has been called to the table but does not sit at it, so it counts as empty and can
    // close. Table 1, with two players seated, cannot.
    ASSERT_TRUE(act(FloorAction::CloseCashTable, close).done);
    EXPECT_EQ(s().cash.waiting(olha)->state, CashWaitState::Waiting);
    close.table = 1;
    EXPECT_EQ(act(FloorAction::CloseCashTable, close).refusal, "cashRefused.tableNotEmpty");
}

// Every cash action is journalled: undone, the night is as before; redone, as after.
TEST_F(CashNightTest, EveryCashActionUndoesAndRedoesExactly) {
    struct Case {
        // A function rather than ready arguments, because the ids of the sitting and the waiting
        // entry exist only once the case's own night has been set up. It is given both and uses
        // what it needs.
        const char* name;
        std::function<std::pair<FloorAction, ActionArgs>(const QString& sitting,
                                                         const QString& waiting)>
            make;
    };
    const auto with = [](auto fill) {
        ActionArgs a;
        fill(a);
        return a;
    };
    const Case cases[] = {
        {"open a table",
         [&](auto&, auto&) {
             return std::pair{FloorAction::OpenCashTable, with([](ActionArgs& a) {
                                  a.table = 3;
                                  a.game = QStringLiteral("PLO");
                                  a.stakes = QStringLiteral("2/5");
                                  a.seats = 6;
                              })};
         }},
        {"close a table",
         [&](auto&, auto&) {
             return std::pair{FloorAction::CloseCashTable,
                              with([](ActionArgs& a) { a.table = 2; })};
         }},
        {"wait",
         [&](auto&, auto&) {
             return std::pair{FloorAction::AddToWaitingList, with([](ActionArgs& a) {
                                  a.name = QStringLiteral("Нова");
                                  a.game = QStringLiteral("NLH");
                                  a.stakes = QStringLiteral("1/2");
                              })};
         }},
        {"leave the list",
         [&](auto&, const QString& w) {
             return std::pair{FloorAction::RemoveFromWaitingList,
                              with([&](ActionArgs& a) { a.waitId = w; })};
         }},
        {"call the next",
         [&](auto&, auto&) {
             return std::pair{FloorAction::CallNextWaiting,
                              with([](ActionArgs& a) { a.table = 1; })};
         }},
        {"no-show",
         [&](auto&, const QString& w) {
             // Ольга has not been called in this night: a no-show can be marked on somebody who is
             // still waiting.
             return std::pair{FloorAction::MarkNoShow, with([&](ActionArgs& a) { a.waitId = w; })};
         }},
        {"seat from the list",
         [&](auto&, const QString& w) {
             // Touches two lists at once, as the player is added and the waiting entry becomes
             // seated; undo has to take back both.
             return std::pair{FloorAction::SeatCashPlayer, with([&](ActionArgs& a) {
                                  a.waitId = w;
                                  a.table = 1;
                                  a.amount = 300;
                                  a.method = PaymentMethod::Card;
                              })};
         }},
        {"top up",
         [&](const QString& p, auto&) {
             return std::pair{FloorAction::CashBuyIn, with([&](ActionArgs& a) {
                                  a.playerId = p;
                                  a.amount = 55;
                              })};
         }},
        {"cash out",
         [&](const QString& p, auto&) {
             return std::pair{FloorAction::CashOut, with([&](ActionArgs& a) {
                                  a.playerId = p;
                                  // Zero is a valid cash-out, for a player who lost everything,
                                  // whereas a buy-in of zero is refused.
                                  a.amount = 0;
                              })};
         }},
        {"move",
         [&](const QString& p, auto&) {
             return std::pair{FloorAction::MoveCashPlayer, with([&](ActionArgs& a) {
                                  a.playerId = p;
                                  a.table = 2;
                              })};
         }},
        {"rake",
         [&](auto&, auto&) {
             return std::pair{FloorAction::SetTableRake, with([](ActionArgs& a) {
                                  a.table = 1;
                                  a.amount = 40;
                              })};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.reset();
        storage.items().clear();
        SetUp();
        open(1, "NLH", "1/2");
        // Table 2 offers the same game and stays empty, so it can be closed in one case and take
        // the moved player in another.
        open(2, "NLH", "1/2");
        const QString p = seat("Іван", 1, 100);
        const QString w = wait("Ольга", "NLH", "1/2");
        const auto [action, args] = c.make(p, w);
        const Json before = fieldio::toJson(s().cash.state());
        // The action falls a minute after the set-up, so a time it records differs from those
        // already in the state.
        time.advance(kCashMinute);
        ASSERT_TRUE(act(action, args).done) << s().notices.text().toStdString();
        const Json after = fieldio::toJson(s().cash.state());
        // An action that changed nothing would make the undo and redo checks below pass without
        // proving anything.
        ASSERT_NE(before, after);
        ASSERT_TRUE(s().floor.undo().done) << s().notices.text().toStdString();
        EXPECT_EQ(fieldio::toJson(s().cash.state()), before) << "undone";
        ASSERT_TRUE(s().floor.redo().done);
        EXPECT_EQ(fieldio::toJson(s().cash.state()), after) << "redone";
        // The journal's words name the action.
        const QString words = journalwords::describe(*s().floor.nextToUndo(),
                                                     StringTable::russian(), QStringLiteral("₴"));
        EXPECT_FALSE(words.startsWith(QLatin1String("cash-"))) << words.toStdString();
        // The journal has to survive along with the state, since the undo below works on an action
        // performed before the restart.
        restart();
        EXPECT_EQ(fieldio::toJson(s().cash.state()), after) << "kept over a restart";
        ASSERT_TRUE(s().floor.undo().done) << "and undone after it";
        EXPECT_EQ(fieldio::toJson(s().cash.state()), before);
    }
}

// What cannot be done is refused with its reason, and nothing changes.
TEST_F(CashNightTest, WhatCannotBeDoneIsRefused) {
    open(1, "NLH", "1/2", 2);
    const QString a = seat("Іван", 1, 100);
    // One snapshot serves all the cases: they share a single night, and as none of them may change
    // it, their order does not matter.
    const Json before = fieldio::toJson(s().cash.state());
    const auto table = [](int number, const char* game, int seats) {
        ActionArgs x;
        x.table = number;
        x.game = QString::fromUtf8(game);
        x.stakes = QStringLiteral("1/2");
        x.seats = seats;
        return x;
    };
    ActionArgs seatTaken;
    seatTaken.table = 1;
    // Іван was given the first free seat, which is seat 1.
    seatTaken.seat = 1;
    seatTaken.name = QStringLiteral("Петро");
    ActionArgs noName;
    noName.table = 1;
    // A name of spaces alone counts as no name.
    noName.name = QStringLiteral("  ");
    ActionArgs rakeNowhere;
    rakeNowhere.table = 7;
    rakeNowhere.amount = 10;
    struct Case {
        FloorAction action;
        ActionArgs args;
        const char* reason;
    };
    const auto onA = [&](double amount) {
        ActionArgs x;
        x.playerId = a;
        x.amount = amount;
        return x;
    };
    // The cases lie just past what is accepted: a table number of 0, 11 seats, a buy-in of 0 or
    // with a fraction, a cash-out below 0. Ending the night is refused because Іван is still
    // seated.
    const Case cases[] = {
        {FloorAction::OpenCashTable, table(1, "NLH", 9), "cashRefused.tableAlreadyOpen"},
        {FloorAction::OpenCashTable, table(2, "", 9), "cashRefused.noGame"},
        {FloorAction::OpenCashTable, table(2, "NLH", 11), "cashRefused.seatCount"},
        {FloorAction::OpenCashTable, table(0, "NLH", 9), "cashRefused.tableNumber"},
        {FloorAction::SeatCashPlayer, seatTaken, "cashRefused.seatTaken"},
        {FloorAction::SeatCashPlayer, noName, "cashRefused.noName"},
        {FloorAction::CashBuyIn, onA(0), "cashRefused.badAmount"},
        {FloorAction::CashBuyIn, onA(12.5), "cashRefused.badAmount"},
        {FloorAction::CashOut, onA(-1), "cashRefused.badAmount"},
        {FloorAction::SetTableRake, rakeNowhere, "cashRefused.noSuchTable"},
        {FloorAction::EndCashNight, {}, "cashRefused.stillSeated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const FloorOutcome outcome = act(c.action, c.args);
        EXPECT_FALSE(outcome.done);
        EXPECT_EQ(outcome.refusal, c.reason);
        EXPECT_FALSE(s().notices.text().isEmpty()) << "the operator is told";
        EXPECT_FALSE(s().notices.text().startsWith(QLatin1String("cashRefused."))) << "in words";
        // Clears the text so that the next case has to bring its own notice; a leftover would
        // satisfy the check.
        s().notices.dismiss();
    }
    EXPECT_EQ(fieldio::toJson(s().cash.state()), before);

    ActionArgs tournament;
    tournament.mode = GameMode::Tournament;
    ASSERT_TRUE(act(FloorAction::SwitchMode, tournament).done);
    // A whole amount for a seated player would be accepted in cash mode, so the mode is what
    // refuses it. Switching was allowed with Іван still at the table.
    EXPECT_EQ(money(FloorAction::CashBuyIn, a, 10).refusal, "cashRefused.notCashMode");
}

// Cash and tournament keep their own players: switching modes twice leaves both lists as they
// were, and a stored state from before the cash night had its own (a cash-mode list kept in the
// players' item) reads as the tournament's, with an empty night.
TEST_F(CashNightTest, SwitchingModesKeepsBothListsApart) {
    open(1, "NLH", "1/2");
    seat("Іван", 1, 200);
    ActionArgs tournament;
    tournament.mode = GameMode::Tournament;
    ActionArgs cash;
    cash.mode = GameMode::Cash;
    ASSERT_TRUE(act(FloorAction::SwitchMode, tournament).done);
    ActionArgs entry;
    entry.name = QStringLiteral("Турнірний");
    ASSERT_TRUE(act(FloorAction::RegisterPlayer, entry).done);
    // Both snapshots are taken in tournament mode, which is also where the rounds below end.
    const Json tournamentPlayers = fieldio::toJson(s().players.state());
    const Json night = fieldio::toJson(s().cash.state());
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(act(FloorAction::SwitchMode, cash).done);
        ASSERT_TRUE(act(FloorAction::SwitchMode, tournament).done);
    }
    restart();
    EXPECT_EQ(fieldio::toJson(s().players.state()), tournamentPlayers);
    EXPECT_EQ(fieldio::toJson(s().cash.state()), night);
    // One player in each list rules out that the snapshots matched because both already held the
    // two names.
    EXPECT_EQ(s().players.players().size(), 1u);
    EXPECT_EQ(s().cash.state().players.size(), 1u);
}

// Does without the fixture, because the old items must be in storage before the stores are built,
// and SetUp would already have switched the mode.
TEST(CashStoredStateTest, AnOlderCashModeListStaysWithTheTournament) {
    MemoryStorage storage;
    ManualTimeSource time;
    // Cash mode is on, yet no item for a cash night is stored, which is what makes the state an
    // older one.
    storage.items()["poker-settings"] =
        R"({"version":0,"state":{"gameMode":"cash","currency":"₴"}})";
    storage.items()["poker-players"] =
        R"({"version":0,"state":{"players":[{"id":"p1","name":"Старий","rebuys":1}]}})";
    Stores s(storage, time);
    EXPECT_EQ(s.settings.state().gameMode, GameMode::Cash);
    ASSERT_EQ(s.players.players().size(), 1u);
    EXPECT_EQ(s.players.players()[0].name, QStringLiteral("Старий"));
    EXPECT_TRUE(s.cash.state().players.empty());
    EXPECT_TRUE(s.cash.state().tables.empty());
}

}  // namespace
}  // namespace tablemark::test
