/*
 * Presents the players store as a flat Qt list that reads the store live and keeps no copy of it.
 * The store's about-to and done signals become Qt's begin and end calls, so views hear of a change
 * on both sides of it. The custom roles form two runs: the record's own fields, answered by their
 * place in the field list, and after them the computed values. Seats are the one thing cached,
 * read again on each tournament change.
 */
#include "ui/players/playerslistmodel.h"

#include "engine/players/playersstore.h"
#include "engine/structure/tournamentstore.h"
#include "ui/players/recordroles.h"
#include "ui/uicontext.h"

namespace tablemark {

namespace {

constexpr int kFirstFieldRole = Qt::UserRole + 1;
// Counted from the record's field list, so a new field moves the computed roles up by itself. With
// 20 fields, say, the field roles are UserRole + 1 to UserRole + 20 and `extrasTotal` is UserRole
// + 21.
const int kFieldCount = recordroles::count<Player>();
// The computed roles follow the fields.
const int kExtrasTotalRole = kFirstFieldRole + kFieldCount;
const int kTotalSpentRole = kExtrasTotalRole + 1;
const int kAmountDueRole = kExtrasTotalRole + 2;
const int kSeatTableRole = kExtrasTotalRole + 3;
const int kSeatTextRole = kExtrasTotalRole + 4;

}  // namespace

PlayersListModel::PlayersListModel(PlayersStore& players, TournamentStore& tournament,
                                   QObject* parent)
    : QAbstractListModel(parent), m_players(players), m_tournament(tournament) {
    // Qt needs the begin call before the rows change and the end call after. Since `rowCount`
    // reads the store directly, a missing half would leave views with a wrong idea of the rows.
    connect(&players, &PlayersStore::playerAboutToBeAdded, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(&players, &PlayersStore::playerAdded, this, [this] { endInsertRows(); });
    connect(&players, &PlayersStore::playerAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(&players, &PlayersStore::playerRemoved, this, [this] { endRemoveRows(); });
    // No roles are named, which tells views to read every role of the row again.
    connect(&players, &PlayersStore::playerChanged, this,
            [this](int row) { emit dataChanged(index(row), index(row)); });
    connect(&players, &PlayersStore::playersAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&players, &PlayersStore::playersReset, this, [this] { endResetModel(); });
    // Prices live in the settings and seats with the tournament: a change there re-prices and
    // re-seats every row.
    readSeats();
    connect(&tournament, &TournamentStore::changed, this, [this] {
        readSeats();
        const int rows = rowCount();
        // An empty list has no last row to name in the signal.
        if (rows > 0) {
            emit dataChanged(index(0), index(rows - 1),
                             {kTotalSpentRole, kAmountDueRole, kSeatTableRole, kSeatTextRole});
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
    // A player without a seat is not in the hash, and `value` then gives a pair of zeros.
    if (role == kSeatTableRole) {
        return m_seats.value(p.id).first;
    }
    if (role == kSeatTextRole) {
        const auto seat = m_seats.value(p.id);
        return seat.first > 0 ? QStringLiteral("%1 · %2").arg(seat.first).arg(seat.second)
                              : QString();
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
    roles.insert(kSeatTableRole, "seatTable");
    roles.insert(kSeatTextRole, "seatText");
    return roles;
}

// Starts from an empty hash, so seats given up do not linger; without seating it stays empty and
// everyone reads as unseated.
void PlayersListModel::readSeats() {
    m_seats.clear();
    if (const auto& seating = m_tournament.state().seating) {
        m_seats.reserve(static_cast<int>(seating->players.size()));
        for (const SeatedPlayer& p : seating->players) {
            m_seats.insert(p.playerId, {p.table, p.seat});
        }
    }
}

PlayersListModel* PlayersListModelForeign::create(QQmlEngine*, QJSEngine* engine) {
    return singletonFor(&UiContext::players, engine);
}

}  // namespace tablemark
