/*
 * Keeps the finish dialog's rows and serves them to QML as a flat list. show() merges a complete
 * new set into the old one through syncRowValues(), then rowsChanged updates the count.
 */
#include "ui/history/finishplacerows.h"

namespace tablemark {

void FinishPlaceRows::show(std::vector<Row> rows) {
    syncRowValues(m_rows, std::move(rows));
    emit rowsChanged();
}

int FinishPlaceRows::rowCount(const QModelIndex& parent) const {
    // A valid parent means a row is asked for children, and a flat list has none.
    return parent.isValid() ? 0 : count();
}

QVariant FinishPlaceRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Row& r = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case PlayerIdRole:
            return r.id;
        case NameRole:
            return r.name;
        case ClashRole:
            return r.clash;
        case PlaceRole:
            return r.place;
        case PlacesRole:
            return r.places;
        default:
            return {};
    }
}

QHash<int, QByteArray> FinishPlaceRows::roleNames() const {
    // QML delegates bind to these names; a new role also needs its case in data().
    return {{PlayerIdRole, "playerId"},
            {NameRole, "name"},
            {ClashRole, "clash"},
            {PlaceRole, "place"},
            {PlacesRole, "places"}};
}

}  // namespace tablemark
