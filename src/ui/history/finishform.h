#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QTimer>
#include <QVariantList>

#include "records/finishing/placeassignment.h"
#include "ui/history/finishplacerows.h"

namespace tablemark {

class Notices;
class HistoryStore;
class PlayersStore;
class StaffStore;
class StringLookup;
class TimeSource;
class TimerStore;
class TournamentFinisher;
class TournamentStore;

// The finish dialog: the tournament's summary, the places still to give, the staff on shift with
// their pay so far, and the confirmation that records the game and clears the floor.
class FinishForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString playersText READ playersText NOTIFY formChanged)
    Q_PROPERTY(QString poolText READ poolText NOTIFY formChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY formChanged)
    Q_PROPERTY(QString rebuysText READ rebuysText NOTIFY formChanged)
    Q_PROPERTY(QString addonsText READ addonsText NOTIFY formChanged)
    Q_PROPERTY(bool prizesNotFinalized READ prizesNotFinalized NOTIFY formChanged)
    // The deal the players left made ("ICM · на игру 500 ₴"), or "" when none.
    Q_PROPERTY(QString dealText READ dealText NOTIFY formChanged)
    // One row per player to place; none while the dialog is closed.
    Q_PROPERTY(QObject* rows READ rowsModel CONSTANT)
    // The places to give, as "1–12" (the rows take a number instead of buttons when many).
    Q_PROPERTY(QString placeRangeText READ placeRangeText NOTIFY formChanged)
    // Few places to give: a button per place in each row; many: a number field.
    Q_PROPERTY(bool placeButtons READ placeButtons NOTIFY formChanged)
    Q_PROPERTY(bool hasActiveRows READ hasActiveRows NOTIFY formChanged)
    Q_PROPERTY(bool hasClash READ hasClash NOTIFY formChanged)
    // One entry per open shift of a member on the list: {name, roleKey, roleLabel, elapsed, pay}.
    Q_PROPERTY(QVariantList staffLines READ staffLines NOTIFY formChanged)
    Q_PROPERTY(QString totalPayText READ totalPayText NOTIFY formChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY formChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY formChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY formChanged)
public:
    FinishForm(PlayersStore& players, TournamentStore& tournament, TimerStore& timer,
               StaffStore& staff, TournamentFinisher& finisher, const StringLookup& strings,
               const TimeSource& time, QObject* parent = nullptr);

    QString playersText() const;
    QString poolText() const;
    QString durationText() const;
    QString rebuysText() const;
    QString addonsText() const;
    bool prizesNotFinalized() const;
    QString dealText() const;
    FinishPlaceRows* rowsModel() { return &m_rows; }
    const std::vector<FinishPlaceRows::Row>& rows() const { return m_rows.rows(); }
    QString placeRangeText() const;
    bool placeButtons() const;
    bool hasActiveRows() const;
    bool hasClash() const;
    QVariantList staffLines() const;
    QString totalPayText() const;
    bool canConfirm() const;
    bool busy() const;
    QString errorText() const { return m_error; }

    const placeassignment::Assignment& assignment() const { return m_assignment; }

    // The dialog opens: the clock stops, the places start afresh.
    Q_INVOKABLE void begin();
    // A place button was pressed.
    Q_INVOKABLE void toggle(const QString& playerId, int place);
    // A place was typed for the player: a free place is theirs, 0 takes theirs away, a place
    // outside the free ones or held by another player is refused with a line in the dialog.
    Q_INVOKABLE void choose(const QString& playerId, int place);
    // Records the game; `finished` follows once everything is written.
    Q_INVOKABLE void confirm();
    // The dialog went away: the pay preview stops moving.
    Q_INVOKABLE void dismiss();

    static constexpr int kRefreshMs = 30'000;
    // Up to this many places a row shows a button per place; beyond it, a number field.
    static constexpr int kMaxPlaceButtons = 20;

    // Tells the operator how each finish ended: kept in the records, failed, or (at start) an
    // interrupted one completed or not.
    static void announceOutcomes(TournamentFinisher& finisher, const HistoryStore& history,
                                 Notices& notices, const StringLookup& strings);

signals:
    void formChanged();
    // The game is recorded and the floor cleared: the dialog closes.
    void finished();

private:
    void playersChanged();
    void changedWhileOpen();
    void refreshRows();

    PlayersStore& m_players;
    TournamentStore& m_tournament;
    TimerStore& m_timer;
    StaffStore& m_staff;
    TournamentFinisher& m_finisher;
    const StringLookup& m_strings;
    const TimeSource& m_time;
    placeassignment::Assignment m_assignment;
    std::vector<QString> m_rowIds;
    FinishPlaceRows m_rows;
    QString m_error;
    bool m_open = false;
    QTimer m_refresh;
};

}  // namespace tablemark
