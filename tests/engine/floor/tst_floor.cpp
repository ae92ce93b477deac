/*
 * Drives the floor's actions as an operator or a remote device would: an action goes in through
 * `floor.perform`, and the checks read the stores, the journal, the notice text and what remains
 * after `undo`, `redo` or a restart. The fixture's helpers wrap that path: `act` performs, `add`
 * registers, and `snapshot` reduces the stores and the clock to one comparable JSON value.
 * `unbalance` and `dealArgs` prepare the situations that need more than a line to reach. Tests
 * advance a manual time source themselves, so clock values are compared exactly.
 */
#include <functional>

#include "bridge/actions.h"
#include "engine/clock/clockview.h"
#include "engine/floor/journalwords.h"
#include "engine/prizes/deal.h"
#include "engine/prizes/prizepool.h"
#include "engine/text/stringtable.h"
#include "support/storefixture.h"

namespace tablemark::test {
namespace {

// Names the player and leaves the other arguments unset. Callers fill in what their action needs;
// passed on as it is, the result also serves to test a missing argument, such as a payment without
// a method.
ActionArgs on(const QString& playerId) {
    ActionArgs a;
    a.playerId = playerId;
    return a;
}

class FloorTest : public StoreTest {
protected:
    // Asserts nothing about the outcome. A refused action leaves its key in `refusal`, so a test
    // that builds on the action having happened must check `done` itself.
    FloorOutcome act(FloorAction action, const ActionArgs& args = {}) {
        return s().floor.perform(action, args);
    }
    // Registers through the floor, so the entry is journalled and can be undone. The id is read
    // from the last entry because a new player is appended to the list.
    QString add(const char* name) {
        ActionArgs a;
        a.name = QString::fromUtf8(name);
        // EXPECT and not ASSERT: googletest's fatal macros return without a value, so they do not
        // compile in a function that returns a QString.
        EXPECT_TRUE(act(FloorAction::RegisterPlayer, a).done);
        return s().players.players().back().id;
    }
    // The id must belong to a registered player, since the index found is used without a check.
    // The reference points into the store's list, so look the player up again after an action
    // instead of keeping it.
    const Player& player(const QString& id) {
        return s().players.players()[static_cast<std::size_t>(s().players.indexOf(id))];
    }
    // Everything an action may change, as the operator sees it: the entries, the pool, the
    // chips in play, the payouts and what the clock shows.
    Json snapshot() {
        const TournamentState& t = s().tournament.state();
        const auto& players = s().players.players();
        const TimerState& clock = s().timer.state();
        // Pool and chips are computed afresh from the entries and the config, so a wrong entry
        // shows up in the totals too. The remaining time is read against the steady time of the
        // call: with a running clock, two snapshots taken a second apart differ although no action
        // came between. Seating and hand for hand become null while they are not set up, which
        // keeps "no tables" distinct from "tables without players".
        return Json{
            {"players", fieldio::toJson(s().players.state())},
            {"pool", computePrizePool(t.config, players, t.payoutStructure).prizeFund},
            {"chips", countChips(players, t.config).chipsInPlay},
            {"payouts", fieldio::toJson(t.payoutStructure)},
            {"finalization", fieldio::toJson(t.payoutFinalization)},
            {"level", clock.currentLevelIndex},
            {"remaining", liveRemainingMs(clock, time.steadyNow())},
            {"running", clock.isRunning},
            {"seating", t.seating ? fieldio::toJson(*t.seating) : Json(nullptr)},
            {"handForHand", t.handForHand ? fieldio::toJson(*t.handForHand) : Json(nullptr)},
        };
    }
    QString shownNotice() { return s().notices.text(); }
};

// The two arguments `SetTables` takes: how many tables, and how many seats at each. `tables(2, 4)`
// gives room for eight.
ActionArgs tables(int count, int seats) {
    ActionArgs a;
    a.count = count;
    a.seats = seats;
    return a;
}

// Seven players at two tables of four (four and three), then one out at the short table: a
// move is due. The player the move takes.
QString unbalance(Stores& st) {
    // Four of the seven are added here; the caller must have registered the other three. 3 + 4 = 7
    // players then share 2 x 4 = 8 seats, which makes the tables four and three.
    for (const char* name : {"Анна", "Борис", "Вера", "Гліб"}) {
        ActionArgs a;
        a.name = QString::fromUtf8(name);
        st.floor.perform(FloorAction::RegisterPlayer, a);
    }
    st.floor.perform(FloorAction::SetTables, tables(2, 4));
    const Seating& room = *st.tournament.state().seating;
    // The draw decides which table gets three players, so the short one is found by counting.
    // Taking a player from it leaves four against two; taking one from the full table would leave
    // three against three and no move due.
    const int shortTable = seating::playersAt(room, 1) < seating::playersAt(room, 2) ? 1 : 2;
    for (const SeatedPlayer& p : room.players) {
        if (p.table == shortTable) {
            st.floor.perform(FloorAction::Eliminate, on(p.playerId));
            // The elimination takes the player out of the very list being walked, so the loop has
            // to end here and must not step on to the next element.
            break;
        }
    }
    // Read from the state again, after the elimination, because the proposal is made by that
    // action and not by `SetTables`.
    const SeatingProposal& pending = st.tournament.state().seating->pending;
    EXPECT_EQ(pending.moves.size(), 1u);
    // The check above does not stop the function, so an absent move is answered with an empty id
    // instead of reading the front of an empty list.
    return pending.moves.empty() ? QString() : pending.moves.front().playerId;
}

// The deal the players still in make by `method` on these stacks, as the deal dialog sends it
// (custom amounts as given).
ActionArgs dealArgs(Stores& st, DealMethod method, const std::vector<qint64>& stacks,
                    qint64 save = 0, qint64 unit = 1, std::vector<qint64> custom = {}) {
    const TournamentState& t = st.tournament.state();
    DealInputs in;
    in.stacks = stacks;
    // The same prizes the floor would pay: the finalized ones if the payouts are frozen, otherwise
    // those computed from the pool. A split made on other figures would be refused for its
    // amounts.
    in.prizes = prizesInForce(t.payoutFinalization,
                              computePrizePool(t.config, st.players.players(), t.payoutStructure));
    in.save = save;
    in.unit = unit;
    // Custom amounts go through untouched; for the other methods the split is computed here. If
    // the split gives no result the list is empty, and each share below gets 0, which lets a test
    // send impossible terms and see them refused.
    const std::vector<qint64> amounts =
        method == DealMethod::Custom ? custom
                                     : deal::split(in, method).value_or(std::vector<qint64>{});
    Deal terms;
    terms.method = method;
    terms.save = save;
    terms.unit = unit;
    // Counts the players still in, not the entries. With the second of four out, stacks 0, 1 and 2
    // go to the first, third and fourth entries.
    std::size_t i = 0;
    for (const Player& p : st.players.players()) {
        // Fewer stacks than players leaves the last players out of the deal, and surplus stacks
        // are ignored, so a caller wanting a valid deal gives exactly one stack for each player
        // still in, in entry order.
        if (!p.isEliminated && i < stacks.size()) {
            // The name is left blank. The deal as stored carries it, as the test of a held deal
            // checks on the first share, so the floor fills it in.
            terms.shares.push_back({p.id, {}, stacks[i], i < amounts.size() ? amounts[i] : 0});
            ++i;
        }
    }
    ActionArgs a;
    a.deal = std::move(terms);
    return a;
}

// The table's rows stand in the order of the actions, with names no two share.
TEST_F(FloorTest, TheTableNamesEveryActionOnce) {
    QStringList names;
    for (std::size_t i = 0; i < floorActionTable().size(); ++i) {
        const FloorActionRow& row = floorActionTable()[i];
        // An action's numeric value equals its row's index. Inserting a row or an enum value in
        // one place and not the other shifts the rows after it and fails here.
        EXPECT_EQ(static_cast<std::size_t>(row.action), i) << row.name;
        EXPECT_FALSE(names.contains(QLatin1String(row.name))) << row.name;
        names << QLatin1String(row.name);
        // A title must exist in both languages, so a new action needs its text added to the two
        // string tables.
        for (const StringTable* table : {&StringTable::russian(), &StringTable::english()}) {
            EXPECT_TRUE(table->contains(QLatin1String(row.titleKey))) << row.titleKey;
        }
        // Compares addresses: the lookup by name has to return the table's own row, not an equal
        // one elsewhere.
        EXPECT_EQ(findFloorAction(names.back()), &row);
    }
}

// Each kind of action done, undone and redone leaves exactly the state before, then after.
TEST_F(FloorTest, EveryActionUndoesAndRedoesExactly) {
    // One action to try. `make` first brings the stores to the state the action needs, using the
    // three registered ids and the clock, and then returns the action with its arguments without
    // performing it. What it sets up is therefore part of the state before, which undo must not
    // touch.
    struct Case {
        const char* name;
        std::function<std::pair<FloorAction, ActionArgs>(Stores&, ManualTimeSource&,
                                                         const QStringList&)>
            make;
    };
    // Lets a case write its arguments inline: the given function fills a fresh ActionArgs, which
    // is then returned by value.
    const auto args = [](auto fill) {
        ActionArgs a;
        fill(a);
        return a;
    };
    const Case cases[] = {
        {"register",
         [&](Stores&, ManualTimeSource&, const QStringList&) {
             return std::pair{FloorAction::RegisterPlayer,
                              args([](ActionArgs& a) { a.name = "Олег"; })};
         }},
        {"register from the database",
         [&](Stores&, ManualTimeSource&, const QStringList&) {
             return std::pair{FloorAction::RegisterFromDatabase, args([](ActionArgs& a) {
                                  a.name = "Анна";
                                  a.dbPlayerId = "db1";
                              })};
         }},
        {"quick register",
         [&](Stores&, ManualTimeSource&, const QStringList&) {
             return std::pair{FloorAction::QuickRegister, ActionArgs{}};
         }},
        {"bulk register",
         [&](Stores&, ManualTimeSource&, const QStringList&) {
             return std::pair{FloorAction::BulkRegister, args([](ActionArgs& a) { a.count = 3; })};
         }},
        {"remove the middle one",
         [&](Stores&, ManualTimeSource&, const QStringList& ids) {
             // The entry in the middle, so undo has to put it back between two others and not
             // merely at an end of the list.
             return std::pair{FloorAction::RemovePlayer, on(ids[1])};
         }},
        {"clear all",
         [&](Stores&, ManualTimeSource&, const QStringList&) {
             return std::pair{FloorAction::ClearPlayers, ActionArgs{}};
         }},
        {"rebuy twice",
         [&](Stores&, ManualTimeSource&, const QStringList& ids) {
             ActionArgs a = on(ids[0]);
             a.count = 2;
             return std::pair{FloorAction::Rebuy, a};
         }},
        {"add-on",
         [&](Stores&, ManualTimeSource&, const QStringList& ids) {
             return std::pair{FloorAction::Addon, on(ids[2])};
         }},
        {"typed rebuy",
         [&](Stores& st, ManualTimeSource&, const QStringList& ids) {
             // The config is changed on the store and not through the floor, so it is no journal
             // entry of its own and undo takes back the purchase alone.
             st.tournament.updateConfig([](TournamentConfig& c) {
                 c.rebuyTypes = {RebuyType{"big", "Большой", 500, 20000, false, {}}};
             });
             ActionArgs a = on(ids[1]);
             // The key is `rebuy_` followed by the id of the type, here `big`, which was added to
             // the config just above.
             a.typeKey = "rebuy_big";
             return std::pair{FloorAction::BuyType, a};
         }},
        {"knockout",
         [&](Stores& st, ManualTimeSource&, const QStringList& ids) {
             // Bounties are off in a fresh tournament, and the action would be refused with
             // `refused.bountyOff` without this.
             st.tournament.updateConfig([](TournamentConfig& c) { c.bountyEnabled = true; });
             return std::pair{FloorAction::Bounty, on(ids[0])};
         }},
        {"knockouts corrected",
         [&](Stores& st, ManualTimeSource&, const QStringList& ids) {
             st.tournament.updateConfig([](TournamentConfig& c) { c.bountyEnabled = true; });
             ActionArgs a = on(ids[0]);
             a.count = 2;
             return std::pair{FloorAction::SetBountyWins, a};
         }},
        {"eliminated by another",
         [&](Stores& st, ManualTimeSource&, const QStringList& ids) {
             st.tournament.updateConfig([](TournamentConfig& c) { c.bountyEnabled = true; });
             ActionArgs a = on(ids[1]);
             // Naming who did it makes one action touch two entries, the one going out and the one
             // credited, and undo has to restore both.
             a.knockedOutBy = ids[2];
             return std::pair{FloorAction::Eliminate, a};
         }},
        {"reinstated",
         [&](Stores& st, ManualTimeSource&, const QStringList& ids) {
             // The first id goes out first, so the others finish after it. Bringing it back moves
             // their places as well, and undo has to return those places along with the player's
             // own.
             for (const QString& id : ids) {
                 st.floor.perform(FloorAction::Eliminate, on(id));
             }
             return std::pair{FloorAction::Reinstate, on(ids[0])};
         }},
        {"side sale",
         [&](Stores&, ManualTimeSource&, const QStringList& ids) {
             ActionArgs a = on(ids[0]);
             a.category = SideSaleCategory::Drinks;
             a.amount = 12.5;
             return std::pair{FloorAction::SideSale, a};
         }},
        {"card payment",
         [&](Stores&, ManualTimeSource&, const QStringList& ids) {
             ActionArgs a = on(ids[1]);
             a.method = PaymentMethod::Card;
             return std::pair{FloorAction::Pay, a};
         }},
        {"bonus chips",
         [&](Stores&, ManualTimeSource&, const QStringList& ids) {
             ActionArgs a = on(ids[1]);
             a.chips = 5000;
             return std::pair{FloorAction::SetBonusChips, a};
         }},
        {"comment",
         [&](Stores&, ManualTimeSource&, const QStringList& ids) {
             ActionArgs a = on(ids[1]);
             a.text = "стол 2";
             return std::pair{FloorAction::SetComment, a};
         }},
        {"renamed",
         [&](Stores&, ManualTimeSource&, const QStringList& ids) {
             ActionArgs a = on(ids[1]);
             a.name = "Мария Коваль";
             return std::pair{FloorAction::RenamePlayer, a};
         }},
        {"start",
         [&](Stores&, ManualTimeSource&, const QStringList&) {
             return std::pair{FloorAction::StartPause, ActionArgs{}};
         }},
        {"pause",
         [&](Stores& st, ManualTimeSource& clock, const QStringList&) {
             // `StartPause` is a toggle: this call starts the clock, and the one returned below
             // pauses it.
             st.floor.perform(FloorAction::StartPause);
             // A minute and a half must have run, or the undone pause could show the level's full
             // time and still look right.
             clock.advance(90'000);
             return std::pair{FloorAction::StartPause, ActionArgs{}};
         }},
        {"next level while running",
         [&](Stores& st, ManualTimeSource& clock, const QStringList&) {
             st.floor.perform(FloorAction::StartPause);
             // The level is left partly used, 125 seconds in. Undo must return to that level with
             // its remaining time, still running, and not to its beginning.
             clock.advance(125'000);
             return std::pair{FloorAction::NextLevel, ActionArgs{}};
         }},
        {"previous level",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             // Going back is refused on the first level, so the clock is moved on before the
             // action under test.
             st.floor.perform(FloorAction::NextLevel);
             st.floor.perform(FloorAction::NextLevel);
             return std::pair{FloorAction::PreviousLevel, ActionArgs{}};
         }},
        {"places paid",
         [&](Stores&, ManualTimeSource&, const QStringList&) {
             return std::pair{FloorAction::ChoosePayoutPlaces, args([](ActionArgs& a) {
                                  a.percentages = std::vector<int>{70, 30};
                              })};
         }},
        {"payouts final",
         [&](Stores&, ManualTimeSource&, const QStringList&) {
             return std::pair{FloorAction::FinalizePrizes, args([](ActionArgs& a) {
                                  a.amounts = std::vector<qint64>{300, 200, 100};
                              })};
         }},
        {"payouts opened",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             ActionArgs a;
             a.amounts = std::vector<qint64>{600};
             // Opening payouts is refused unless they are final, so they are made final first with
             // a single prize of 600.
             st.floor.perform(FloorAction::FinalizePrizes, a);
             return std::pair{FloorAction::UnfinalizePrizes, ActionArgs{}};
         }},
        {"tables set",
         [&](Stores&, ManualTimeSource&, const QStringList&) {
             return std::pair{FloorAction::SetTables, tables(2, 9)};
         }},
        {"seats drawn again",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             // The snapshot holds the seats, so redo must bring back the very draw that was
             // undone. Drawing anew on redo would give other seats and fail the comparison.
             st.floor.perform(FloorAction::SetTables, tables(2, 9));
             return std::pair{FloorAction::DrawSeats, ActionArgs{}};
         }},
        {"out of a seat",
         [&](Stores& st, ManualTimeSource&, const QStringList& ids) {
             // The elimination changes the player's entry and frees the seat at once. Undo has to
             // seat the player exactly where they were.
             st.floor.perform(FloorAction::SetTables, tables(2, 9));
             return std::pair{FloorAction::Eliminate, on(ids[0])};
         }},
        {"a player moved by hand",
         [&](Stores& st, ManualTimeSource&, const QStringList& ids) {
             st.floor.perform(FloorAction::SetTables, tables(2, 9));
             const Seating& room = *st.tournament.state().seating;
             // Both `room` and `at` refer into the live state. They are good here because no
             // action is performed between reading them and filling the arguments.
             const SeatedPlayer* at = seating::seatOf(room, ids[0]);
             ActionArgs a = on(ids[0]);
             a.table = at->table;
             // A free seat at the player's own table keeps the tables as balanced as they were, so
             // the change of seat is what the case shows. Three players at tables of nine always
             // leave one free.
             a.seat = seating::freeSeats(room, at->table).front();
             return std::pair{FloorAction::MovePlayer, a};
         }},
        {"a move confirmed",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             // The three registered players plus the four added by `unbalance` give the seven it
             // needs, and the id it returns is the one whose move is pending.
             const QString moving = unbalance(st);
             return std::pair{FloorAction::ConfirmMove, on(moving)};
         }},
        {"the button marked",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             st.floor.perform(FloorAction::SetTables, tables(2, 9));
             ActionArgs a;
             a.table = 2;
             a.seat = 4;
             return std::pair{FloorAction::SetButton, a};
         }},
        {"the break order set",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             st.floor.perform(FloorAction::SetTables, tables(3, 9));
             ActionArgs a;
             // An order must name each table exactly once, hence three numbers for the three
             // tables set above.
             a.order = std::vector<int>{1, 3, 2};
             return std::pair{FloorAction::SetBreakOrder, a};
         }},
        {"a table named",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             st.floor.perform(FloorAction::SetTables, tables(3, 9));
             ActionArgs a;
             a.table = 2;
             a.text = QStringLiteral("  VIP   у окна ");
             return std::pair{FloorAction::NameTable, a};
         }},
        {"the tolerance set",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             st.floor.perform(FloorAction::SetTables, tables(3, 9));
             ActionArgs a;
             a.count = 2;
             return std::pair{FloorAction::SetTolerance, a};
         }},
        {"a hand dealt hand for hand",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             ActionArgs a;
             // For `HandForHand` the count is a switch: 1 turns it on, and 0, used in a later
             // test, turns it off.
             a.count = 1;
             st.floor.perform(FloorAction::HandForHand, a);
             return std::pair{FloorAction::Deal, ActionArgs{}};
         }},
        {"a hand over",
         [&](Stores& st, ManualTimeSource& t, const QStringList&) {
             ActionArgs a;
             a.count = 1;
             st.floor.perform(FloorAction::HandForHand, a);
             st.floor.perform(FloorAction::Deal);
             // Twenty seconds of play, so that undo has to restore a running clock with its time
             // as well as the hand in progress.
             t.advance(20'000);
             return std::pair{FloorAction::HandOver, ActionArgs{}};
         }},
        {"a deal made",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             return std::pair{FloorAction::MakeDeal,
                              dealArgs(st, DealMethod::ChipChop, {3000, 2000, 1000}, 0, 10)};
         }},
        {"a deal called off",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             st.floor.perform(FloorAction::MakeDeal,
                              dealArgs(st, DealMethod::Icm, {3000, 2000, 1000}));
             return std::pair{FloorAction::CancelDeal, ActionArgs{}};
         }},
        {"every move confirmed",
         [&](Stores& st, ManualTimeSource&, const QStringList&) {
             // The id is not needed, since this action confirms whatever is pending. Without the
             // unbalanced room it would be refused for having no moves.
             unbalance(st);
             return std::pair{FloorAction::ConfirmMoves, ActionArgs{}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with new stores and empty storage; otherwise players, tables and config
        // changes from the case before would carry over and alter the counts.
        app.reset();
        storage.items().clear();
        // Elements in braces are evaluated left to right, so the ids stand in the order of
        // registration. Cases that speak of the first or the middle one rely on it.
        const QStringList ids{add("Иван"), add("Мария"), add("Пётр")};
        // One player has a rebuy and two have none, so the entries are unequal and a mix-up
        // between them shows in the snapshot.
        act(FloorAction::Rebuy, on(ids[2]));
        // Runs the preparation too, so it has to come before the first snapshot. Taken earlier,
        // that snapshot would demand that one undo reverse the setup as well.
        const auto [action, actionArgs] = c.make(s(), time, ids);
        const Json before = snapshot();
        ASSERT_TRUE(act(action, actionArgs).done) << shownNotice().toStdString();
        const Json after = snapshot();
        // Guards the test itself: an action that changed nothing would pass the undo and redo
        // comparisons trivially.
        ASSERT_NE(before, after);
        // Time passes between the action and its undo. After a pause, for example, the clock
        // stands still during this second, and undo must show it running with the time it had at
        // the pause, not a second less.
        time.advance(1000);
        if (s().timer.state().isRunning) {
            // What the clock showed is shown again: the time since the action does not count.
            time.advance(-1000);
        }

        ASSERT_TRUE(s().floor.undo().done) << shownNotice().toStdString();
        EXPECT_EQ(snapshot(), before) << "undone";
        ASSERT_TRUE(s().floor.redo().done) << shownNotice().toStdString();
        EXPECT_EQ(snapshot(), after) << "redone";
        // The single undone action has been redone, so a further redo has nothing to do.
        EXPECT_FALSE(s().floor.redo().done);
    }
}

// A deal among the players left freezes the payouts it was made on and stands in for their
// places' prizes; it holds the payouts until it is called off, and undo takes it back whole.
TEST_F(FloorTest, ADealHoldsThePayoutsUntilUndoneOrCalledOff) {
    for (const char* name : {"Иван", "Мария", "Пётр", "Олег"}) {
        add(name);
    }
    // Leaves three of the four in, which makes the places shared the first three.
    act(FloorAction::Eliminate, on(s().players.players()[3].id));  // 4th, paid nothing
    const Json before = snapshot();
    const TournamentState& t = s().tournament.state();
    // Kept as a copy from before the deal, so the frozen payouts can be compared with what was in
    // force when it was made.
    const std::vector<qint64> prizes = prizesInForce(
        t.payoutFinalization, computePrizePool(t.config, s().players.players(), t.payoutStructure));

    ASSERT_TRUE(
        act(FloorAction::MakeDeal, dealArgs(s(), DealMethod::Icm, {5000, 3000, 2000}, 40, 10)).done)
        << shownNotice().toStdString();
    // A reference into the state, used while the deal stands. The later checks read the state
    // again after each undo, redo or cancel.
    const PayoutFinalization& final = s().tournament.state().payoutFinalization;
    EXPECT_TRUE(final.isFinalized) << "the deal freezes the payouts it shares";
    ASSERT_EQ(final.finalPayouts.size(), prizes.size());
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        EXPECT_EQ(final.finalPayouts[i].amount, prizes[i]);
    }
    ASSERT_TRUE(final.deal.has_value());
    EXPECT_EQ(final.deal->shares.size(), 3u);
    EXPECT_EQ(final.deal->shares[0].name, "Иван");
    // The save and the rounding move money between the players but neither add nor lose any: the
    // shares come to the first three prizes exactly.
    EXPECT_EQ(final.deal->total(), prizes[0] + prizes[1] + prizes[2]);
    for (const DealShare& share : final.deal->shares) {
        // The deal was made in units of 10, so each share is a multiple of it.
        EXPECT_EQ(share.amount % 10, 0) << share.name.toStdString();
    }
    const QString words = journalwords::describe(s().journal.back(), StringTable::russian(), "₴");
    EXPECT_TRUE(words.startsWith("Сделка · ICM · 3 игроков · ")) << words.toStdString();

    // Opening the payouts would change the prizes underneath the deal, so the deal has to go
    // first.
    EXPECT_EQ(act(FloorAction::UnfinalizePrizes).refusal, "refused.dealStands");
    EXPECT_EQ(act(FloorAction::MakeDeal, dealArgs(s(), DealMethod::Even, {1, 1, 1})).refusal,
              "refused.dealMade");
    const Json withDeal = snapshot();

    ASSERT_TRUE(s().floor.undo().done);
    // One undo both removes the deal and opens the payouts, because making the deal did the two in
    // a single action.
    EXPECT_EQ(snapshot(), before) << "the payouts are open again and the deal is gone";
    ASSERT_TRUE(s().floor.redo().done);
    EXPECT_EQ(snapshot(), withDeal);

    ASSERT_TRUE(act(FloorAction::CancelDeal).done);
    EXPECT_FALSE(s().tournament.state().payoutFinalization.deal.has_value());
    // Calling off differs from undo here: the deal goes, but the payouts it froze stay final and
    // must be opened separately.
    EXPECT_TRUE(s().tournament.state().payoutFinalization.isFinalized);
    EXPECT_EQ(act(FloorAction::CancelDeal).refusal, "refused.noDeal");
    ASSERT_TRUE(s().floor.undo().done);
    EXPECT_EQ(snapshot(), withDeal) << "calling it off is undone too";
}

// A deal is refused unless it is the one its method makes of the stacks, among exactly the
// players still in; custom amounts must add up to what is shared.
TEST_F(FloorTest, ADealThatDoesNotAddUpIsRefused) {
    // `make` builds a deal against fresh stores with three players. Most cases start from a sound
    // one and spoil a single thing, so the refusal expected can be tied to that change.
    struct Case {
        const char* name;
        std::function<ActionArgs(Stores&)> make;
        const char* refusal;
    };
    const Case cases[] = {
        {"amounts changed after the split",
         [](Stores& st) {
             ActionArgs a = dealArgs(st, DealMethod::Icm, {3000, 2000, 1000});
             // Ten moves from one share to another and the total stays the same. Checking the sum
             // alone would accept this, so the floor has to compare the amounts with the method's
             // own split.
             a.deal->shares[0].amount += 10;
             a.deal->shares[1].amount -= 10;
             return a;
         },
         "refused.dealAmounts"},
        {"custom amounts short of the pool",
         [](Stores& st) {
             return dealArgs(st, DealMethod::Custom, {1, 1, 1}, 0, 1, {300, 200, 0});
         },
         "deal.customSum"},
        {"a custom amount below zero",
         [](Stores& st) {
             // The amounts still total 400 + 220 - 20 = 600, so it takes a check of each amount,
             // besides the sum, to refuse them.
             return dealArgs(st, DealMethod::Custom, {1, 1, 1}, 0, 1, {400, 220, -20});
         },
         "deal.customNegative"},
        {"a save above first prize",
         [](Stores& st) {
             return dealArgs(st, DealMethod::Even, {1, 1, 1}, 1000);
         },
         "refused.dealAmounts"},
        {"a unit not offered",
         [](Stores& st) {
             ActionArgs a = dealArgs(st, DealMethod::Even, {1, 1, 1});
             // Changed after the split was made, so the amounts themselves are untouched and the
             // unit alone is at odds.
             a.deal->unit = 7;
             return a;
         },
         "refused.dealAmounts"},
        {"a player left out",
         [](Stores& st) {
             ActionArgs a = dealArgs(st, DealMethod::Even, {1, 1, 1});
             a.deal->shares.pop_back();
             return a;
         },
         "refused.dealPlayers"},
        {"a player named twice",
         [](Stores& st) {
             ActionArgs a = dealArgs(st, DealMethod::Custom, {1, 1, 1}, 0, 1, {200, 200, 200});
             // There are still three shares for three players, so counting them is not enough: one
             // player appears twice and another not at all.
             a.deal->shares[2].playerId = a.deal->shares[0].playerId;
             return a;
         },
         "refused.dealPlayers"},
        {"a stack below zero",
         [](Stores& st) {
             ActionArgs a = dealArgs(st, DealMethod::Even, {1, 1, 1});
             a.deal->shares[0].stack = -5;
             return a;
         },
         "refused.dealAmounts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.reset();
        storage.items().clear();
        for (const char* name : {"Иван", "Мария", "Пётр"}) {
            add(name);
        }
        const Json before = snapshot();
        const FloorOutcome outcome = act(FloorAction::MakeDeal, c.make(s()));
        EXPECT_FALSE(outcome.done);
        EXPECT_EQ(outcome.refusal, c.refusal);
        // A refused deal must leave no trace, in particular no payouts frozen on the way.
        EXPECT_EQ(snapshot(), before);
    }
    // One player left has no one to deal with.
    app.reset();
    storage.items().clear();
    add("Иван");
    const QString out = add("Мария");
    act(FloorAction::Eliminate, on(out));
    EXPECT_EQ(act(FloorAction::MakeDeal, dealArgs(s(), DealMethod::Even, {1})).refusal,
              "refused.dealPlayers");
}

// The room's tables follow the game: everyone in is drawn a seat when the tables are set, a late
// entry is seated at the emptiest table, a player out leaves their seat, and a move the floor
// confirms says where it took the player. What cannot be done is refused with its reason.
TEST_F(FloorTest, TheTablesFollowTheGameAndRefuseWhatCannotBe) {
    const QStringList ids{add("Иван"), add("Мария"), add("Пётр")};
    const auto refusal = [&](FloorAction action, const ActionArgs& a) {
        return act(action, a).refusal.toStdString();
    };
    // Without tables there is nothing to draw.
    EXPECT_EQ(refusal(FloorAction::DrawSeats, {}), "refused.noTables");
    EXPECT_EQ(refusal(FloorAction::SetTables, tables(61, 9)), "refused.tableCount");
    EXPECT_EQ(refusal(FloorAction::SetTables, tables(2, 11)), "refused.seatCount");
    // Two tables of two make four seats for three players: one late entry fits, and the next has
    // to wait.
    ASSERT_TRUE(act(FloorAction::SetTables, tables(2, 2)).done);
    // Fetches the seating from the state on each call, so the checks after an action see the room
    // as it is then.
    const auto room = [&]() -> const Seating& { return *s().tournament.state().seating; };
    EXPECT_EQ(room().players.size(), 3u) << "everyone in is drawn a seat";
    const QString late = add("Олена");
    EXPECT_NE(seating::seatOf(room(), late), nullptr) << "a late entry is seated";
    const QString fifth = add("Ярема");
    EXPECT_EQ(seating::seatOf(room(), fifth), nullptr) << "no seat is left for a fifth";
    ASSERT_TRUE(act(FloorAction::Eliminate, on(ids[0])).done);
    EXPECT_EQ(seating::seatOf(room(), ids[0]), nullptr) << "out, the seat is free";
    EXPECT_NE(seating::seatOf(room(), fifth), nullptr) << "and the one waiting takes a seat";

    // A copy, since a pointer into the seating should not be relied on across later actions.
    const SeatedPlayer maria = *seating::seatOf(room(), ids[1]);
    ActionArgs taken = on(ids[1]);
    // The table the player is not at. With four players in four seats it is full, so an occupied
    // seat is sure to be found there.
    taken.table = maria.table == 1 ? 2 : 1;
    taken.seat = 1;
    const SeatedPlayer* there = nullptr;
    for (const SeatedPlayer& p : room().players) {
        if (p.table == *taken.table) {
            there = &p;
        }
    }
    ASSERT_NE(there, nullptr);
    taken.seat = there->seat;
    EXPECT_EQ(refusal(FloorAction::MovePlayer, taken), "refused.seatTaken");
    // The seat is still the occupied one, yet the answer is about the table: whether the table
    // exists is settled before its seats are looked at.
    taken.table = 9;
    EXPECT_EQ(refusal(FloorAction::MovePlayer, taken), "refused.noSuchTable");
    EXPECT_EQ(refusal(FloorAction::MovePlayer,
                      [&] {
                          // This player was eliminated above and holds no seat, so there is
                          // nowhere to move them from.
                          ActionArgs a = on(ids[0]);
                          a.table = 1;
                          a.seat = 1;
                          return a;
                      }()),
              "refused.notSeated");
    // Two against two is balanced, so no move is pending, neither for this player nor for anyone.
    EXPECT_EQ(refusal(FloorAction::ConfirmMove, on(ids[1])), "refused.noSuchMove");
    EXPECT_EQ(refusal(FloorAction::ConfirmMoves, {}), "refused.noMoves");

    ActionArgs order;
    // Four ways to miss the rule that each existing table appears exactly once: table 2 left out,
    // table 1 given twice, an unknown table 3 in place of 1, and a table too many.
    for (const std::vector<int>& wrong : {std::vector<int>{1}, {1, 1}, {2, 3}, {1, 2, 3}}) {
        order.order = wrong;
        EXPECT_EQ(refusal(FloorAction::SetBreakOrder, order), "refused.breakOrder");
    }
    order.order = std::vector<int>{1, 2};
    ASSERT_TRUE(act(FloorAction::SetBreakOrder, order).done);
    EXPECT_EQ(room().breakOrder, (std::vector<int>{1, 2}));
    ActionArgs named;
    named.table = 2;
    // The spaces at the ends are dropped and the run inside becomes one, so the name stored is
    // `VIP у окна`.
    named.text = QStringLiteral("  VIP   у окна ");
    ASSERT_TRUE(act(FloorAction::NameTable, named).done);
    EXPECT_EQ(seating::table(room(), 2)->name, QStringLiteral("VIP у окна"));
    // Thirty-one characters are one name too long to keep; the name set before stays in force.
    named.text = QString(31, QLatin1Char('x'));
    EXPECT_EQ(refusal(FloorAction::NameTable, named), "refused.tableName");
    named.table = 7;
    // A short, acceptable name, so that the table number is what gets refused.
    named.text = QStringLiteral("X");
    EXPECT_EQ(refusal(FloorAction::NameTable, named), "refused.noSuchTable");
    ActionArgs tolerance;
    tolerance.count = 4;
    EXPECT_EQ(refusal(FloorAction::SetTolerance, tolerance), "refused.tolerance");
    tolerance.count = 3;
    ASSERT_TRUE(act(FloorAction::SetTolerance, tolerance).done);
    EXPECT_EQ(room().tolerance, 3);

    // Once the clock has started, seats are no longer drawn anew, as that would move people in the
    // middle of play.
    act(FloorAction::StartPause);
    EXPECT_EQ(refusal(FloorAction::DrawSeats, {}), "refused.drawStarted");
}

// A cash game's tables keep their players where they sit: nobody is moved for balance.
TEST_F(FloorTest, ACashGameMovesNobody) {
    QStringList ids;
    for (const char* name : {"Иван", "Мария", "Пётр", "Олег", "Анна", "Юрий"}) {
        ids << add(name);
    }
    // This local hides the helper `tables()` inside the test, so the fields are filled in by hand.
    ActionArgs tables;
    tables.count = 2;
    tables.seats = 4;
    ASSERT_TRUE(act(FloorAction::SetTables, tables).done);
    ActionArgs cash;
    cash.mode = GameMode::Cash;
    ASSERT_TRUE(act(FloorAction::SwitchMode, cash).done);
    const auto room = [&]() -> const Seating& { return *s().tournament.state().seating; };
    for (const QString& id : ids) {
        // A seat is expected for each id still to come, which holds because a cash game neither
        // moves nor unseats the others when someone leaves.
        if (seating::seatOf(room(), id)->table == 1) {
            ASSERT_TRUE(act(FloorAction::RemovePlayer, on(id)).done);
        }
    }
    // Nobody against three is a wider gap than the four against two that makes a move due in a
    // tournament, and still nothing is proposed.
    EXPECT_EQ(seating::playersAt(room(), 1), 0);
    EXPECT_TRUE(room().pending.empty()) << "an empty table stays empty";
    const QString late = add("Ева");
    EXPECT_EQ(seating::seatOf(room(), late)->table, 1) << "a newcomer sits at the emptiest";
}

// Hand for hand: switching it on stops the clock; a deal runs it, and the hand over stops it and
// takes the hand's minutes off the level; what does not fit the moment is refused.
TEST_F(FloorTest, HandForHandStopsTheClockBetweenHands) {
    add("Иван");
    add("Мария");
    const auto refusal = [&](FloorAction action, const ActionArgs& a = {}) {
        return act(action, a).refusal.toStdString();
    };
    EXPECT_EQ(refusal(FloorAction::Deal), "refused.handForHandOff");
    ASSERT_TRUE(act(FloorAction::StartPause).done);
    time.advance(60'000);
    ActionArgs onOff;
    onOff.count = 1;
    ASSERT_TRUE(act(FloorAction::HandForHand, onOff).done);
    EXPECT_FALSE(s().timer.state().isRunning) << "the clock waits for the deal";
    // Taken with the clock stopped, so it is a fixed base for the sums below.
    const qint64 before = s().timer.state().timeRemainingMs;
    EXPECT_EQ(refusal(FloorAction::HandOver), "refused.noHandDealt");

    ASSERT_TRUE(act(FloorAction::Deal).done);
    EXPECT_TRUE(s().timer.state().isRunning);
    EXPECT_EQ(refusal(FloorAction::Deal), "refused.handDealt");
    time.advance(30'000);
    ASSERT_TRUE(act(FloorAction::HandOver).done);
    EXPECT_FALSE(s().timer.state().isRunning);
    // Two amounts come off: the 30 seconds that really ran and the 60 that the hand is charged by
    // default. The level ends up 90 seconds shorter than when the clock was stopped.
    EXPECT_EQ(s().timer.state().timeRemainingMs, before - 30'000 - 60'000);
    EXPECT_EQ(s().tournament.state().handForHand->hand, 1);

    ActionArgs minutes;
    minutes.count = 11;
    EXPECT_EQ(refusal(FloorAction::SetHandMinutes, minutes), "refused.handMinutes");
    // Zero is accepted and means that a hand costs just the time the clock ran.
    minutes.count = 0;
    ASSERT_TRUE(act(FloorAction::SetHandMinutes, minutes).done);
    ASSERT_TRUE(act(FloorAction::Deal).done);
    time.advance(10'000);
    ASSERT_TRUE(act(FloorAction::HandOver).done);
    // 90 seconds from the first hand plus the 10 that ran in the second make 100, with no fixed
    // charge added.
    EXPECT_EQ(s().timer.state().timeRemainingMs, before - 100'000) << "no minutes off now";
    EXPECT_EQ(s().tournament.state().handForHand->hand, 2);

    // Knocked out while a hand is dealt: the hand and the table are kept for a tie.
    ASSERT_TRUE(act(FloorAction::Deal).done);
    const QString out = s().players.players().front().id;
    ASSERT_TRUE(act(FloorAction::Eliminate, on(out)).done);
    // Two hands are complete and a third is dealt, so the elimination is marked with hand 3.
    EXPECT_EQ(player(out).outInHand, 3);
    EXPECT_EQ(player(out).outAtTable, 0) << "the room is not seated";
    ASSERT_TRUE(act(FloorAction::Reinstate, on(out)).done);
    // The mark goes with the elimination; left behind, it could count towards a later tie.
    EXPECT_FALSE(player(out).outInHand);
    ASSERT_TRUE(act(FloorAction::HandOver).done);

    // Undone, the hand is in play again and the clock runs.
    ASSERT_TRUE(s().floor.undo().done);
    EXPECT_TRUE(s().tournament.state().handForHand->dealt);
    EXPECT_TRUE(s().timer.state().isRunning);
    ASSERT_TRUE(act(FloorAction::HandOver).done);
    onOff.count = 0;
    ASSERT_TRUE(act(FloorAction::HandForHand, onOff).done);
    EXPECT_EQ(refusal(FloorAction::Deal), "refused.handForHandOff");
}

TEST_F(FloorTest, AConfirmedMoveSaysWhereItTookThePlayer) {
    for (const char* name : {"Иван", "Мария", "Пётр"}) {
        add(name);
    }
    const QString moving = unbalance(s());
    // A copy, because confirming the move empties the pending list it is read from.
    const SeatMove move = s().tournament.state().seating->pending.moves.front();
    ASSERT_TRUE(act(FloorAction::ConfirmMove, on(moving)).done);
    const SeatedPlayer* now = seating::seatOf(*s().tournament.state().seating, moving);
    EXPECT_EQ(now->table, move.toTable);
    EXPECT_EQ(now->seat, move.toSeat);
    // The confirmation is the latest action, so it is the entry undo would take next.
    const JournalEntry* entry = s().floor.nextToUndo();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(journalwords::describe(*entry, StringTable::russian(), "$"),
              QStringLiteral("%1 → стол %2, место %3")
                  .arg(player(moving).name)
                  .arg(move.toTable)
                  .arg(move.toSeat));
    EXPECT_TRUE(s().tournament.state().seating->pending.empty());

    // The room is told where the player went, at the moment it was confirmed; undone, it is not.
    const std::vector<SeatNews> news =
        seating::newsShown(*s().tournament.state().seating, time.now());
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].playerId, moving);
    EXPECT_EQ(news[0].table, move.toTable);
    // The manual time has not moved since the confirmation, so the two times are equal to the
    // millisecond.
    EXPECT_EQ(news[0].at, time.now());
    ASSERT_TRUE(s().floor.undo().done);
    EXPECT_TRUE(seating::newsShown(*s().tournament.state().seating, time.now()).empty());
}

// A player put back in takes their place back; those knocked out after them move one place up,
// so the places stay whole and the next one out gets the right place.
TEST_F(FloorTest, ReinstatingTheFifthOfTenRenumbersThePlaces) {
    QStringList ids;
    for (int i = 0; i < 12; ++i) {
        // The temporary byte array lives until the end of the whole statement, so the pointer is
        // valid for as long as `add` runs.
        ids << add(QStringLiteral("P%1").arg(i).toUtf8().constData());
    }
    for (int i = 0; i < 10; ++i) {
        act(FloorAction::Eliminate, on(ids[i]));
    }
    // The first out of twelve takes place 12, the next 11, and so on: the fifth takes 12 - 4 = 8,
    // and the tenth takes 3.
    EXPECT_EQ(*player(ids[4]).finishPosition, 8);
    ASSERT_TRUE(act(FloorAction::Reinstate, on(ids[4])).done);

    std::vector<int> places;
    for (const Player& p : s().players.players()) {
        if (p.finishPosition) {
            places.push_back(*p.finishPosition);
        }
    }
    std::sort(places.begin(), places.end());
    // Nine are out and three are in, so the places taken run from 4 to 12 without a gap or a
    // repeat. Without renumbering, 3 would be taken and 8 empty.
    EXPECT_EQ(places, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(*player(ids[5]).finishPosition, 8) << "the next one out after takes the freed place";
    EXPECT_EQ(*player(ids[3]).finishPosition, 9) << "those out before keep theirs";
    act(FloorAction::Eliminate, on(ids[10]));
    // Three were in before this one, counting the player put back, so the place is 3 again.
    EXPECT_EQ(*player(ids[10]).finishPosition, 3);

    // Undone step by step, the eliminations come back out in the order they were made.
    s().floor.undo();
    // The first undo takes back the last elimination and this one the reinstatement, which must
    // return the later players to their old places too.
    s().floor.undo();
    EXPECT_EQ(*player(ids[4]).finishPosition, 8);
    EXPECT_EQ(*player(ids[9]).finishPosition, 3);
}

TEST_F(FloorTest, UndoWorksAfterARestart) {
    const QString ivan = add("Иван");
    const QString olga = add("Ольга");
    act(FloorAction::Rebuy, on(ivan));
    act(FloorAction::Eliminate, on(olga));
    const Json afterAll = snapshot();

    restart();
    EXPECT_EQ(snapshot(), afterAll);
    ASSERT_TRUE(s().floor.undo().done);
    EXPECT_FALSE(player(olga).isEliminated);
    ASSERT_TRUE(s().floor.undo().done);
    EXPECT_EQ(player(ivan).rebuys, 0);

    restart();
    EXPECT_EQ(player(ivan).rebuys, 0) << "the undo is kept";
    ASSERT_TRUE(s().floor.redo().done) << "and so is what may be redone";
    EXPECT_EQ(player(ivan).rebuys, 1);
    // A new action drops what was left to redo.
    act(FloorAction::Addon, on(ivan));
    restart();
    // The elimination undone earlier was still waiting to be redone until the add-on was
    // performed, and the restart must not bring it back.
    EXPECT_FALSE(s().floor.redo().done);
    // Two registrations, the rebuy and the add-on. The dropped elimination is gone from the
    // journal itself and not merely marked.
    ASSERT_EQ(s().journal.size(), 4);
    EXPECT_EQ(s().journal.back().action, actions::kAddon);
}

// A reset, a mode switch, a template loaded or a finished tournament closes the undo range, and
// undo says so instead of reaching across it.
TEST_F(FloorTest, UndoStopsAtWhatClosesTheRange) {
    const QString ivan = add("Иван");
    act(FloorAction::Rebuy, on(ivan));
    ASSERT_TRUE(act(FloorAction::ResetClock).done);

    const FloorOutcome outcome = s().floor.undo();
    EXPECT_FALSE(outcome.done);
    // The rebuy lies before the reset, so the refused undo leaves it standing.
    EXPECT_EQ(player(ivan).rebuys, 1);
    EXPECT_TRUE(shownNotice().startsWith("Дальше отмена не идёт: ")) << shownNotice().toStdString();
    EXPECT_TRUE(shownNotice().endsWith("Часы сброшены")) << shownNotice().toStdString();

    ActionArgs cash;
    cash.mode = GameMode::Cash;
    ASSERT_TRUE(act(FloorAction::SwitchMode, cash).done);
    EXPECT_EQ(s().settings.state().gameMode, GameMode::Cash);
    // Switching the mode closes the range as well, so nothing is offered for undo.
    EXPECT_EQ(s().floor.nextToUndo(), nullptr);
    // Back to the tournament, the clock shows the first row's full time.
    ActionArgs tournament;
    tournament.mode = GameMode::Tournament;
    ASSERT_TRUE(act(FloorAction::SwitchMode, tournament).done);
    EXPECT_EQ(s().timer.state().timeRemainingMs, s().tournament.levels().front().durationMs());
    EXPECT_GT(s().timer.state().timeRemainingMs, 0);
}

// Every refusal names its reason in the notice line.
TEST_F(FloorTest, RefusalsSayWhy) {
    const QString ivan = add("Иван");
    const QString olga = add("Ольга");
    act(FloorAction::Eliminate, on(olga));
    ActionArgs noName;
    // Nothing but spaces counts as an empty name.
    noName.name = "   ";
    ActionArgs selfKnockout = on(ivan);
    selfKnockout.knockedOutBy = ivan;
    ActionArgs noSale = on(ivan);
    noSale.category = SideSaleCategory::Food;
    noSale.amount = 0;
    ActionArgs tooMany;
    tooMany.count = 101;
    struct Case {
        FloorAction action;
        ActionArgs args;
        const char* reason;
        const char* notice;
    };
    const Case cases[] = {
        {FloorAction::RegisterPlayer, noName, "refused.nameEmpty", "Введите имя игрока"},
        {FloorAction::Eliminate, on(olga), "refused.playerOut", "Этот игрок уже выбыл"},
        {FloorAction::Reinstate, on(ivan), "refused.playerIn", "Этот игрок ещё в игре"},
        {FloorAction::Eliminate, selfKnockout, "refused.ownKnockout",
         "Игрок не может выбить сам себя"},
        {FloorAction::Bounty, on(ivan), "refused.bountyOff", "Баунти в этом турнире выключены"},
        {FloorAction::SideSale, noSale, "refused.amountNotPositive",
         "Сумма должна быть больше нуля"},
        {FloorAction::Rebuy, on("nobody"), "refused.noSuchPlayer", "Этого игрока нет в списке"},
        {FloorAction::BulkRegister, tooMany, "refused.bulkCount",
         "За раз можно добавить от 1 до 100 игроков"},
        {FloorAction::Pay, on(ivan), "refused.missingArgument", "Действию не хватает данных"},
        {FloorAction::PreviousLevel, {}, "refused.firstLevel", "Это первый уровень"},
        {FloorAction::UnfinalizePrizes,
         {},
         "refused.prizesNotFinalized",
         "Выплаты ещё не утверждены"},
    };
    const Json before = snapshot();
    // Counted along with the snapshot, since a journal line written for a refused action would not
    // show in the snapshot.
    const int entries = s().journal.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const FloorOutcome outcome = act(c.action, c.args);
        EXPECT_FALSE(outcome.done);
        EXPECT_EQ(outcome.refusal, c.reason);
        EXPECT_EQ(shownNotice(), QString::fromUtf8(c.notice));
        // Clears the line, so that a text left from one case cannot satisfy the next.
        s().notices.dismiss();
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(s().journal.size(), entries) << "a refused action is not journalled";

    // Registration closes with its row on the clock.
    std::vector<Level> levels = s().tournament.levels();
    // The row goes in at the front, so one step of the clock is enough to close registration.
    // Rebuys close with it, while the add-on is still sold.
    levels.insert(levels.begin(), Level{"reg", LevelType::RegistrationClose, 0, 0, 0, 60, {}});
    s().tournament.setLevels(levels);
    act(FloorAction::NextLevel);
    EXPECT_EQ(act(FloorAction::QuickRegister).refusal, "refused.registrationClosed");
    EXPECT_EQ(act(FloorAction::Rebuy, on(ivan)).refusal, "refused.registrationClosed");
    EXPECT_TRUE(act(FloorAction::Addon, on(ivan)).done);
}

// A remote device calls actions by name with JSON; what does not fit is refused before any check.
TEST_F(FloorTest, ActionsCalledByNameAreShapeChecked) {
    const QString ivan = add("Иван");
    // A source of the remote kind with the name of the device, which the journal keeps and shows
    // at the end of its line.
    const ActionSource phone{ActionSource::Kind::Remote, QStringLiteral("Телефон Ани")};
    struct Case {
        const char* name;
        Json args;
        const char* refusal;
    };
    // The cases separate three answers: a name that cannot be called, arguments of the wrong form
    // or type, and arguments that are well formed but lack something the action needs.
    const Case cases[] = {
        {"fold", Json::object(), "refused.unknownAction"},
        {"rebuy", Json::array(), "refused.badArguments"},
        {"rebuy", Json{{"playerId", 5}}, "refused.badArguments"},
        {"pay", Json{{"playerId", ivan.toStdString()}, {"method", "crypto"}},
         "refused.badArguments"},
        {"rebuy", Json::object(), "refused.missingArgument"},
        // Only the program marks a tournament finished, when its records are kept.
        {"finish-tournament", Json::object(), "refused.unknownAction"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s().floor.perform(c.name, c.args, phone).refusal, c.refusal) << c.name;
    }
    ASSERT_TRUE(
        s().floor.perform("pay", Json{{"playerId", ivan.toStdString()}, {"method", "card"}}, phone)
            .done);
    const JournalEntry& entry = s().journal.back();
    EXPECT_EQ(entry.source, phone);
    EXPECT_EQ(journalwords::describe(entry, StringTable::russian(), "₴"),
              "Иван: оплата картой (200₴) · Телефон Ани");
}

// A rename keeps the entry and its link to the database; the journal line names both names; an
// empty name is refused.
TEST_F(FloorTest, RenamingKeepsTheEntryAndSaysBothNames) {
    // Added on the store directly, with a database id, since the link is what the rename has to
    // leave alone.
    s().players.addPlayer("Иван", QStringLiteral("db-7"));
    const QString id = s().players.players().back().id;
    ActionArgs a = on(id);
    a.name = "  ";
    EXPECT_EQ(act(FloorAction::RenamePlayer, a).refusal, "refused.nameEmpty");
    // The spaces around the name are trimmed before it is stored and journalled.
    a.name = " Иван Петров ";
    ASSERT_TRUE(act(FloorAction::RenamePlayer, a).done);
    EXPECT_EQ(player(id).name, "Иван Петров");
    EXPECT_EQ(player(id).dbPlayerId, QStringLiteral("db-7"));
    EXPECT_EQ(journalwords::describe(s().journal.back(), StringTable::russian(), "₴"),
              "Иван теперь зовётся Иван Петров");
}

// The journal keeps its newest pages: an evening longer than it holds loses its oldest lines, and
// a restart reads back exactly what was kept.
TEST_F(FloorTest, TheJournalIsBoundedAndReadsBackWhole) {
    const QString ivan = add("Иван");
    const int limit = FloorJournal::kPages * FloorJournal::kPageSize;
    // With the registration this writes limit + 131 entries, more than the journal holds, so the
    // oldest are dropped along the way.
    for (int i = 0; i < limit + 130; ++i) {
        ActionArgs a = on(ivan);
        a.chips = i + 1;
        act(FloorAction::SetBonusChips, a);
    }
    const FloorJournal& journal = s().journal;
    ASSERT_LE(journal.size(), limit);
    // The lower bound allows for a whole page being dropped at once, which can leave the journal
    // up to one page short of its limit.
    ASSERT_GE(journal.size(), limit - FloorJournal::kPageSize);
    EXPECT_EQ(journal.back().args.chips, limit + 130);
    std::vector<Json> kept;
    for (int i = 0; i < journal.size(); ++i) {
        // Kept as JSON, so that each entry can be compared in full after the restart with what it
        // was before.
        kept.push_back(fieldio::toJson(journal.at(i)));
    }
    restart();
    // Read back page by page as the entries are asked for, from the newest to the oldest.
    ASSERT_EQ(s().journal.size(), journal.size());
    for (int i = s().journal.size() - 1; i >= 0; --i) {
        ASSERT_EQ(fieldio::toJson(s().journal.at(i)), kept[static_cast<std::size_t>(i)]) << i;
        // The numbers in `seq` do not start at zero once old entries are gone, so finding an entry
        // by its number has to allow for those dropped.
        ASSERT_EQ(s().journal.indexOf(s().journal.at(i).seq), i);
    }
    // Undone on an old page after the restart, the entry is written back there.
    ASSERT_TRUE(s().floor.undo().done);
    restart();
    EXPECT_TRUE(s().journal.back().undone);
    // The first entry was the registration, which has no chips. Finding chips on the oldest entry
    // shows that the registration has been dropped.
    EXPECT_TRUE(s().journal.at(0).args.chips.has_value());
}

// Undoing back over a page boundary and then acting anew empties the later page; the journal
// still reads back whole from the page before it.
TEST_F(FloorTest, ARedoDroppedAcrossPagesReadsBack) {
    const QString ivan = add("Иван");
    // One registration and 140 changes make 141 entries; undoing 60 leaves 81 in force.
    for (int i = 0; i < 140; ++i) {
        ActionArgs a = on(ivan);
        a.chips = i + 1;
        act(FloorAction::SetBonusChips, a);
    }
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(s().floor.undo().done) << i;
    }
    act(FloorAction::Rebuy, on(ivan));
    // The rebuy drops the 60 undone entries and adds itself: 141 - 60 + 1 = 82.
    ASSERT_EQ(s().journal.size(), 82);
    restart();
    ASSERT_EQ(s().journal.size(), 82);
    EXPECT_EQ(s().journal.back().action, actions::kRebuy);
    // The changes set the chips to 1, 2 and so on up to 140, so with the last 60 undone the value
    // is 80.
    EXPECT_EQ(player(ivan).bonusChips, 80);
    // Undo still works on the entries read back, and takes the rebuy first as the newest of them.
    ASSERT_TRUE(s().floor.undo().done);
    EXPECT_EQ(player(ivan).rebuys, 0);
}

}  // namespace
}  // namespace tablemark::test
