#include "projector/projectorfeed.h"

#include "bridge/bridge.h"
#include "bridge/events.h"
#include "engine/persist/fields.h"
#include "engine/players/playersstore.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"

namespace tablemark {

ProjectorFeed::ProjectorFeed(const TimerStore& timer, const TournamentStore& tournament,
                             const PlayersStore& players, const SettingsStore& settings,
                             Bridge& bridge, const TimeSource& time, QObject* parent)
    : QObject(parent),
      m_timer(timer),
      m_tournament(tournament),
      m_players(players),
      m_settings(settings),
      m_bridge(bridge),
      m_time(time) {
    m_repeat.setInterval(kSnapshotIntervalMs);
    m_repeat.setTimerType(Qt::PreciseTimer);
    connect(&m_repeat, &QTimer::timeout, this, &ProjectorFeed::sendSnapshot);
    m_backgroundAgain.setSingleShot(true);
    m_backgroundAgain.setInterval(kBackgroundRepeatMs);
    connect(&m_backgroundAgain, &QTimer::timeout, this, &ProjectorFeed::sendBackground);
    connect(&settings, &SettingsStore::changed, this, &ProjectorFeed::follow);
    connect(&tournament, &TournamentStore::changed, this, &ProjectorFeed::follow);
    follow();
}

ProjectorSnapshot ProjectorFeed::snapshot() const {
    // Running time is measured on the steady clock, as the clock itself measures it.
    const qint64 now = m_time.steadyNow();
    const SettingsState& settings = m_settings.state();
    const TournamentState& t = m_tournament.state();
    if (settings.gameMode == GameMode::Cash) {
        return buildCashSnapshot(t.cashConfig, m_players.players(), m_timer.state(),
                                 settings.accentColor, now);
    }
    return buildTournamentSnapshot({t.levels, m_timer.state(), t.config, m_players.players(),
                                    t.payoutStructure, t.payoutFinalization, settings.accentColor,
                                    now});
}

QString ProjectorFeed::background() const {
    const QString& picture = m_tournament.state().config.backgroundImage;
    return picture.isEmpty() ? m_settings.state().projectorBackground : picture;
}

void ProjectorFeed::follow() {
    const bool open = m_settings.state().projectorOpen;
    const QString picture = background();
    const bool opened = open && !m_open;
    const bool pictureChanged = picture != m_background;
    m_open = open;
    m_background = picture;
    if (!open) {
        m_repeat.stop();
        m_backgroundAgain.stop();
        return;
    }
    if (opened) {
        sendSnapshot();
        m_repeat.start();
    }
    if (opened || pictureChanged) {
        // A change within the 500 ms cancels the pending repeat and schedules its own.
        sendBackground();
        m_backgroundAgain.start();
    }
}

void ProjectorFeed::sendSnapshot() {
    m_bridge.emitEvent(events::kTimerSync, fieldio::toJson(snapshot()));
}

void ProjectorFeed::sendBackground() {
    m_bridge.emitEvent(events::kProjectorBg, events::projectorBackground(m_background));
}

}  // namespace tablemark
