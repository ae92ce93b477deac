#pragma once

#include <QtQml/qqml.h>
#include <QAbstractListModel>
#include <QHash>
#include <QPair>

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class PlayersStore;
class TournamentStore;

// The players as a list for the views: one row per entry, and a change of one player signals
// only that player's row. Its roles are the player's fields (the id as `playerId`) and the
// computed `extrasTotal`, `totalSpent`, `amountDue`, `seatTable` (0 without a seat) and
// `seatText` ("3 · 7": table and seat, or "").
class PlayersListModel : public QAbstractListModel {
    Q_OBJECT
public:
    PlayersListModel(PlayersStore& players, TournamentStore& tournament, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The role of a name from `roleNames`, or -1.
    int role(const QByteArray& name) const { return roleNames().key(name, -1); }

private:
    void readSeats();

    PlayersStore& m_players;
    TournamentStore& m_tournament;
    // Each seated player's table and seat.
    QHash<QString, QPair<int, int>> m_seats;
};

// QML's `Players` singleton.
struct PlayersListModelForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::PlayersListModel)
    QML_NAMED_ELEMENT(Players)
    QML_SINGLETON
public:
    static PlayersListModel* create(QQmlEngine*, QJSEngine* engine);
};

}  // namespace tablemark
