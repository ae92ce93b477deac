#pragma once

#include <QtQml/qqml.h>
#include <QAbstractListModel>

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class PlayersStore;
class TournamentStore;

// The players as a list for the views: one row per entry, and a change of one player signals
// only that player's row. Its roles are the player's fields (the id as `playerId`) and three
// computed ones: `extrasTotal`, `totalSpent` and `amountDue`.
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
    PlayersStore& m_players;
    TournamentStore& m_tournament;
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
