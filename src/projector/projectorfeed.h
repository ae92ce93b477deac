#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "projector/projectorsnapshot.h"

namespace tablemark {

class Bridge;
class CashStore;
class PlayersStore;
class SettingsStore;
class TimeSource;
class TimerStore;
class TournamentStore;

// Sends the projector window (and the network's displays) what to show while it is open or the
// room's server serves: a snapshot with `timer-sync` at once,
// after any change of the stores, and while the clock runs each time its shown second turns (so
// the room's screen is drawn once a second); and the background picture with `projector-bg`
// whenever it is opened or the picture changes (and once more 500 ms later, for a window still
// loading).
class ProjectorFeed : public QObject {
    Q_OBJECT
public:
    static constexpr int kBackgroundRepeatMs = 500;
    // How long after a turn of the second the next snapshot goes, so it is surely past it.
    static constexpr int kTurnMarginMs = 2;

    // The milliseconds until the second a running snapshot shows turns (counting down in a
    // tournament, up in a cash session).
    static int untilNextSecond(const ProjectorSnapshot& snapshot);

    ProjectorFeed(const TimerStore& timer, const TournamentStore& tournament,
                  const PlayersStore& players, const CashStore& cash, const SettingsStore& settings,
                  Bridge& bridge, const TimeSource& time, QObject* parent = nullptr);

    // The snapshot of this moment, from one reading of the stores.
    ProjectorSnapshot snapshot() const;
    // Where the season running now comes from (the club's records), shown between tournaments.
    void setSeasonSource(std::function<RoomSeason()> source) { m_season = std::move(source); }
    // The records the season is worked out from changed.
    void seasonChanged() { changedSoon(); }
    // The picture the projector shows: the tournament's, else the settings' one.
    QString background() const;

private:
    void follow();
    void changedSoon();
    void sendSnapshot();
    void sendBackground();

    const TimerStore& m_timer;
    const TournamentStore& m_tournament;
    const PlayersStore& m_players;
    const CashStore& m_cash;
    const SettingsStore& m_settings;
    Bridge& m_bridge;
    const TimeSource& m_time;
    QTimer m_tick;
    QTimer m_soon;
    QTimer m_newsGone;
    std::optional<ProjectorSnapshot> m_sent;
    QTimer m_backgroundAgain;
    bool m_open = false;
    QString m_background;
    std::function<RoomSeason()> m_season;
};

}  // namespace tablemark
