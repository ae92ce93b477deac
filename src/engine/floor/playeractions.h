#pragma once

#include "engine/floor/floortable.h"
#include "engine/structure/tournamentconfig.h"

// The checks and effects of the actions on the players of the game in progress.
namespace tablemark::playeractions {

Refusal checkRegister(const FloorStores& s, const ActionArgs& a);
void doRegister(FloorStores& s, const ActionArgs& a);
Refusal checkRegisterFromDatabase(const FloorStores& s, const ActionArgs& a);
void doRegisterFromDatabase(FloorStores& s, const ActionArgs& a);
Refusal checkQuickRegister(const FloorStores& s, const ActionArgs& a);
void doQuickRegister(FloorStores& s, const ActionArgs& a);
Refusal checkBulkRegister(const FloorStores& s, const ActionArgs& a);
void doBulkRegister(FloorStores& s, const ActionArgs& a);
Refusal checkRemove(const FloorStores& s, const ActionArgs& a);
void doRemove(FloorStores& s, const ActionArgs& a);
Refusal checkClear(const FloorStores& s, const ActionArgs& a);
void doClear(FloorStores& s, const ActionArgs& a);
Refusal checkRebuy(const FloorStores& s, const ActionArgs& a);
void doRebuy(FloorStores& s, const ActionArgs& a);
Refusal checkAddon(const FloorStores& s, const ActionArgs& a);
void doAddon(FloorStores& s, const ActionArgs& a);
// Whether a purchase type is sold now (a rebuy type only while registration is open), whoever
// buys it.
Refusal checkOnSale(const FloorStores& s, const QString& typeKey);
Refusal checkBuyType(const FloorStores& s, const ActionArgs& a);
void doBuyType(FloorStores& s, const ActionArgs& a);
Refusal checkBounty(const FloorStores& s, const ActionArgs& a);
void doBounty(FloorStores& s, const ActionArgs& a);
Refusal checkSetBountyWins(const FloorStores& s, const ActionArgs& a);
void doSetBountyWins(FloorStores& s, const ActionArgs& a);
Refusal checkEliminate(const FloorStores& s, const ActionArgs& a);
void doEliminate(FloorStores& s, const ActionArgs& a);
Refusal checkReinstate(const FloorStores& s, const ActionArgs& a);
void doReinstate(FloorStores& s, const ActionArgs& a);
Refusal checkSideSale(const FloorStores& s, const ActionArgs& a);
void doSideSale(FloorStores& s, const ActionArgs& a);
Refusal checkPay(const FloorStores& s, const ActionArgs& a);
void doPay(FloorStores& s, const ActionArgs& a);
Refusal checkSetBonusChips(const FloorStores& s, const ActionArgs& a);
void doSetBonusChips(FloorStores& s, const ActionArgs& a);
Refusal checkSetComment(const FloorStores& s, const ActionArgs& a);
void doSetComment(FloorStores& s, const ActionArgs& a);
Refusal checkRename(const FloorStores& s, const ActionArgs& a);
void doRename(FloorStores& s, const ActionArgs& a);
Refusal checkLinkToDatabase(const FloorStores& s, const ActionArgs& a);
void doLinkToDatabase(FloorStores& s, const ActionArgs& a);

// The most players one bulk registration adds, and the most rebuys bought at once.
inline constexpr int kMaxBulk = 100;
inline constexpr int kMaxRebuysAtOnce = 20;

// The type with `key` ("rebuy_<id>" or "addon_<id>") in the tournament's list, or nullptr.
const RebuyType* purchaseType(const TournamentConfig& config, const QString& key);
QString purchaseKey(const RebuyType& type);

}  // namespace tablemark::playeractions
