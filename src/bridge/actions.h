#pragma once

namespace tablemark::actions {

// The names of the floor actions, as every source (the window, the keyboard, a remote device)
// calls them and as the journal stores them. The engine's action table gives each its check and
// its effect.
inline constexpr const char* kRegisterPlayer = "register-player";
inline constexpr const char* kRegisterFromDatabase = "register-from-database";
inline constexpr const char* kQuickRegister = "quick-register";
inline constexpr const char* kBulkRegister = "bulk-register";
inline constexpr const char* kRemovePlayer = "remove-player";
inline constexpr const char* kClearPlayers = "clear-players";
inline constexpr const char* kRebuy = "rebuy";
inline constexpr const char* kAddon = "addon";
inline constexpr const char* kBuyType = "buy-type";
inline constexpr const char* kBounty = "bounty";
inline constexpr const char* kSetBountyWins = "set-bounty-wins";
inline constexpr const char* kEliminate = "eliminate";
inline constexpr const char* kReinstate = "reinstate";
inline constexpr const char* kSideSale = "side-sale";
inline constexpr const char* kPay = "pay";
inline constexpr const char* kSetBonusChips = "set-bonus-chips";
inline constexpr const char* kSetComment = "set-comment";
inline constexpr const char* kRenamePlayer = "rename-player";
inline constexpr const char* kLinkToDatabase = "link-to-database";
inline constexpr const char* kStartPause = "start-pause";
inline constexpr const char* kNextLevel = "next-level";
inline constexpr const char* kPreviousLevel = "previous-level";
inline constexpr const char* kResetClock = "reset-clock";
inline constexpr const char* kSwitchMode = "switch-mode";
inline constexpr const char* kLoadTemplate = "load-template";
inline constexpr const char* kChoosePayoutPlaces = "choose-payout-places";
inline constexpr const char* kFinalizePrizes = "finalize-prizes";
inline constexpr const char* kUnfinalizePrizes = "unfinalize-prizes";
inline constexpr const char* kSetTables = "set-tables";
inline constexpr const char* kDrawSeats = "draw-seats";
inline constexpr const char* kConfirmMove = "confirm-move";
inline constexpr const char* kConfirmMoves = "confirm-moves";
inline constexpr const char* kMovePlayer = "move-player";
inline constexpr const char* kSetButton = "set-button";
inline constexpr const char* kSetBreakOrder = "set-break-order";
inline constexpr const char* kSetTolerance = "set-tolerance";
inline constexpr const char* kNameTable = "name-table";
inline constexpr const char* kHandForHand = "hand-for-hand";
inline constexpr const char* kDeal = "deal";
inline constexpr const char* kHandOver = "hand-over";
inline constexpr const char* kSetHandMinutes = "set-hand-minutes";
// A deal among the players left at the final table, and calling it off.
inline constexpr const char* kMakeDeal = "make-deal";
inline constexpr const char* kCancelDeal = "cancel-deal";
// Written by the journal when a tournament is finished and its records kept.
inline constexpr const char* kFinishTournament = "finish-tournament";
// The cash night: tables, the waiting lists and every sitting's money.
inline constexpr const char* kOpenCashTable = "cash-open-table";
inline constexpr const char* kCloseCashTable = "cash-close-table";
inline constexpr const char* kAddToWaitingList = "cash-wait";
inline constexpr const char* kRemoveFromWaitingList = "cash-unwait";
inline constexpr const char* kCallNextWaiting = "cash-call";
inline constexpr const char* kMarkNoShow = "cash-no-show";
inline constexpr const char* kSeatCashPlayer = "cash-seat";
inline constexpr const char* kCashBuyIn = "cash-buy-in";
inline constexpr const char* kCashOut = "cash-out";
inline constexpr const char* kMoveCashPlayer = "cash-move";
inline constexpr const char* kSetTableRake = "cash-rake";
// Written by the journal when a cash night is ended and its record kept.
inline constexpr const char* kEndCashNight = "cash-end-night";

}  // namespace tablemark::actions
