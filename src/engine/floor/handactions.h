#pragma once

#include "engine/floor/floortable.h"

// The checks and effects of hand-for-hand play: switching it on and off, dealing a hand, saying
// it is over (the clock stops and the hand's time comes off the level), and how long a hand
// counts for.
namespace tablemark::handactions {

constexpr int kMostMinutesPerHand = 10;

Refusal checkHandForHand(const FloorStores& s, const ActionArgs& a);
void doHandForHand(FloorStores& s, const ActionArgs& a);
Refusal checkDeal(const FloorStores& s, const ActionArgs& a);
void doDeal(FloorStores& s, const ActionArgs& a);
Refusal checkHandOver(const FloorStores& s, const ActionArgs& a);
void doHandOver(FloorStores& s, const ActionArgs& a);
Refusal checkSetHandMinutes(const FloorStores& s, const ActionArgs& a);
void doSetHandMinutes(FloorStores& s, const ActionArgs& a);

}  // namespace tablemark::handactions
