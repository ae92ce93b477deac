#pragma once

#include "engine/cash/cashrecords.h"
#include "engine/floor/floortable.h"

// The checks and effects of the cash night's actions: tables opened and closed, the waiting
// lists, seating, buy-ins and top-ups, cash-outs and the rake. They act on the cash night only,
// never on the tournament's players, and only in cash mode.
namespace tablemark::cashactions {

constexpr int kHighestTableNumber = 999;
constexpr int kFewestSeats = 2;
constexpr int kMostSeats = 10;
// How long a game's or stakes' name may be.
constexpr int kLongestGameText = 20;
constexpr int kLongestName = 60;

Refusal checkOpenTable(const FloorStores& s, const ActionArgs& a);
void doOpenTable(FloorStores& s, const ActionArgs& a);
Refusal checkCloseTable(const FloorStores& s, const ActionArgs& a);
void doCloseTable(FloorStores& s, const ActionArgs& a);
Refusal checkAddWaiting(const FloorStores& s, const ActionArgs& a);
void doAddWaiting(FloorStores& s, const ActionArgs& a);
// Whether the person named by `waitId` is still on a list (to leave it, or not to come).
Refusal checkOnList(const FloorStores& s, const ActionArgs& a);
void doRemoveWaiting(FloorStores& s, const ActionArgs& a);
// Calls the first one waiting for the table's game (or the one named by `waitId`) to the table.
Refusal checkCallNext(const FloorStores& s, const ActionArgs& a);
void doCallNext(FloorStores& s, const ActionArgs& a);
void doNoShow(FloorStores& s, const ActionArgs& a);
// Seats someone from the waiting list (`waitId`) or a newcomer (`name`) at a table, at `seat` or
// the lowest free one, with a first buy-in when `amount` is given.
Refusal checkSeat(const FloorStores& s, const ActionArgs& a);
void doSeat(FloorStores& s, const ActionArgs& a);
Refusal checkBuyIn(const FloorStores& s, const ActionArgs& a);
void doBuyIn(FloorStores& s, const ActionArgs& a);
Refusal checkCashOut(const FloorStores& s, const ActionArgs& a);
void doCashOut(FloorStores& s, const ActionArgs& a);
Refusal checkMoveCash(const FloorStores& s, const ActionArgs& a);
void doMoveCash(FloorStores& s, const ActionArgs& a);
// The rake a table made (the whole of it, entered again to correct it).
Refusal checkSetRake(const FloorStores& s, const ActionArgs& a);
void doSetRake(FloorStores& s, const ActionArgs& a);
Refusal checkEndNight(const FloorStores& s, const ActionArgs& a);
void doEndNight(FloorStores& s, const ActionArgs& a);

// Who is called next to the table: the first still waiting for its game, or nullptr.
const CashWaiting* nextToCall(const CashState& state, const CashTable& table);

// The table a rake or a call names: the open table of that number, else the last closed one.
const CashTable* tableByNumber(const CashState& state, int number);

}  // namespace tablemark::cashactions
