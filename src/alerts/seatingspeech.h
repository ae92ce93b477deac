#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

#include "alerts/speechlistener.h"
#include "engine/seating/seating.h"

namespace tablemark {

class PlayersStore;
class SettingsStore;
class TimeSource;
class TournamentStore;

// Decides what the room hears when the seats change: a table breaking, the final table, and
// each move or newcomer's seat ("Іван Петров, стіл 3, місце 7"), all that one change brought in
// one announcement, under the speech settings of that moment. Seats that were news before it
// started (a restart) are not told again; an undone move is not told, a redone one not twice.
class SeatingSpeech : public QObject {
    Q_OBJECT
public:
    SeatingSpeech(const TournamentStore& tournament, const PlayersStore& players,
                  const SettingsStore& settings, const TimeSource& time, QObject* parent = nullptr);

    // The words for a table breaking or the final table drawn between `before` and `now`, and
    // for the seats in `fresh` (nothing for nothing to tell).
    static std::optional<Utterance> announcement(const Seating* before, const Seating& now,
                                                 const std::vector<SeatNews>& fresh,
                                                 const PlayersStore& players, double volume,
                                                 const QString& language);

signals:
    void say(const tablemark::Utterance& utterance);

private:
    void follow();

    const TournamentStore& m_tournament;
    const PlayersStore& m_players;
    const SettingsStore& m_settings;
    const TimeSource& m_time;
    std::optional<Seating> m_before;
    // The news already told (or there when this started), with when it happened.
    QHash<QString, qint64> m_told;
};

}  // namespace tablemark
