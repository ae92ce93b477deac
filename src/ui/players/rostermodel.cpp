/*
 * Sorts and filters the players list: those still in come first, then the eliminated, latest
 * first. `lessThan` keeps that split whatever the sort flag says, and `firstEliminatedRow` depends
 * on it to search by halving. The row it finds is remembered and offered through the added role
 * `startsEliminated`. Changes of rows, order or data run `followDivider`, which moves that mark
 * and signals the rows concerned.
 */
#include "ui/players/rostermodel.h"

#include <algorithm>

#include "ui/players/playerslistmodel.h"

namespace tablemark {

RosterModel::RosterModel(PlayersListModel& players, QObject* parent)
    : QSortFilterProxyModel(parent),
      m_eliminatedRole(players.role("isEliminated")),
      m_eliminatedAtRole(players.role("eliminatedAt")),
      m_seatTableRole(players.role("seatTable")),
      m_seatTextRole(players.role("seatText")) {
    const auto roles = players.roleNames().keys();
    // One past the highest source role, so the added role cannot clash with one of the list
    // model's.
    m_startsEliminatedRole = *std::max_element(roles.begin(), roles.end()) + 1;
    setSourceModel(&players);
    setDynamicSortFilter(true);
    // Dynamic sorting takes effect only once a sort column is chosen; without this call the rows
    // would keep the source order.
    sort(0);
    m_dividerRow = firstEliminatedRow();
    connect(this, &QAbstractItemModel::rowsInserted, this, &RosterModel::followDivider);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RosterModel::followDivider);
    connect(this, &QAbstractItemModel::rowsMoved, this, &RosterModel::followDivider);
    connect(this, &QAbstractItemModel::layoutChanged, this, &RosterModel::followDivider);
    connect(this, &QAbstractItemModel::modelReset, this, &RosterModel::followDivider);
    // Eliminating the last player still in above the divider changes no order.
    connect(this, &QAbstractItemModel::dataChanged, this, &RosterModel::followDivider);
}

QVariant RosterModel::data(const QModelIndex& index, int role) const {
    if (role == m_startsEliminatedRole) {
        return index.isValid() && index.row() == m_dividerRow;
    }
    return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> RosterModel::roleNames() const {
    QHash<int, QByteArray> roles = QSortFilterProxyModel::roleNames();
    roles.insert(m_startsEliminatedRole, "startsEliminated");
    return roles;
}

bool RosterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const bool leftOut = left.data(m_eliminatedRole).toBool();
    const bool rightOut = right.data(m_eliminatedRole).toBool();
    if (leftOut != rightOut) {
        return !leftOut;
    }
    if (!leftOut && m_sortByTable) {
        const int leftTable = left.data(m_seatTableRole).toInt();
        const int rightTable = right.data(m_seatTableRole).toInt();
        if (leftTable != rightTable) {
            // The unseated last.
            return leftTable != 0 && (rightTable == 0 || leftTable < rightTable);
        }
        // Both rows share a table here, so the texts differ only in the seat number, and shorter
        // first, then alphabetical, equals numeric order. Two unseated players have equal texts
        // and fall through to the source order.
        const QString leftSeat = left.data(m_seatTextRole).toString();
        const QString rightSeat = right.data(m_seatTextRole).toString();
        if (leftSeat.size() != rightSeat.size()) {
            return leftSeat.size() < rightSeat.size();  // "3 · 7" before "3 · 10"
        }
        if (leftSeat != rightSeat) {
            return leftSeat < rightSeat;
        }
    }
    if (leftOut) {
        const qint64 leftAt = left.data(m_eliminatedAtRole).toLongLong();
        const qint64 rightAt = right.data(m_eliminatedAtRole).toLongLong();
        // The later elimination goes first: a time of 5000 stands above 3000. On a tie the later
        // source row leads.
        if (leftAt != rightAt) {
            return leftAt > rightAt;
        }
        return left.row() > right.row();
    }
    return left.row() < right.row();
}

bool RosterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (m_tableFilter == 0) {
        return true;
    }
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return row.data(m_seatTableRole).toInt() == m_tableFilter;
}

void RosterModel::setTableFilter(int table) {
    if (table == m_tableFilter) {
        return;
    }
    m_tableFilter = table;
    invalidateFilter();
}

void RosterModel::setSortByTable(bool byTable) {
    if (byTable == m_sortByTable) {
        return;
    }
    m_sortByTable = byTable;
    // The order has to be rebuilt too, which `invalidateFilter` alone would not do.
    invalidate();
}

int RosterModel::firstEliminatedRow() const {
    // Still-in rows come first, so the first eliminated one is found by halving.
    int low = 0;
    // With five rows and the last two eliminated: mid 2 is in, so low is 3; mid 4 is out, so high
    // is 4; mid 3 is out, so high is 3, the answer. With nobody out, low reaches the row count and
    // the result is -1.
    int high = rowCount();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (index(mid, 0).data(m_eliminatedRole).toBool()) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return low < rowCount() ? low : -1;
}

void RosterModel::followDivider() {
    const int row = firstEliminatedRow();
    if (row == m_dividerRow) {
        return;
    }
    const int old = m_dividerRow;
    // Stored before signalling: the `dataChanged` below calls this method again, which then finds
    // the row unchanged and returns. Stored afterwards, the calls would not end.
    m_dividerRow = row;
    for (const int changed : {old, row}) {
        // The old row may be -1 or, after a removal, past the end.
        if (changed >= 0 && changed < rowCount()) {
            emit dataChanged(index(changed, 0), index(changed, 0), {m_startsEliminatedRole});
        }
    }
}

}  // namespace tablemark
