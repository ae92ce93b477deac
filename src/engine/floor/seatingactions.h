#pragma once

#include "engine/floor/floortable.h"
#include "engine/seating/seating.h"

// The checks and effects of the actions on the room's tables: setting them up, the draw, the
// moves the floor confirms and a player moved by hand. Every other action keeps the seats in step
// with who is in (see `syncSeats`).
namespace tablemark::seatingactions {

// The most tables a room is set up with.
constexpr int kMostTables = 60;
constexpr int kFewestSeats = 2;
constexpr int kMostSeats = 10;

Refusal checkSetTables(const FloorStores& s, const ActionArgs& a);
void doSetTables(FloorStores& s, const ActionArgs& a);
Refusal checkDrawSeats(const FloorStores& s, const ActionArgs& a);
void doDrawSeats(FloorStores& s, const ActionArgs& a);
Refusal checkConfirmMove(const FloorStores& s, const ActionArgs& a);
void doConfirmMove(FloorStores& s, const ActionArgs& a);
Refusal checkConfirmMoves(const FloorStores& s, const ActionArgs& a);
void doConfirmMoves(FloorStores& s, const ActionArgs& a);
Refusal checkMovePlayer(const FloorStores& s, const ActionArgs& a);
void doMovePlayer(FloorStores& s, const ActionArgs& a);
// Marks the seat with the dealer button at a table (seat 0 takes the mark away); who moves next
// from that table is worked out anew.
Refusal checkSetButton(const FloorStores& s, const ActionArgs& a);
void doSetButton(FloorStores& s, const ActionArgs& a);
// The order the tables in play break in: each of them once, the first to break first.
Refusal checkSetBreakOrder(const FloorStores& s, const ActionArgs& a);
void doSetBreakOrder(FloorStores& s, const ActionArgs& a);
// How many players more the fullest table may have than the emptiest (1 to 3).
constexpr int kMostTolerance = 3;
Refusal checkSetTolerance(const FloorStores& s, const ActionArgs& a);
void doSetTolerance(FloorStores& s, const ActionArgs& a);
// Names a table ("" takes the name away); the name is trimmed and at most this long.
constexpr int kLongestTableName = 30;
Refusal checkNameTable(const FloorStores& s, const ActionArgs& a);
void doNameTable(FloorStores& s, const ActionArgs& a);

// After any action: whoever is out or gone leaves their seat, whoever is in without one is drawn
// a seat while there is room, and the moves waiting are worked out anew when the room changed.
void syncSeats(FloorStores& s);

// The move waiting for that player, or nullptr.
const SeatMove* pendingMove(const Seating& seating, const QString& playerId);

}  // namespace tablemark::seatingactions
