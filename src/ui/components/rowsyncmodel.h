#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <functional>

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
};

}  // namespace tablemark
