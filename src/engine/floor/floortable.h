#pragma once

#include <QString>
#include <vector>

#include "engine/floor/actionargs.h"
#include "engine/floor/floorstores.h"

namespace tablemark {

// Every floor action, in the order of the action table.
enum class FloorAction {
    RegisterPlayer,
    RegisterFromDatabase,
    QuickRegister,
    BulkRegister,
    RemovePlayer,
    ClearPlayers,
    Rebuy,
    Addon,
    BuyType,
    Bounty,
    SetBountyWins,
    Eliminate,
    Reinstate,
    SideSale,
    Pay,
    SetBonusChips,
    SetComment,
    RenamePlayer,
    LinkToDatabase,
    StartPause,
    NextLevel,
    PreviousLevel,
    ResetClock,
    SwitchMode,
    LoadTemplate,
    ChoosePayoutPlaces,
    FinalizePrizes,
    UnfinalizePrizes,
    SetTables,
    DrawSeats,
    ConfirmMove,
    ConfirmMoves,
    MovePlayer,
    SetButton,
    SetBreakOrder,
    SetTolerance,
    NameTable,
    HandForHand,
    Deal,
    HandOver,
    SetHandMinutes,
    MakeDeal,
    CancelDeal,
    FinishTournament,
    OpenCashTable,
    CloseCashTable,
    AddToWaitingList,
    RemoveFromWaitingList,
    CallNextWaiting,
    MarkNoShow,
    SeatCashPlayer,
    CashBuyIn,
    CashOut,
    MoveCashPlayer,
    SetTableRake,
    EndCashNight,
};

// The arguments an action cannot do without.
enum Needs : unsigned {
    NeedsNothing = 0,
    NeedsPlayer = 1u << 0,
    NeedsName = 1u << 1,
    NeedsDbPlayer = 1u << 2,
    NeedsCount = 1u << 3,
    NeedsMethod = 1u << 4,
    NeedsType = 1u << 5,
    NeedsCategory = 1u << 6,
    NeedsAmount = 1u << 7,
    NeedsChips = 1u << 8,
    NeedsText = 1u << 9,
    NeedsMode = 1u << 10,
    NeedsTemplate = 1u << 11,
    NeedsPercentages = 1u << 12,
    NeedsAmounts = 1u << 13,
    NeedsTable = 1u << 14,
    NeedsSeat = 1u << 15,
    NeedsSeats = 1u << 16,
    NeedsOrder = 1u << 17,
    NeedsGame = 1u << 18,
    NeedsWaiting = 1u << 19,
    NeedsDeal = 1u << 20,
};

// What an action changes besides the players, so its journal entry keeps it for undo.
enum Touches : unsigned {
    TouchesPlayers = 0,
    TouchesClock = 1u << 0,
    TouchesPrizes = 1u << 1,
};

// The reason an action is refused, as a text key; nullptr when it may go ahead.
using Refusal = const char*;

// One row of the action table: the action's name (as every source calls it), its title, what it
// needs, its check and its effect. A range-closing action cannot be undone, and undo does not
// reach past it.
struct FloorActionRow {
    FloorAction action;
    const char* name;
    const char* titleKey;
    unsigned needs;
    unsigned touches;
    bool closesRange;
    Refusal (*check)(const FloorStores&, const ActionArgs&);
    void (*perform)(FloorStores&, const ActionArgs&);
    // Marks something the program did by itself (a tournament kept in the records): no source
    // may call it by name.
    bool programOnly = false;
};

const std::vector<FloorActionRow>& floorActionTable();
const FloorActionRow& floorActionRow(FloorAction action);
// The row with that name, or nullptr.
const FloorActionRow* findFloorAction(const QString& name);

// The first argument the row needs that `args` lacks, as a text key; nullptr when none.
Refusal missingArgument(const FloorActionRow& row, const ActionArgs& args);

}  // namespace tablemark
