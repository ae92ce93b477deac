#pragma once

#include <QObject>
#include <QVariantList>
#include <vector>

#include "ui/components/rowsyncmodel.h"

namespace tablemark {

// The finish dialog's rows: one per player the dialog asks a place for. A row keeps its
// delegate while its places change, so a long list stays where the operator scrolled it.
// (The base is named in full: the QML type registrar finds it only so.)
class FinishPlaceRows : public tablemark::RowSyncModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
public:
    enum Role {
        PlayerIdRole = Qt::UserRole + 1,
        NameRole,
        // An eliminated player whose place clashed, asked again.
        ClashRole,
        // The player's chosen place, 0 for none.
        PlaceRole,
        // The place buttons, [{place, state}] with state 0 free, 1 this player's, 2 another
        // player's; empty when the places are too many for buttons and the row takes a number.
        PlacesRole,
    };

    struct Row {
        QString id;
        QString name;
        bool clash = false;
        int place = 0;
        QVariantList places;
        bool operator==(const Row& o) const {
            return id == o.id && name == o.name && clash == o.clash && place == o.place &&
                   places == o.places;
        }
    };

    using RowSyncModel::RowSyncModel;

    void show(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return static_cast<int>(m_rows.size()); }

signals:
    void rowsChanged();

private:
    std::vector<Row> m_rows;
};

}  // namespace tablemark
