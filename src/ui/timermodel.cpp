/*
 * Turns the timer, the levels and the players into texts and flags for the timer screen. A change
 * in one of the three stores or in the language runs refresh(), which computes everything from
 * scratch and then compares it with what was last stored, in three groups with a signal each: the
 * view, the countdown and the elapsed time. The user's commands go to the clock controller or the
 * players store and don't touch the shown values themselves.
 */
#include "ui/timermodel.h"

#include <cmath>

#include "engine/clockcontroller.h"
#include "engine/clockview.h"
#include "engine/format.h"
#include "engine/playersstore.h"
#include "engine/stringtable.h"
#include "engine/timerstore.h"
#include "engine/tournamentstore.h"

namespace tablemark {

// refresh() sends viewChanged only when this finds a difference, so a field added to View must be
// compared here too, or a change in it alone won't be announced.
bool TimerModel::View::operator==(const View& o) const {
    return running == o.running && hasLevel == o.hasLevel && levelType == o.levelType &&
           levelTitle == o.levelTitle && blindsText == o.blindsText && anteText == o.anteText &&
           hasNext == o.hasNext && nextType == o.nextType && nextText == o.nextText &&
           canPrev == o.canPrev && canNext == o.canNext && showGameActions == o.showGameActions &&
           showIcm == o.showIcm;
}

TimerModel::TimerModel(TimerStore& timer, TournamentStore& tournament, PlayersStore& players,
                       ClockController& clock, const Strings& strings, const TimeSource& time,
                       QObject* parent)
    : QObject(parent),
      m_timer(timer),
      m_tournament(tournament),
      m_players(players),
      m_clock(clock),
      m_strings(strings),
      m_time(time) {
    connect(&timer, &TimerStore::changed, this, &TimerModel::refresh);
    connect(&tournament, &TournamentStore::changed, this, &TimerModel::refresh);
    connect(&players, &PlayersStore::changed, this, &TimerModel::refresh);
    connect(&strings, &Strings::langChanged, this, &TimerModel::refresh);
    refresh();
}

// Rounds up to whole seconds before choosing: 30 000 ms is 30 and gives "alarm", 30 001 ms is 31
// and gives "warning", 60 001 ms is 61 and gives "normal". At 0 or below the tone is "normal"
// again.
QString TimerModel::toneFor(qint64 remainingMs) {
    const qint64 seconds = remainingMs <= 0 ? 0 : (remainingMs + 999) / 1000;
    if (seconds >= 1 && seconds <= 30) {
        return QStringLiteral("alarm");
    }
    if (seconds >= 31 && seconds <= 60) {
        return QStringLiteral("warning");
    }
    return QStringLiteral("normal");
}

void TimerModel::refresh() {
    const TimerState& timer = m_timer.state();
    const auto& levels = m_tournament.levels();
    const ClockView clock = computeClockView(timer, levels, m_time.now());

    View view;
    view.running = clock.isRunning;
    view.hasLevel = clock.currentLevel.has_value();
    if (const auto& level = clock.currentLevel) {
        view.levelType = level->type;
        // Pads to two digits: blind level 3 ends in "03".
        view.levelTitle = m_strings.t(QStringLiteral("timer.level")) + QLatin1Char(' ') +
                          QStringLiteral("%1").arg(clock.blindLevelNumber, 2, 10, QLatin1Char('0'));
        view.blindsText = format::blinds(level->smallBlind, level->bigBlind);
        if (level->ante > 0) {
            view.anteText = m_strings.t(QStringLiteral("timer.ante")) + QLatin1Char(' ') +
                            format::number(static_cast<double>(level->ante));
        }
    }
    if (const auto& next = clock.nextLevel) {
        view.hasNext = true;
        view.nextType = next->type;
        if (next->type == LevelType::RegistrationClose) {
            view.nextText = m_strings.t(QStringLiteral("blindStructure.regCloseLabel"));
        } else if (next->type == LevelType::Break) {
            // The duration in seconds is rounded to the nearest minute, halves upward: 90 gives 2,
            // 89 gives 1.
            const qint64 minutes = static_cast<qint64>(std::floor(next->duration / 60.0 + 0.5));
            view.nextText = m_strings.t(QStringLiteral("timer.breakTime")) +
                            QStringLiteral(" · ") + QString::number(minutes) + QLatin1Char(' ') +
                            m_strings.t(QStringLiteral("blindStructure.minutes"));
        } else {
            view.nextText = format::blinds(next->smallBlind, next->bigBlind, next->ante);
        }
    }
    // Without a current level both stay false. With 5 levels, index 0 has no previous and index 4
    // no next.
    view.canPrev = view.hasLevel && clock.currentLevelIndex > 0;
    view.canNext = view.hasLevel && clock.currentLevelIndex < clock.levelsCount - 1;

    const auto& players = m_players.players();
    const long stillIn = std::count_if(players.begin(), players.end(),
                                       [](const Player& p) { return !p.isEliminated; });
    // One trace of a run is enough, so the game actions don't depend on the clock running now.
    const bool clockUsed = timer.totalElapsedMs > 0 || timer.totalElapsedBeforePause > 0 ||
                           timer.tournamentStartedAt.has_value();
    view.showGameActions = !players.empty() && clockUsed;
    view.showIcm = view.showGameActions && stillIn >= 2;

    // The new values are stored before the signal goes out, so a handler that reads them back gets
    // the current ones, and an equal view sends nothing.
    if (!(view == m_view)) {
        m_view = view;
        emit viewChanged();
    }
    const QString countdown = format::remainingText(clock.timeRemainingMs);
    const QString tone = toneFor(clock.timeRemainingMs);
    if (countdown != m_countdownText || tone != m_countdownTone) {
        m_countdownText = countdown;
        m_countdownTone = tone;
        emit countdownChanged();
    }
    const QString elapsed = format::elapsedText(clock.totalElapsedMs);
    if (elapsed != m_elapsedText) {
        m_elapsedText = elapsed;
        emit elapsedChanged();
    }
}

void TimerModel::toggleStart() { m_clock.handleStart(); }
void TimerModel::next() { m_clock.handleNext(); }
void TimerModel::previous() { m_clock.handlePrev(); }
void TimerModel::reset() { m_clock.handleReset(); }

void TimerModel::quickAdd(const QString& name) {
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty()) {
        m_players.addPlayer(trimmed);
        return;
    }
    // A blank name becomes the default name with the number after the present count, eliminated
    // players included: with 4 players the next is 5.
    const int number = static_cast<int>(m_players.players().size()) + 1;
    m_players.addPlayer(m_strings.t(QStringLiteral("players.defaultName")) + QLatin1Char(' ') +
                        QString::number(number));
}

}  // namespace tablemark
