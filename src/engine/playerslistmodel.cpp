/*
 * Presents the store's players to Qt views without keeping a copy: rowCount and data read the
 * store at the moment of the call. The constructor translates the store's paired signals into the
 * model's begin and end calls, so the store's signal order is what keeps views consistent. Money
 * roles also depend on the tournament's config, so its changes are forwarded as well.
 */
#include "engine/playerslistmodel.h"

#include "engine/playersstore.h"
#include "engine/tournamentstore.h"

namespace tablemark {

PlayersListModel::PlayersListModel(PlayersStore& players, TournamentStore& tournament,
                                   QObject* parent)
    : QAbstractListModel(parent),
      m_players(players),
      m_tournament(tournament) {
    // Qt requires beginInsertRows before the rows exist and endInsertRows once they do. As
    // rowCount reads the store live, the first signal must arrive before the vector grows.
    connect(&players, &PlayersStore::playerAboutToBeAdded, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(&players, &PlayersStore::playerAdded, this, [this] { endInsertRows(); });
    // The same pairing for removal: views may still read the row while it is being announced.
    connect(&players, &PlayersStore::playerAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(&players, &PlayersStore::playerRemoved, this, [this] { endRemoveRows(); });
    // No roles are named, so views reread the whole row. One edit can move several of them: a
    // rebuy changes the count, the total spent and the amount due.
    connect(&players, &PlayersStore::playerChanged, this, [this](int row) {
        emit dataChanged(index(row), index(row));
    });
    connect(&players, &PlayersStore::playersAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&players, &PlayersStore::playersReset, this, [this] { endResetModel(); });
    // Prices live in the settings: a change there re-prices every row.
    connect(&tournament, &TournamentStore::changed, this, [this] {
        const int rows = rowCount();
        // An empty list has no valid first or last index to signal. With 5 rows the range is 0 to
        // 4, limited to the two roles that data computes from the config.
        if (rows > 0) {
            emit dataChanged(index(0), index(rows - 1), {TotalSpentRole, AmountDueRole});
        }
    });
}

int PlayersListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_players.players().size());
}

QVariant PlayersListModel::data(const QModelIndex& index, int role) const {
    const auto& players = m_players.players();
    // Guards the vector access below against an index kept from a time when the list was longer.
    if (!index.isValid() || index.row() >= static_cast<int>(players.size())) {
        return {};
    }
    const Player& p = players[static_cast<std::size_t>(index.row())];
    const TournamentConfig& config = m_tournament.state().config;
    switch (role) {
        case IdRole:
            return p.id;
        case NameRole:
        case Qt::DisplayRole:
            return p.name;
        case DbPlayerIdRole:
            // An absent link becomes an invalid QVariant, which QML sees as undefined rather than
            // as an empty string.
            return p.dbPlayerId ? QVariant(*p.dbPlayerId) : QVariant();
        case RebuysRole:
            return p.rebuys;
        case AddonsRole:
            return p.addons;
        case BountyWinsRole:
            return p.bountyWins;
        case PaidAmountRole:
            return p.paidAmount;
        case PaymentMethodRole:
            return p.paymentMethod;
        case IsEliminatedRole:
            return p.isEliminated;
        case FinishPositionRole:
            return p.finishPosition ? QVariant(*p.finishPosition) : QVariant();
        case BonusChipsRole:
            return p.bonusChips;
        case CommentRole:
            return p.comment;
        case ExtrasTotalRole:
            return p.extrasTotal();
        case TotalSpentRole:
            return totalSpent(p, config);
        case AmountDueRole:
            return amountDue(p, config);
        default:
            return {};
    }
}

// QML delegates bind to these strings, so renaming one breaks them without a compile error. A new
// role needs its enum value, its case in data and its name here.
QHash<int, QByteArray> PlayersListModel::roleNames() const {
    return {{IdRole, "playerId"},           {NameRole, "name"},
            {DbPlayerIdRole, "dbPlayerId"}, {RebuysRole, "rebuys"},
            {AddonsRole, "addons"},         {BountyWinsRole, "bountyWins"},
            {PaidAmountRole, "paidAmount"}, {PaymentMethodRole, "paymentMethod"},
            {IsEliminatedRole, "isEliminated"}, {FinishPositionRole, "finishPosition"},
            {BonusChipsRole, "bonusChips"}, {CommentRole, "comment"},
            {ExtrasTotalRole, "extrasTotal"}, {TotalSpentRole, "totalSpent"},
            {AmountDueRole, "amountDue"}};
}

}  // namespace tablemark
