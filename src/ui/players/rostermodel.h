#pragma once

#include <QSortFilterProxyModel>

namespace tablemark {

class PlayersListModel;

// The players list as the players screen shows it: the players still in, in order of
// registration, then the eliminated ones, the most recently eliminated first. A change to one
// player reaches the view as a change of that one row (or its move between the sections). The
// extra role `startsEliminated` marks the first eliminated row, which carries the divider. With
// seating, the players still in may be sorted by table and seat, and the list narrowed to the
// players at one table.
class RosterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RosterModel(PlayersListModel& players, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;

    // 0 shows every table.
    void setTableFilter(int table);
    int tableFilter() const { return m_tableFilter; }
    void setSortByTable(bool byTable);
    bool sortByTable() const { return m_sortByTable; }
    QHash<int, QByteArray> roleNames() const override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // The row of the first eliminated player (the number of players still in).
    int firstEliminatedRow() const;
    // Tells the view when the divider moves to another row.
    void followDivider();

    int m_eliminatedRole;
    int m_eliminatedAtRole;
    int m_startsEliminatedRole;
    int m_seatTableRole;
    int m_seatTextRole;
    int m_tableFilter = 0;
    bool m_sortByTable = false;
    int m_dividerRow = -1;
};

}  // namespace tablemark
