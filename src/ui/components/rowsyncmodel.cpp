#include "ui/components/rowsyncmodel.h"

#include <QSet>
#include <vector>

namespace tablemark {

namespace {

// Whether `longer` is `shorter` with one item put in at `at`.
bool oneInserted(const QStringList& shorter, const QStringList& longer, int& at) {
    if (longer.size() != shorter.size() + 1) {
        return false;
    }
    at = 0;
    while (at < shorter.size() && shorter[at] == longer[at]) {
        ++at;
    }
    for (int i = at; i < shorter.size(); ++i) {
        if (shorter[i] != longer[i + 1]) {
            return false;
        }
    }
    return true;
}

// Whether `next` is `shown` with the row at `from` taken out and put back at `to`.
bool oneMoved(const QStringList& shown, const QStringList& next, int& from, int& to) {
    if (shown.size() != next.size()) {
        return false;
    }
    int first = 0;
    while (first < shown.size() && shown[first] == next[first]) {
        ++first;
    }
    int last = static_cast<int>(shown.size()) - 1;
    while (last > first && shown[last] == next[last]) {
        --last;
    }
    if (first >= last) {
        return false;
    }
    QStringList down = shown;
    down.move(first, last);
    if (down == next) {
        from = first;
        to = last;
        return true;
    }
    QStringList up = shown;
    up.move(last, first);
    if (up == next) {
        from = last;
        to = first;
        return true;
    }
    return false;
}

}  // namespace

void RowSyncModel::syncRows(const QStringList& shown, const QStringList& next,
                            const std::function<void()>& take,
                            const std::function<bool(int)>& changed) {
    // The rows shown, looked up by identifier: a list of thousands is compared in one pass.
    const QSet<QString> shownIds(shown.begin(), shown.end());
    std::vector<int> changedRows;
    for (int row = 0; row < next.size(); ++row) {
        if (shownIds.contains(next[row]) && changed(row)) {
            changedRows.push_back(row);
        }
    }
    int at = 0;
    int from = 0;
    int to = 0;
    if (shown == next) {
        take();
    } else if (oneInserted(shown, next, at)) {
        beginInsertRows({}, at, at);
        take();
        endInsertRows();
    } else if (oneInserted(next, shown, at)) {
        beginRemoveRows({}, at, at);
        take();
        endRemoveRows();
    } else if (oneMoved(shown, next, from, to)) {
        // Moving down names the slot after the destination.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        take();
        endMoveRows();
    } else {
        beginResetModel();
        take();
        endResetModel();
        return;
    }
    for (int row : changedRows) {
        emit dataChanged(index(row), index(row));
    }
}

}  // namespace tablemark
