/*
 * Feeds the tournament timer screen along two paths. refresh() rebuilds the View of levels,
 * buttons and figures when a store or the language changes; refreshClockTexts() handles the
 * countdown, next break and elapsed time and is all that a tick runs. Both compare with what is
 * kept and signal only on a difference. refresh() ends by calling refreshClockTexts(), so a store
 * change brings both up to date. The controls act through Floor::perform, and the model sees the
 * outcome through the stores' signals.
 */
#include "ui/floor/timermodel.h"

#include "engine/clock/clockview.h"
#include "engine/clock/leveltexts.h"
#include "engine/clock/timerstore.h"
#include "engine/floor/floor.h"
#include "engine/players/playersstore.h"
#include "engine/prizes/prizepool.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "ui/text/stringlookup.h"
#include "ui/uicontext.h"

namespace tablemark {

// Has to compare each field of View; a change in one left out would never be stored or signalled
// by refresh().
bool TimerModel::View::operator==(const View& o) const {
    return running == o.running && hasLevel == o.hasLevel && levelType == o.levelType &&
           levelTitle == o.levelTitle && blindsText == o.blindsText && anteText == o.anteText &&
           hasNext == o.hasNext && nextType == o.nextType && nextText == o.nextText &&
           canPrev == o.canPrev && canNext == o.canNext && showGameActions == o.showGameActions &&
           showIcm == o.showIcm && paused == o.paused && startText == o.startText &&
           playersText == o.playersText && averageStackText == o.averageStackText &&
           prizePoolText == o.prizePoolText;
}

TimerModel::TimerModel(TimerStore& timer, TournamentStore& tournament, PlayersStore& players,
                       Floor& floor, const StringLookup& strings, const TimeSource& time,
                       QObject* parent)
    : QObject(parent),
      m_timer(timer),
      m_tournament(tournament),
      m_players(players),
      m_floor(floor),
      m_strings(strings),
      m_time(time) {
    connect(&timer, &TimerStore::changed, this, &TimerModel::refresh);
    // A tick leaves out the prize pool, chip count and button checks, which depend on store
    // changes. This keeps the frequent path short.
    connect(&timer, &TimerStore::ticked, this, [this] {
        if (m_active) {
            refreshClockTexts();
        }
    });
    connect(&tournament, &TournamentStore::changed, this, &TimerModel::refresh);
    connect(&players, &PlayersStore::changed, this, &TimerModel::refresh);
    connect(&strings, &StringLookup::langChanged, this, &TimerModel::refresh);
    refresh();
}

void TimerModel::setActive(bool active) {
    if (active == m_active) {
        return;
    }
    m_active = active;
    if (m_active) {
        // The clock texts are enough here: store changes kept the View current while the model was
        // inactive, and only ticks were missed.
        refreshClockTexts();
    }
    emit activeChanged();
}

void TimerModel::refresh() {
    const TimerState& timer = m_timer.state();
    const auto& levels = m_tournament.levels();
    const ClockView clock = computeClockView(timer, levels, m_time.steadyNow());

    View view;
    view.running = clock.isRunning;
    view.hasLevel = clock.currentLevel.has_value();
    const LevelTexts texts = levelTexts(clock, m_strings.current());
    // Without a current level the type stays Blind and the texts stay empty, so hasLevel has to be
    // read before them.
    if (const auto& level = clock.currentLevel) {
        view.levelType = level->type;
        view.levelTitle = texts.title;
        view.blindsText = texts.blinds;
        view.anteText = texts.ante;
    }
    if (const auto& next = clock.nextLevel) {
        view.hasNext = true;
        view.nextType = next->type;
        view.nextText = texts.next;
    }
    // The buttons are offered exactly when the actions would be taken.
    view.canPrev = view.hasLevel && !m_floor.check(FloorAction::PreviousLevel);
    // check() answers with an objection, hence the negation: no objection enables the button.
    // Without a level both buttons are off whatever it says.
    view.canNext = view.hasLevel && !m_floor.check(FloorAction::NextLevel);

    const auto& players = m_players.players();
    view.showGameActions = gameUnderway(timer, players);
    // Two conditions: a game under way and at least two players in. When the second-last player
    // goes out, ICM disappears while the other game actions can stay.
    view.showIcm = view.showGameActions && playersStillIn(players) >= 2;
    view.paused = !timer.isRunning && timer.hasBeenUsed();
    view.startText = m_strings.t(view.running  ? textKey("timer.pause")
                                 : view.paused ? textKey("floor.resume")
                                               : textKey("timer.start"));

    const TournamentState& tournament = m_tournament.state();
    // Players who are out still count as entries: 5 left of 12 reads "5 / 12".
    view.playersText = QStringLiteral("%1 / %2").arg(playersStillIn(players)).arg(players.size());
    view.averageStackText =
        format::number(static_cast<double>(countChips(players, tournament.config).averageStack));
    const PrizePool pool = computePrizePool(tournament.config, players, tournament.payoutStructure);
    view.prizePoolText =
        format::money(static_cast<double>(pool.prizeFund), tournament.config.currency);

    if (!(view == m_view)) {
        m_view = view;
        emit viewChanged();
    }
    // Runs even when the View is unchanged: an adjusted clock may move only the countdown, and a
    // new language may alter only the "no break" text.
    refreshClockTexts();
}

void TimerModel::refreshClockTexts() {
    const TimerState& timer = m_timer.state();
    const qint64 now = m_time.steadyNow();
    const qint64 remaining = liveRemainingMs(timer, now);
    const QString countdown = format::remainingText(remaining);
    // The qualifier is needed because the member countdownTone() hides the free function of the
    // same name.
    const CountdownTone tone = tablemark::countdownTone(remaining);
    // Zero or less means no break to count down to, and the placeholder text is shown instead.
    const qint64 toBreak = nextBreakMs(timer, m_tournament.levels(), now);
    const QString nextBreak =
        toBreak > 0 ? format::remainingText(toBreak) : m_strings.t(textKey("floor.noBreak"));
    // The three values share one signal. Ticks that leave the shown text and tone alike emit
    // nothing, however often they come.
    if (countdown != m_countdownText || tone != m_countdownTone || nextBreak != m_nextBreakText) {
        m_countdownText = countdown;
        m_countdownTone = tone;
        m_nextBreakText = nextBreak;
        emit countdownChanged();
    }
    // Taken from the stored total and not worked out from `now`, so it advances only as the timer
    // state does. It has its own signal because it can change apart from the countdown.
    const QString elapsed = format::elapsedText(timer.totalElapsedMs);
    if (elapsed != m_elapsedText) {
        m_elapsedText = elapsed;
        emit elapsedChanged();
    }
}

bool TimerModel::resetNeedsConfirmation() const {
    // The player list counts here, unlike on the cash screen, which passes an empty one.
    return gameUnderway(m_timer.state(), m_players.players());
}

namespace {

// Sorts the clock actions into keyboard and window for the journal; the source's second field is
// left empty.
ActionSource sourceOf(bool fromKeyboard) {
    return {fromKeyboard ? ActionSource::Kind::Keyboard : ActionSource::Kind::Window, {}};
}

}  // namespace

void TimerModel::toggleStart(bool fromKeyboard) {
    m_floor.perform(FloorAction::StartPause, {}, sourceOf(fromKeyboard));
}
void TimerModel::next(bool fromKeyboard) {
    m_floor.perform(FloorAction::NextLevel, {}, sourceOf(fromKeyboard));
}
void TimerModel::previous(bool fromKeyboard) {
    m_floor.perform(FloorAction::PreviousLevel, {}, sourceOf(fromKeyboard));
}
void TimerModel::reset() {
    // Names no source, so perform() uses its default one.
    m_floor.perform(FloorAction::ResetClock);
}

// The name goes along as typed, blank included; nothing is trimmed or numbered here.
void TimerModel::quickAdd(const QString& name) {
    ActionArgs args;
    args.name = name;
    m_floor.perform(FloorAction::QuickRegister, args);
}

// Hands QML the model reached through UiContext::timer; no TimerModel is constructed here.
TimerModel* TimerForeign::create(QQmlEngine*, QJSEngine* engine) {
    return singletonFor(&UiContext::timer, engine);
}

}  // namespace tablemark
