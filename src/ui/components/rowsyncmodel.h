#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>

namespace tablemark {

// A list model that mirrors a store's list of records with identifiers. When the store changes,
// it tells views what happened in the smallest terms it can find (one row inserted, removed or
// moved, or rows changed in place), so a row being edited keeps its delegate and a moved row
// slides; anything larger resets the model.
class RowSyncModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // Moves the model from `shown` to `next` (row identifiers in order). `take` makes the new
    // rows the model's own; `changed(row)`, asked before `take`, says whether the record with
    // the identifier of next[row] differs from the one shown.
    void syncRows(const QStringList& shown, const QStringList& next,
                  const std::function<void()>& take, const std::function<bool(int)>& changed);

    // The same for rows held by value: each `Row` has an `id` and compares with `==`; a row
    // that stays is changed in place only when it differs.
    template <class Row>
    void syncRowValues(std::vector<Row>& rows, std::vector<Row> next) {
        QStringList shown;
        QStringList nextIds;
        QHash<QString, std::size_t> shownAt;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            shown << rows[i].id;
            shownAt.insert(rows[i].id, i);
        }
        for (const Row& r : next) {
            nextIds << r.id;
        }
        syncRows(
            shown, nextIds, [&] { rows = std::move(next); },
            [&](int row) {
                const auto old = shownAt.constFind(nextIds[row]);
                return old == shownAt.constEnd() ||
                       !(rows[*old] == next[static_cast<std::size_t>(row)]);
            });
    }
};

}  // namespace tablemark
