#pragma once

#include "engine/floor/floortable.h"

// The checks and effects of the actions on the clock, the game mode, the structure loaded and the
// prizes.
namespace tablemark::gameactions {

Refusal checkStartPause(const FloorStores& s, const ActionArgs& a);
void doStartPause(FloorStores& s, const ActionArgs& a);
Refusal checkNextLevel(const FloorStores& s, const ActionArgs& a);
void doNextLevel(FloorStores& s, const ActionArgs& a);
Refusal checkPreviousLevel(const FloorStores& s, const ActionArgs& a);
void doPreviousLevel(FloorStores& s, const ActionArgs& a);
Refusal checkResetClock(const FloorStores& s, const ActionArgs& a);
void doResetClock(FloorStores& s, const ActionArgs& a);
Refusal checkSwitchMode(const FloorStores& s, const ActionArgs& a);
void doSwitchMode(FloorStores& s, const ActionArgs& a);
Refusal checkLoadTemplate(const FloorStores& s, const ActionArgs& a);
void doLoadTemplate(FloorStores& s, const ActionArgs& a);
Refusal checkChoosePayoutPlaces(const FloorStores& s, const ActionArgs& a);
void doChoosePayoutPlaces(FloorStores& s, const ActionArgs& a);
Refusal checkFinalizePrizes(const FloorStores& s, const ActionArgs& a);
void doFinalizePrizes(FloorStores& s, const ActionArgs& a);
Refusal checkUnfinalizePrizes(const FloorStores& s, const ActionArgs& a);
void doUnfinalizePrizes(FloorStores& s, const ActionArgs& a);
// A finished tournament is kept by the finisher; the journal only marks it.
Refusal checkFinishTournament(const FloorStores& s, const ActionArgs& a);
void doFinishTournament(FloorStores& s, const ActionArgs& a);

}  // namespace tablemark::gameactions
