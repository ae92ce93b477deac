/*
 * Turns changes in the stores into messages for the projector. Store signals either re-check
 * whether anyone is watching (follow) or start a zero-delay timer, and both paths lead to
 * sendSnapshot, which builds a snapshot, drops it when it would look the same as the last one, and
 * re-arms the timers for the next visible change. The steps share m_open, m_background and m_sent;
 * follow updates the first two before it sends, because the senders read them. While nobody
 * watches, the timers are stopped and m_sent is empty.
 */
#include "projector/projectorfeed.h"

#include "engine/cash/cashstore.h"

#include "bridge/bridge.h"
#include "bridge/events.h"
#include "engine/clock/timerstore.h"
#include "engine/persist/fields.h"
#include "engine/players/playersstore.h"
#include "engine/seating/seating.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"

namespace tablemark {

// Keeps references to the stores, the bridge and the time source, so they must outlive the feed.
ProjectorFeed::ProjectorFeed(const TimerStore& timer, const TournamentStore& tournament,
                             const PlayersStore& players, const CashStore& cash,
                             const SettingsStore& settings, Bridge& bridge, const TimeSource& time,
                             QObject* parent)
    : QObject(parent),
      m_timer(timer),
      m_tournament(tournament),
      m_players(players),
      m_cash(cash),
      m_settings(settings),
      m_bridge(bridge),
      m_time(time) {
    m_tick.setSingleShot(true);
    // Qt's default coarse timer may be off by about 5%, some 50 ms in a second. Firing early would
    // find the old second still showing, and firing late would make the clock turn visibly late.
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &ProjectorFeed::sendSnapshot);
    // Changes of one action arrive together: one snapshot after them.
    m_soon.setSingleShot(true);
    m_soon.setInterval(0);
    connect(&m_soon, &QTimer::timeout, this, &ProjectorFeed::sendSnapshot);
    m_newsGone.setSingleShot(true);
    connect(&m_newsGone, &QTimer::timeout, this, &ProjectorFeed::sendSnapshot);
    m_backgroundAgain.setSingleShot(true);
    m_backgroundAgain.setInterval(kBackgroundRepeatMs);
    connect(&m_backgroundAgain, &QTimer::timeout, this, &ProjectorFeed::sendBackground);
    // Settings and tournament changes can open or close the projector or alter its picture, so
    // they go through follow; the other stores only affect what the snapshot holds.
    connect(&settings, &SettingsStore::changed, this, &ProjectorFeed::follow);
    connect(&tournament, &TournamentStore::changed, this, &ProjectorFeed::follow);
    connect(&timer, &TimerStore::changed, this, &ProjectorFeed::changedSoon);
    connect(&players, &PlayersStore::changed, this, &ProjectorFeed::changedSoon);
    connect(&cash, &CashStore::changed, this, &ProjectorFeed::changedSoon);
    // No signal comes for a state that was already there, so a projector open at construction is
    // picked up here.
    follow();
}

ProjectorSnapshot ProjectorFeed::snapshot() const {
    // Running time is measured on the steady clock, as the clock itself measures it.
    const qint64 now = m_time.steadyNow();
    const SettingsState& settings = m_settings.state();
    const TournamentState& t = m_tournament.state();
    if (settings.gameMode == GameMode::Cash) {
        ProjectorSnapshot cash = buildCashSnapshot(t.cashConfig, m_cash.state(), m_timer.state(),
                                                   settings.accentColor, now);
        // The cash builder takes no room settings, so they are added here; the tournament builder
        // gets them with its facts.
        setRoom(cash, settings.roomLanguage, settings.roomMessage);
        return cash;
    }
    ProjectorSnapshot tournament =
        buildTournamentSnapshot({t.levels, m_timer.state(), t.config, m_players.players(),
                                 t.payoutStructure, t.payoutFinalization, settings.accentColor, now,
                                 settings.roomLanguage, settings.roomMessage});
    // Seat news is timed by the wall clock, unlike the running times above, so this call gets
    // now() and not steadyNow().
    setSeats(tournament, t.seating ? &*t.seating : nullptr, m_players.players(), m_timer.state(),
             m_time.now());
    const TimerState& clock = m_timer.state();
    // The season shows only for a tournament that has levels but has not used any time yet; the
    // first elapsed millisecond or a running clock hides it.
    if (m_season && !clock.isRunning && clock.totalElapsedMs == 0 && !t.levels.empty()) {
        RoomSeason season = m_season();
        tournament.seasonName = std::move(season.name);
        tournament.seasonStandings = std::move(season.standings);
    }
    return tournament;
}

QString ProjectorFeed::background() const {
    const QString& picture = m_tournament.state().config.backgroundImage;
    return picture.isEmpty() ? m_settings.state().projectorBackground : picture;
}

void ProjectorFeed::follow() {
    // The room's window and the network's displays draw the same snapshots.
    const bool open = m_settings.state().projectorOpen || m_settings.state().serving;
    const QString picture = background();
    const bool opened = open && !m_open;
    const bool pictureChanged = picture != m_background;
    m_open = open;
    m_background = picture;
    if (!open) {
        m_tick.stop();
        m_soon.stop();
        m_newsGone.stop();
        m_backgroundAgain.stop();
        // Forgetting the last snapshot makes the next opening send one even if nothing changed
        // meanwhile, since the new window has nothing to draw yet.
        m_sent.reset();
        return;
    }
    if (opened) {
        // A fresh opening is served at once; any other change waits for the zero-delay timer.
        sendSnapshot();
    } else {
        changedSoon();
    }
    if (opened || pictureChanged) {
        // A change within the 500 ms cancels the pending repeat and schedules its own.
        sendBackground();
        m_backgroundAgain.start();
    }
}

void ProjectorFeed::changedSoon() {
    if (m_open) {
        // Starting a running timer restarts it, so three changes made in one call still give a
        // single snapshot once the event loop is back.
        m_soon.start();
    }
}

namespace {

// The snapshot with its running times as the room reads them: whole seconds.
ProjectorSnapshot asShown(ProjectorSnapshot s) {
    constexpr qint64 kSecond = 1000;
    // Countdowns round up and elapsed times round down: 89 001 ms becomes 90, while 12 999 ms
    // elapsed becomes 12. Zero and below become 0, so an overrun countdown does not count as a
    // change. The results are seconds held in the ms fields, fit for comparing but not for
    // sending.
    const auto up = [](qint64& ms) { ms = ms > 0 ? (ms + kSecond - 1) / kSecond : 0; };
    const auto down = [](qint64& ms) { ms = ms > 0 ? ms / kSecond : 0; };
    up(s.timeRemainingMs);
    up(s.nextBreakMs);
    up(s.lateRegRemainingMs);
    up(s.timeToNextBreakMs);
    down(s.totalElapsedMs);
    down(s.sessionElapsedMs);
    return s;
}

}  // namespace

int ProjectorFeed::untilNextSecond(const ProjectorSnapshot& s) {
    constexpr qint64 kSecond = 1000;
    if (s.gameMode == QLatin1String("cash")) {
        // Elapsed time turns at full seconds: at 12 300 ms the next turn is 700 ms away.
        return static_cast<int>(kSecond - s.sessionElapsedMs % kSecond);
    }
    // The countdown shows whole seconds rounded up: 89 001 to 90 000 ms read "01:30".
    const qint64 remaining = s.timeRemainingMs;
    // With 89 500 ms left the turn comes in 500 ms, and with exactly 90 000 ms in 1000 ms, never
    // 0. At or below zero nothing is left to turn, so it looks again a second later.
    return remaining <= 0 ? static_cast<int>(kSecond)
                          : static_cast<int>((remaining - 1) % kSecond + 1);
}

void ProjectorFeed::sendSnapshot() {
    if (!m_open) {
        return;
    }
    ProjectorSnapshot now = snapshot();
    // A change nobody would see (the clock stored within the same second) sends nothing.
    if (!m_sent || !(asShown(*m_sent) == asShown(now))) {
        m_bridge.emitEvent(events::kTimerSync, fieldio::toJson(now));
    }
    // Re-armed even when nothing was sent, or the ticking would end at the first skipped snapshot.
    if (now.isRunning) {
        m_tick.start(untilNextSecond(now) + kTurnMarginMs);
    } else {
        m_tick.stop();
    }
    // A paused clock sends nothing by itself: the news of a seat goes off the screen on time.
    m_newsGone.stop();
    if (const auto& seating = m_tournament.state().seating; seating && !now.seatNews.empty()) {
        const qint64 wallNow = m_time.now();
        const std::vector<SeatNews> shown = seating::newsShown(*seating, wallNow);
        if (!shown.empty()) {
            // The list runs newest first, so the last entry expires soonest. If it has 40 000 ms
            // left to show, the timer runs 40 002 ms and the snapshot it triggers no longer holds
            // that entry; later entries get their own start then.
            m_newsGone.start(static_cast<int>(shown.back().at + seating::kNewsShownMs - wallNow +
                                              kTurnMarginMs));
        }
    }
    // Moved from last, as the steps above still read it.
    m_sent = std::move(now);
}

void ProjectorFeed::sendBackground() {
    m_bridge.emitEvent(events::kProjectorBg, events::projectorBackground(m_background));
}

}  // namespace tablemark
