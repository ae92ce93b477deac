/*
 * Hand-for-hand play is a cycle: switch on, deal with the clock running, end the hand with the
 * clock stopped, deal again. The `dealt` flag in the tournament store makes the checks alternate
 * dealing and ending. Each effect copies the stored state, changes the copy and stores it back.
 * The clock's handleStart both starts and pauses, so each call here first looks at isRunning.
 */
#include "engine/floor/handactions.h"

#include <algorithm>

#include "engine/clock/clockcontroller.h"
#include "engine/clock/timerstore.h"
#include "engine/structure/tournamentstore.h"

namespace tablemark::handactions {

namespace {

// A tournament with nothing stored reads as a default HandForHand, so callers need no test for
// absence.
HandForHand current(const FloorStores& s) {
    return s.tournament.state().handForHand.value_or(HandForHand{});
}

bool on(const FloorStores& s) {
    return current(s).on;
}

}  // namespace

Refusal checkHandForHand(const FloorStores& s, const ActionArgs& a) {
    if (*a.count != 0 && *a.count != 1) {
        return "refused.handForHandSwitch";
    }
    return s.tournament.levels().empty() ? "refused.noLevels" : nullptr;
}

void doHandForHand(FloorStores& s, const ActionArgs& a) {
    HandForHand h = current(s);
    h.on = *a.count == 1;
    // Cleared in both directions, so switching on leads to a deal first. Switching off keeps the
    // hand number and the minutes.
    h.dealt = false;
    if (h.on) {
        // Hands are counted anew each time it is switched on; the clock waits for the deal.
        h.hand = 0;
        if (s.timer.state().isRunning) {
            s.clock.handleStart();
        }
    }
    s.tournament.setHandForHand(h);
}

Refusal checkDeal(const FloorStores& s, const ActionArgs&) {
    if (!on(s)) {
        return "refused.handForHandOff";
    }
    return current(s).dealt ? "refused.handDealt" : nullptr;
}

void doDeal(FloorStores& s, const ActionArgs&) {
    HandForHand h = current(s);
    h.dealt = true;
    ++h.hand;
    s.tournament.setHandForHand(h);
    if (!s.timer.state().isRunning) {
        s.clock.handleStart();
    }
}

Refusal checkHandOver(const FloorStores& s, const ActionArgs&) {
    if (!on(s)) {
        return "refused.handForHandOff";
    }
    return current(s).dealt ? nullptr : "refused.noHandDealt";
}

void doHandOver(FloorStores& s, const ActionArgs&) {
    HandForHand h = current(s);
    h.dealt = false;
    s.tournament.setHandForHand(h);
    if (s.timer.state().isRunning) {
        s.clock.handleStart();
    }
    // The hand's time comes off the level, down to its end at the most.
    const TimerState& clock = s.timer.state();
    // Two minutes make 120,000 ms; with 90,000 ms left the level goes to 0, not below. The level,
    // elapsed time and start time are passed back unchanged.
    const qint64 handMs = static_cast<qint64>(h.minutesPerHand) * 60 * 1000;
    s.timer.showMoment(clock.currentLevelIndex, std::max<qint64>(0, clock.timeRemainingMs - handMs),
                       clock.totalElapsedMs, false, clock.tournamentStartedAt);
}

// 0 is allowed, and then a finished hand takes nothing off the level.
Refusal checkSetHandMinutes(const FloorStores&, const ActionArgs& a) {
    return *a.count < 0 || *a.count > kMostMinutesPerHand ? "refused.handMinutes" : nullptr;
}

void doSetHandMinutes(FloorStores& s, const ActionArgs& a) {
    HandForHand h = current(s);
    h.minutesPerHand = *a.count;
    s.tournament.setHandForHand(h);
}

}  // namespace tablemark::handactions
