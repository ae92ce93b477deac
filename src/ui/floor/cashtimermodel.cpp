/*
 * Gathers the timer, tournament and cash stores into one View snapshot for the cash screen. Store
 * and language changes, plus clock ticks while active, lead to refresh(), which builds a fresh
 * View and replaces the kept one only if they differ. The getters read the kept View, so one
 * viewChanged covers them all. Start and reset go straight to the clock controller and leave the
 * View alone; it catches up when a store signals.
 */
#include "ui/floor/cashtimermodel.h"

#include <algorithm>

#include "engine/cash/cashmoney.h"
#include "engine/cash/cashstore.h"
#include "engine/clock/cashclock.h"
#include "engine/clock/clockview.h"
#include "engine/clock/timerstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "ui/text/stringlookup.h"
#include "ui/uicontext.h"

namespace tablemark {

// Has to compare each field of View. One left out could change alone and refresh() would drop the
// change without a signal.
bool CashTimerModel::View::operator==(const View& o) const {
    return running == o.running && sessionText == o.sessionText && onBreak == o.onBreak &&
           showNextBreak == o.showNextBreak && breakText == o.breakText &&
           blindsText == o.blindsText && minBuyInText == o.minBuyInText && rake == o.rake &&
           playersTotal == o.playersTotal && playersRemaining == o.playersRemaining &&
           startText == o.startText;
}

CashTimerModel::CashTimerModel(TimerStore& timer, TournamentStore& tournament,
                               const CashStore& cash, CashClockController& clock,
                               const StringLookup& strings, const TimeSource& time, QObject* parent)
    : QObject(parent),
      m_timer(timer),
      m_tournament(tournament),
      m_cash(cash),
      m_clock(clock),
      m_strings(strings),
      m_time(time) {
    connect(&strings, &StringLookup::langChanged, this, &CashTimerModel::refresh);
    connect(&timer, &TimerStore::changed, this, &CashTimerModel::refresh);
    // Only ticks are held back while inactive. The changed signals always refresh, so a pause or a
    // new blind is in the view before the screen returns.
    connect(&timer, &TimerStore::ticked, this, [this] {
        if (m_active) {
            refresh();
        }
    });
    connect(&tournament, &TournamentStore::changed, this, &CashTimerModel::refresh);
    connect(&cash, &CashStore::changed, this, &CashTimerModel::refresh);
    // Fills the view at once, so the getters have real values before the first signal arrives.
    refresh();
}

void CashTimerModel::refresh() {
    const CashConfig& config = m_tournament.state().cashConfig;
    const CashClockView clock = computeCashClockView(m_timer.state(), config, m_time.steadyNow());
    View view;
    view.running = clock.isRunning;
    view.sessionText = format::elapsedText(clock.sessionElapsedMs);
    view.onBreak = clock.isOnBreak;
    view.showNextBreak =
        clock.breakIntervalMs > 0 && !clock.isOnBreak && clock.sessionElapsedMs > 0;
    // The View starts out blank on each refresh, so breakText is empty when neither case holds.
    if (view.showNextBreak || view.onBreak) {
        view.breakText = format::remainingText(clock.timeToNextBreakMs);
    }
    view.blindsText = format::blinds(config.smallBlind, config.bigBlind);
    view.minBuyInText = format::money(static_cast<double>(config.minBuyIn), config.currency);
    view.rake = config.rake;
    const auto& sittings = m_cash.state().players;
    view.playersTotal = static_cast<int>(sittings.size());
    // The total counts each entry in the list, the remaining figure only those still seated: 9
    // entries with 6 seated give 9 and 6.
    view.playersRemaining = static_cast<int>(std::count_if(
        sittings.begin(), sittings.end(), [](const CashPlayer& p) { return isSeated(p); }));
    const TimerState& timer = m_timer.state();
    // Running is tested first, so "resume" is left for a timer that has been used and now stands
    // still.
    view.startText = m_strings.t(timer.isRunning       ? textKey("timer.pause")
                                 : timer.hasBeenUsed() ? textKey("floor.resume")
                                                       : textKey("timer.start"));
    if (!(view == m_view)) {
        m_view = view;
        emit viewChanged();
    }
}

void CashTimerModel::setActive(bool active) {
    if (active == m_active) {
        return;
    }
    // Ticks were skipped while inactive, so the session text may be stale. It is brought up to
    // date before activeChanged, and handlers of that signal read current values.
    m_active = active;
    if (m_active) {
        refresh();
    }
    emit activeChanged();
}

bool CashTimerModel::resetNeedsConfirmation() const {
    // An empty player list is passed, as tournament entries have no say here. A recorded start of
    // the cash night is enough by itself to ask.
    return gameUnderway(m_timer.state(), {}) || m_cash.state().startedAt.has_value();
}

void CashTimerModel::toggleStart() {
    m_clock.handleStart();
}
void CashTimerModel::reset() {
    m_clock.handleReset();
}

CashTimerModel* CashTimerForeign::create(QQmlEngine*, QJSEngine* engine) {
    return singletonFor(&UiContext::cash, engine);
}

}  // namespace tablemark
