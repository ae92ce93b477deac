#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <vector>

#include "ui/components/rowsyncmodel.h"

namespace tablemark {

class HistoryStore;
class StringLookup;

// The history tab's list: one card per finished tournament, newest first.
// (The base is named in full: the QML type registrar finds it only so.)
class HistoryScreenModel : public tablemark::RowSyncModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
public:
    enum Role {
        SessionIdRole = Qt::UserRole + 1,
        NameRole,
        DateRole,
        // "Не оплачено: 300₴", or "" when everybody settled.
        UnpaidTextRole,
        PlayersRole,
        PoolTextRole,
        DurationTextRole,
        RebuysRole,
        // A cash night rather than a tournament, and the club's take of it.
        CashRole,
        TakeTextRole,
    };

    HistoryScreenModel(HistoryStore& history, const StringLookup& strings,
                       QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return static_cast<int>(m_rows.size()); }

signals:
    void rowsChanged();

private:
    struct Row {
        QString id;
        QString name;
        QString date;
        QString unpaidText;
        qint64 players = 0;
        QString poolText;
        QString durationText;
        qint64 rebuys = 0;
        bool cash = false;
        QString takeText;
        qint64 finishedAt = 0;
        bool operator==(const Row& o) const {
            return id == o.id && name == o.name && date == o.date && unpaidText == o.unpaidText &&
                   players == o.players && poolText == o.poolText &&
                   durationText == o.durationText && rebuys == o.rebuys && cash == o.cash &&
                   takeText == o.takeText;
        }
    };
    std::vector<Row> buildRows() const;
    void refresh();

    HistoryStore& m_history;
    const StringLookup& m_strings;
    std::vector<Row> m_rows;
};

}  // namespace tablemark
