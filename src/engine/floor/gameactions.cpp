/*
 * Each row's check reads the stores and gives a text key or nullptr, and its effect then changes
 * them without testing again. The effects dereference arguments and lookups directly, so they must
 * run only after the row's needs and its check have passed on the same state. Clock steps go
 * through the clock controller, while a mode switch or a loaded template resets the timer itself.
 * Prize actions turn on whether the prizes are already finalised.
 */
#include "engine/floor/gameactions.h"

#include <algorithm>
#include <numeric>

#include "engine/clock/clockcontroller.h"
#include "engine/clock/clockview.h"
#include "engine/clock/timerstore.h"
#include "engine/numberlimits.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"

namespace tablemark::gameactions {

namespace {

// The result points into the store's own list, so it holds only until that list changes; an
// unknown id gives nullptr.
const CustomTemplate* findTemplate(const FloorStores& s, const QString& id) {
    for (const CustomTemplate& tpl : s.tournament.state().customTemplates) {
        if (tpl.id == id) {
            return &tpl;
        }
    }
    return nullptr;
}

// The index kept by the timer is fitted to the present number of levels, so both neighbour checks
// judge the same level.
int levelIndex(const FloorStores& s) {
    return clampedLevelIndex(s.timer.state().currentLevelIndex, s.tournament.levels().size());
}

}  // namespace

Refusal checkStartPause(const FloorStores& s, const ActionArgs&) {
    return s.tournament.levels().empty() ? "refused.noLevels" : nullptr;
}

void doStartPause(FloorStores& s, const ActionArgs&) {
    s.clock.handleStart();
}

// With 5 levels, index 3 may advance (4 < 5) and index 4 is refused. The size is cast to int so
// that the comparison is signed.
Refusal checkNextLevel(const FloorStores& s, const ActionArgs&) {
    const auto count = static_cast<int>(s.tournament.levels().size());
    return levelIndex(s) + 1 < count ? nullptr : "refused.lastLevel";
}

void doNextLevel(FloorStores& s, const ActionArgs&) {
    s.clock.handleNext();
}

Refusal checkPreviousLevel(const FloorStores& s, const ActionArgs&) {
    return !s.tournament.levels().empty() && levelIndex(s) > 0 ? nullptr : "refused.firstLevel";
}

void doPreviousLevel(FloorStores& s, const ActionArgs&) {
    s.clock.handlePrev();
}

Refusal checkResetClock(const FloorStores& s, const ActionArgs&) {
    return s.tournament.levels().empty() ? "refused.noLevels" : nullptr;
}

void doResetClock(FloorStores& s, const ActionArgs&) {
    s.clock.handleReset();
}

// The effect resets the timer, so choosing the mode already in force is refused rather than losing
// the clock's place.
Refusal checkSwitchMode(const FloorStores& s, const ActionArgs& a) {
    return *a.mode == s.settings.state().gameMode ? "refused.sameMode" : nullptr;
}

void doSwitchMode(FloorStores& s, const ActionArgs& a) {
    s.settings.setGameMode(*a.mode);
    // The tournament clock shows its first row's full time, not 00:00.
    const auto& levels = s.tournament.levels();
    // Cash mode and a tournament without levels both reset to 0; the empty test has to come before
    // front().
    s.timer.resetTimer(
        *a.mode == GameMode::Tournament && !levels.empty() ? levels.front().durationMs() : 0);
}

Refusal checkLoadTemplate(const FloorStores& s, const ActionArgs& a) {
    return findTemplate(s, *a.templateId) ? nullptr : "refused.noSuchTemplate";
}

void doLoadTemplate(FloorStores& s, const ActionArgs& a) {
    const CustomTemplate copy = *findTemplate(s, *a.templateId);  // the store replaces its list
    s.tournament.loadTemplate(copy);
    // The levels are read after the load, so the timer gets the new first level's length. A
    // template without levels leaves the timer as it was.
    if (!s.tournament.levels().empty()) {
        s.timer.resetTimer(s.tournament.levels().front().durationMs());
    }
}

Refusal checkChoosePayoutPlaces(const FloorStores& s, const ActionArgs& a) {
    if (s.tournament.state().payoutFinalization.isFinalized) {
        return "refused.prizesFinalized";
    }
    const std::vector<int>& shares = *a.percentages;
    // Shares of 50, 30 and 20 pass; 50, 30 and 10 add up to 90 and are refused. Size and range are
    // tested before the sum, which therefore stays at 100,000 or less and fits an int.
    const bool fair = !shares.empty() && shares.size() <= 1000 &&
                      std::all_of(shares.begin(), shares.end(),
                                  [](int share) { return share >= 0 && share <= 100; }) &&
                      std::accumulate(shares.begin(), shares.end(), 0) == 100;
    return fair ? nullptr : "refused.badPayouts";
}

void doChoosePayoutPlaces(FloorStores& s, const ActionArgs& a) {
    PayoutStructure payouts;
    // The number of places is taken from the list, so it cannot disagree with the shares.
    payouts.places = static_cast<int>(a.percentages->size());
    payouts.percentages = *a.percentages;
    s.tournament.setPayoutStructure(payouts);
}

Refusal checkFinalizePrizes(const FloorStores& s, const ActionArgs& a) {
    if (s.tournament.state().payoutFinalization.isFinalized) {
        return "refused.prizesFinalized";
    }
    const std::vector<qint64>& amounts = *a.amounts;
    // Each amount is judged by itself and may be 0; unlike the shares, no particular total is
    // asked for.
    const bool fair = !amounts.empty() && amounts.size() <= 1000 &&
                      std::all_of(amounts.begin(), amounts.end(), [](qint64 amount) {
                          return amount >= 0 && amount <= kLargestNumber;
                      });
    return fair ? nullptr : "refused.badPayouts";
}

void doFinalizePrizes(FloorStores& s, const ActionArgs& a) {
    std::vector<FinalPayout> payouts;
    // The position in the list is the place: amounts 500 and 300 become place 1 with 500 and place
    // 2 with 300.
    for (std::size_t i = 0; i < a.amounts->size(); ++i) {
        payouts.push_back({static_cast<int>(i) + 1, (*a.amounts)[i], {}});
    }
    s.tournament.setFinalPayouts(std::move(payouts));
    s.tournament.finalizePrizes();
}

Refusal checkUnfinalizePrizes(const FloorStores& s, const ActionArgs&) {
    const PayoutFinalization& final = s.tournament.state().payoutFinalization;
    // A deal is tested first, so while one stands its own reason is given, whatever the finalised
    // mark says.
    if (final.deal) {
        return "refused.dealStands";
    }
    return final.isFinalized ? nullptr : "refused.prizesNotFinalized";
}

void doUnfinalizePrizes(FloorStores& s, const ActionArgs&) {
    s.tournament.unfinalizePrizes();
}

Refusal checkFinishTournament(const FloorStores&, const ActionArgs&) {
    return nullptr;
}

void doFinishTournament(FloorStores&, const ActionArgs&) {}

}  // namespace tablemark::gameactions
