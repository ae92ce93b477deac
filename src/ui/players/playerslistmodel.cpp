#include "ui/players/playerslistmodel.h"

#include "engine/players/playersstore.h"
#include "engine/structure/tournamentstore.h"
#include "ui/players/recordroles.h"
#include "ui/uicontext.h"

namespace tablemark {

namespace {

constexpr int kFirstFieldRole = Qt::UserRole + 1;
const int kFieldCount = recordroles::count<Player>();
// The computed roles follow the fields.
const int kExtrasTotalRole = kFirstFieldRole + kFieldCount;
const int kTotalSpentRole = kExtrasTotalRole + 1;
const int kAmountDueRole = kExtrasTotalRole + 2;

}  // namespace

PlayersListModel::PlayersListModel(PlayersStore& players, TournamentStore& tournament,
                                   QObject* parent)
    : QAbstractListModel(parent), m_players(players), m_tournament(tournament) {
    connect(&players, &PlayersStore::playerAboutToBeAdded, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(&players, &PlayersStore::playerAdded, this, [this] { endInsertRows(); });
    connect(&players, &PlayersStore::playerAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(&players, &PlayersStore::playerRemoved, this, [this] { endRemoveRows(); });
    connect(&players, &PlayersStore::playerChanged, this,
            [this](int row) { emit dataChanged(index(row), index(row)); });
    connect(&players, &PlayersStore::playersAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&players, &PlayersStore::playersReset, this, [this] { endResetModel(); });
    // Prices live in the settings: a change there re-prices every row.
    connect(&tournament, &TournamentStore::changed, this, [this] {
        const int rows = rowCount();
        if (rows > 0) {
            emit dataChanged(index(0), index(rows - 1), {kTotalSpentRole, kAmountDueRole});
        }
    });
}

int PlayersListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_players.players().size());
}

QVariant PlayersListModel::data(const QModelIndex& index, int role) const {
    const auto& players = m_players.players();
    if (!index.isValid() || index.row() >= static_cast<int>(players.size())) {
        return {};
    }
    const Player& p = players[static_cast<std::size_t>(index.row())];
    const TournamentConfig& config = m_tournament.state().config;
    if (role == Qt::DisplayRole) {
        return p.name;
    }
    if (role == kExtrasTotalRole) {
        return p.extrasTotal();
    }
    if (role == kTotalSpentRole) {
        return totalSpent(p, config);
    }
    if (role == kAmountDueRole) {
        return amountDue(p, config);
    }
    if (role >= kFirstFieldRole && role < kFirstFieldRole + kFieldCount) {
        return recordroles::value(p, role - kFirstFieldRole);
    }
    return {};
}

QHash<int, QByteArray> PlayersListModel::roleNames() const {
    QHash<int, QByteArray> roles = recordroles::names<Player>(kFirstFieldRole, "player");
    roles.insert(kExtrasTotalRole, "extrasTotal");
    roles.insert(kTotalSpentRole, "totalSpent");
    roles.insert(kAmountDueRole, "amountDue");
    return roles;
}

PlayersListModel* PlayersListModelForeign::create(QQmlEngine*, QJSEngine* engine) {
    return singletonFor(&UiContext::players, engine);
}

}  // namespace tablemark
