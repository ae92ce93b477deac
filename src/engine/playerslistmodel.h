#pragma once

#include <QAbstractListModel>

namespace tablemark {

class PlayersStore;
class TournamentStore;

// The players as a list for the views: one row per entry, and a change of one player signals
// only that player's row.
class PlayersListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        DbPlayerIdRole,
        RebuysRole,
        AddonsRole,
        BountyWinsRole,
        PaidAmountRole,
        PaymentMethodRole,
        IsEliminatedRole,
        FinishPositionRole,
        BonusChipsRole,
        CommentRole,
        ExtrasTotalRole,
        TotalSpentRole,
        AmountDueRole,
    };

    PlayersListModel(PlayersStore& players, TournamentStore& tournament, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    PlayersStore& m_players;
    TournamentStore& m_tournament;
};

}  // namespace tablemark
