#pragma once

#include <QtQml/qqmlregistration.h>
#include <vector>

#include "engine/structure/tournamentconfig.h"
#include "ui/components/rowsyncmodel.h"

namespace tablemark {

class IdGenerator;
class Notices;
class StringLookup;
class TournamentStore;

// The rebuy types card's backend: the tournament's typed rebuys and add-ons as rows the operator
// edits in place. Every change writes the whole new list.
// (The base is named in full: the QML type registrar finds it only so.)
class RebuyTypesModel : public tablemark::RowSyncModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // What is sold while no type is set up.
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)
public:
    enum Role { TypeIdRole = Qt::UserRole + 1, NameRole, PriceRole, ChipsRole, IsAddonRole };

    // Works on the application's stores.
    RebuyTypesModel(TournamentStore& tournament, const StringLookup& strings, IdGenerator& ids,
                    Notices& notices, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_rows.size()); }
    QString hint() const;

    // A rebuy at the current rebuy price and starting stack, named "Ребай", then "Ребай 2", ...
    Q_INVOKABLE void add();
    Q_INVOKABLE void setName(int row, const QString& name);
    // Each stores the number typed and returns ""; a number below 0 is refused, with the reason.
    Q_INVOKABLE QString setPrice(int row, const QString& typed);
    Q_INVOKABLE QString setChips(int row, const QString& typed);
    Q_INVOKABLE void toggleAddon(int row);
    // Deletes the type at once; the notice that says so can put it back.
    Q_INVOKABLE void remove(int row);

signals:
    void countChanged();
    void hintChanged();

private:
    void refresh();
    void change(int row, const std::function<void(RebuyType&)>& edit);

    TournamentStore& m_tournament;
    const StringLookup& m_strings;
    IdGenerator& m_ids;
    Notices& m_notices;
    std::vector<RebuyType> m_rows;
};

}  // namespace tablemark
