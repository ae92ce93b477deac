/*
 * Binds each floor action to its name, its text key, the arguments it needs, what it touches,
 * whether it closes the undo range, and the pair of functions that check and perform it. A lookup
 * starts either from the enum value, which indexes the table directly, or from a text name, which
 * is searched for row by row. Both return the same static rows, so the two routes cannot disagree
 * about an action. The row found then tells the argument test which optional members must be
 * filled before the row's check and do functions have something to work on.
 */
#include "engine/floor/floortable.h"

#include "bridge/actions.h"
#include "engine/floor/cashactions.h"
#include "engine/floor/dealactions.h"
#include "engine/floor/gameactions.h"
#include "engine/floor/handactions.h"
#include "engine/floor/playeractions.h"
#include "engine/floor/seatingactions.h"

namespace tablemark {

namespace {

using namespace playeractions;
using namespace gameactions;
using namespace seatingactions;
using namespace handactions;
using namespace cashactions;
using namespace dealactions;
using A = FloorAction;

// Both constants fill the same boolean column, which asks whether an action closes the range. That
// is why the undoable one is false: swapping the values would turn every ordinary action into a
// barrier for undo.
constexpr bool kUndoable = false;
// Given to the clock reset, the mode switch, loading a template, finishing the tournament and
// ending the cash night. Once such an entry is in the journal, undo does not go back past it.
constexpr bool kClosesRange = true;

}  // namespace

// Built on the first call and kept until the program ends, so references and pointers to its rows
// stay valid. Row order is part of the contract: a row's position must equal the numeric value of
// its action, so a new action goes in the same place here and in the enum. Text keys need not be
// unique, as the first two rows share one, and a check may serve several rows, as checkOnList
// does. Needs and touches are bit sets joined with `|`. The final `true` is written only for the
// two finishing actions; other rows leave that member at its default.
const std::vector<FloorActionRow>& floorActionTable() {
    // clang-format off
    static const std::vector<FloorActionRow> table{
        {A::RegisterPlayer, actions::kRegisterPlayer, "floorActions.registerPlayer", NeedsName, TouchesPlayers, kUndoable, checkRegister, doRegister},
        {A::RegisterFromDatabase, actions::kRegisterFromDatabase, "floorActions.registerPlayer", NeedsName | NeedsDbPlayer, TouchesPlayers, kUndoable, checkRegisterFromDatabase, doRegisterFromDatabase},
        {A::QuickRegister, actions::kQuickRegister, "floorActions.quickRegister", NeedsNothing, TouchesPlayers, kUndoable, checkQuickRegister, doQuickRegister},
        {A::BulkRegister, actions::kBulkRegister, "floorActions.bulkRegister", NeedsCount, TouchesPlayers, kUndoable, checkBulkRegister, doBulkRegister},
        {A::RemovePlayer, actions::kRemovePlayer, "floorActions.removePlayer", NeedsPlayer, TouchesPlayers, kUndoable, checkRemove, doRemove},
        {A::ClearPlayers, actions::kClearPlayers, "floorActions.clearPlayers", NeedsNothing, TouchesPlayers, kUndoable, checkClear, doClear},
        {A::Rebuy, actions::kRebuy, "floorActions.rebuy", NeedsPlayer, TouchesPlayers, kUndoable, checkRebuy, doRebuy},
        {A::Addon, actions::kAddon, "floorActions.addon", NeedsPlayer, TouchesPlayers, kUndoable, checkAddon, doAddon},
        {A::BuyType, actions::kBuyType, "floorActions.buyType", NeedsPlayer | NeedsType, TouchesPlayers, kUndoable, checkBuyType, doBuyType},
        {A::Bounty, actions::kBounty, "floorActions.bounty", NeedsPlayer, TouchesPlayers, kUndoable, checkBounty, doBounty},
        {A::SetBountyWins, actions::kSetBountyWins, "floorActions.setBountyWins", NeedsPlayer | NeedsCount, TouchesPlayers, kUndoable, checkSetBountyWins, doSetBountyWins},
        {A::Eliminate, actions::kEliminate, "floorActions.eliminate", NeedsPlayer, TouchesPlayers, kUndoable, checkEliminate, doEliminate},
        {A::Reinstate, actions::kReinstate, "floorActions.reinstate", NeedsPlayer, TouchesPlayers, kUndoable, checkReinstate, doReinstate},
        {A::SideSale, actions::kSideSale, "floorActions.sideSale", NeedsPlayer | NeedsCategory | NeedsAmount, TouchesPlayers, kUndoable, checkSideSale, doSideSale},
        {A::Pay, actions::kPay, "floorActions.pay", NeedsPlayer | NeedsMethod, TouchesPlayers, kUndoable, checkPay, doPay},
        {A::SetBonusChips, actions::kSetBonusChips, "floorActions.setBonusChips", NeedsPlayer | NeedsChips, TouchesPlayers, kUndoable, checkSetBonusChips, doSetBonusChips},
        {A::SetComment, actions::kSetComment, "floorActions.setComment", NeedsPlayer | NeedsText, TouchesPlayers, kUndoable, checkSetComment, doSetComment},
        {A::RenamePlayer, actions::kRenamePlayer, "floorActions.renamePlayer", NeedsPlayer | NeedsName, TouchesPlayers, kUndoable, checkRename, doRename},
        {A::LinkToDatabase, actions::kLinkToDatabase, "floorActions.linkToDatabase", NeedsPlayer | NeedsDbPlayer, TouchesPlayers, kUndoable, checkLinkToDatabase, doLinkToDatabase},
        {A::StartPause, actions::kStartPause, "floorActions.startPause", NeedsNothing, TouchesClock, kUndoable, checkStartPause, doStartPause},
        {A::NextLevel, actions::kNextLevel, "floorActions.nextLevel", NeedsNothing, TouchesClock, kUndoable, checkNextLevel, doNextLevel},
        {A::PreviousLevel, actions::kPreviousLevel, "floorActions.previousLevel", NeedsNothing, TouchesClock, kUndoable, checkPreviousLevel, doPreviousLevel},
        {A::ResetClock, actions::kResetClock, "floorActions.resetClock", NeedsNothing, TouchesClock, kClosesRange, checkResetClock, doResetClock},
        {A::SwitchMode, actions::kSwitchMode, "floorActions.switchMode", NeedsMode, TouchesClock, kClosesRange, checkSwitchMode, doSwitchMode},
        {A::LoadTemplate, actions::kLoadTemplate, "floorActions.loadTemplate", NeedsTemplate, TouchesClock | TouchesPrizes, kClosesRange, checkLoadTemplate, doLoadTemplate},
        {A::ChoosePayoutPlaces, actions::kChoosePayoutPlaces, "floorActions.choosePayoutPlaces", NeedsPercentages, TouchesPrizes, kUndoable, checkChoosePayoutPlaces, doChoosePayoutPlaces},
        {A::FinalizePrizes, actions::kFinalizePrizes, "floorActions.finalizePrizes", NeedsAmounts, TouchesPrizes, kUndoable, checkFinalizePrizes, doFinalizePrizes},
        {A::UnfinalizePrizes, actions::kUnfinalizePrizes, "floorActions.unfinalizePrizes", NeedsNothing, TouchesPrizes, kUndoable, checkUnfinalizePrizes, doUnfinalizePrizes},
        {A::SetTables, actions::kSetTables, "floorActions.setTables", NeedsCount | NeedsSeats, TouchesPlayers, kUndoable, checkSetTables, doSetTables},
        {A::DrawSeats, actions::kDrawSeats, "floorActions.drawSeats", NeedsNothing, TouchesPlayers, kUndoable, checkDrawSeats, doDrawSeats},
        {A::ConfirmMove, actions::kConfirmMove, "floorActions.confirmMove", NeedsPlayer, TouchesPlayers, kUndoable, checkConfirmMove, doConfirmMove},
        {A::ConfirmMoves, actions::kConfirmMoves, "floorActions.confirmMoves", NeedsNothing, TouchesPlayers, kUndoable, checkConfirmMoves, doConfirmMoves},
        {A::MovePlayer, actions::kMovePlayer, "floorActions.movePlayer", NeedsPlayer | NeedsTable | NeedsSeat, TouchesPlayers, kUndoable, checkMovePlayer, doMovePlayer},
        {A::SetButton, actions::kSetButton, "floorActions.setButton", NeedsTable | NeedsSeat, TouchesPlayers, kUndoable, checkSetButton, doSetButton},
        {A::SetBreakOrder, actions::kSetBreakOrder, "floorActions.setBreakOrder", NeedsOrder, TouchesPlayers, kUndoable, checkSetBreakOrder, doSetBreakOrder},
        {A::SetTolerance, actions::kSetTolerance, "floorActions.setTolerance", NeedsCount, TouchesPlayers, kUndoable, checkSetTolerance, doSetTolerance},
        {A::NameTable, actions::kNameTable, "floorActions.nameTable", NeedsTable | NeedsText, TouchesPlayers, kUndoable, checkNameTable, doNameTable},
        {A::HandForHand, actions::kHandForHand, "floorActions.handForHand", NeedsCount, TouchesClock, kUndoable, checkHandForHand, doHandForHand},
        {A::Deal, actions::kDeal, "floorActions.deal", NeedsNothing, TouchesClock, kUndoable, checkDeal, doDeal},
        {A::HandOver, actions::kHandOver, "floorActions.handOver", NeedsNothing, TouchesClock, kUndoable, checkHandOver, doHandOver},
        {A::SetHandMinutes, actions::kSetHandMinutes, "floorActions.setHandMinutes", NeedsCount, TouchesPlayers, kUndoable, checkSetHandMinutes, doSetHandMinutes},
        {A::MakeDeal, actions::kMakeDeal, "floorActions.makeDeal", NeedsDeal, TouchesPrizes, kUndoable, checkMakeDeal, doMakeDeal},
        {A::CancelDeal, actions::kCancelDeal, "floorActions.cancelDeal", NeedsNothing, TouchesPrizes, kUndoable, checkCancelDeal, doCancelDeal},
        {A::FinishTournament, actions::kFinishTournament, "floorActions.finishTournament", NeedsNothing, TouchesPlayers, kClosesRange, checkFinishTournament, doFinishTournament, true},
        {A::OpenCashTable, actions::kOpenCashTable, "floorActions.openCashTable", NeedsTable | NeedsGame | NeedsSeats, TouchesPlayers, kUndoable, checkOpenTable, doOpenTable},
        {A::CloseCashTable, actions::kCloseCashTable, "floorActions.closeCashTable", NeedsTable, TouchesPlayers, kUndoable, checkCloseTable, doCloseTable},
        {A::AddToWaitingList, actions::kAddToWaitingList, "floorActions.addToWaitingList", NeedsName | NeedsGame, TouchesPlayers, kUndoable, checkAddWaiting, doAddWaiting},
        {A::RemoveFromWaitingList, actions::kRemoveFromWaitingList, "floorActions.removeFromWaitingList", NeedsWaiting, TouchesPlayers, kUndoable, checkOnList, doRemoveWaiting},
        {A::CallNextWaiting, actions::kCallNextWaiting, "floorActions.callNextWaiting", NeedsTable, TouchesPlayers, kUndoable, checkCallNext, doCallNext},
        {A::MarkNoShow, actions::kMarkNoShow, "floorActions.markNoShow", NeedsWaiting, TouchesPlayers, kUndoable, checkOnList, doNoShow},
        {A::SeatCashPlayer, actions::kSeatCashPlayer, "floorActions.seatCashPlayer", NeedsTable, TouchesPlayers, kUndoable, checkSeat, doSeat},
        {A::CashBuyIn, actions::kCashBuyIn, "floorActions.cashBuyIn", NeedsPlayer | NeedsAmount, TouchesPlayers, kUndoable, checkBuyIn, doBuyIn},
        {A::CashOut, actions::kCashOut, "floorActions.cashOut", NeedsPlayer | NeedsAmount, TouchesPlayers, kUndoable, checkCashOut, doCashOut},
        {A::MoveCashPlayer, actions::kMoveCashPlayer, "floorActions.moveCashPlayer", NeedsPlayer | NeedsTable, TouchesPlayers, kUndoable, checkMoveCash, doMoveCash},
        {A::SetTableRake, actions::kSetTableRake, "floorActions.setTableRake", NeedsTable | NeedsAmount, TouchesPlayers, kUndoable, checkSetRake, doSetRake},
        {A::EndCashNight, actions::kEndCashNight, "floorActions.endCashNight", NeedsNothing, TouchesPlayers, kClosesRange, checkEndNight, doEndNight, true},
    };
    // clang-format on
    return table;
}

// Takes constant time because the enum value is the row number: RegisterPlayer is row 0 and Rebuy
// is row 6. If a row were inserted above Rebuy without the same change in the enum, asking for
// Rebuy would return the row before it, and the wrong action would be checked and performed.
const FloorActionRow& floorActionRow(FloorAction action) {
    // The index is not range-checked, so `action` must be a real enumerator with a row; a number
    // cast to the enum from outside needs testing first.
    return floorActionTable()[static_cast<std::size_t>(action)];
}

// The way in for callers that hold only text. The result points into the static table, so the
// caller neither owns nor frees it, and must test it for nullptr before use.
const FloorActionRow* findFloorAction(const QString& name) {
    // The first match wins, so names have to be unique: a second row with the same name could be
    // reached by its enum value but not from here.
    for (const FloorActionRow& row : floorActionTable()) {
        // The comparison is exact, including case. QLatin1String wraps the row's characters
        // without allocating a QString for each row tried.
        if (name == QLatin1String(row.name)) {
            return &row;
        }
    }
    // An unknown name is an ordinary result here, not an error; turning it into a refusal is left
    // to the caller.
    return nullptr;
}

// Tests presence only. An empty name or a count of 0 counts as given, since the optional holds a
// value, and arguments the row does not ask for are ignored. The reason returned is the same
// whichever argument is absent.
Refusal missingArgument(const FloorActionRow& row, const ActionArgs& a) {
    // Pairs each need with whether its argument was given. A new Needs flag must get a line here,
    // or its absence would pass unnoticed. NeedsGame is the one flag that covers two members: a
    // game without stakes counts as missing.
    const std::pair<unsigned, bool> present[] = {
        {NeedsPlayer, a.playerId.has_value()},
        {NeedsName, a.name.has_value()},
        {NeedsDbPlayer, a.dbPlayerId.has_value()},
        {NeedsCount, a.count.has_value()},
        {NeedsMethod, a.method.has_value()},
        {NeedsType, a.typeKey.has_value()},
        {NeedsCategory, a.category.has_value()},
        {NeedsAmount, a.amount.has_value()},
        {NeedsChips, a.chips.has_value()},
        {NeedsText, a.text.has_value()},
        {NeedsMode, a.mode.has_value()},
        {NeedsTemplate, a.templateId.has_value()},
        {NeedsPercentages, a.percentages.has_value()},
        {NeedsAmounts, a.amounts.has_value()},
        {NeedsTable, a.table.has_value()},
        {NeedsSeat, a.seat.has_value()},
        {NeedsSeats, a.seats.has_value()},
        {NeedsOrder, a.order.has_value()},
        {NeedsGame, a.game.has_value() && a.stakes.has_value()},
        {NeedsWaiting, a.waitId.has_value()},
        {NeedsDeal, a.deal.has_value()},
    };
    // Stops at the first gap. MovePlayer needs a player, a table and a seat; given only the first
    // two, it passes the player and table lines and is refused at the seat line.
    for (const auto& [need, has] : present) {
        // The bit test picks out one need from the row's set, which works only while each flag has
        // a bit of its own.
        if ((row.needs & need) && !has) {
            return "refused.missingArgument";
        }
    }
    // Reached when every need of the row is met, and also for rows marked NeedsNothing, which has
    // no line in the list.
    return nullptr;
}

}  // namespace tablemark
