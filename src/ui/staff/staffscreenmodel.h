#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <vector>

#include "ui/components/rowsyncmodel.h"

namespace tablemark {

class StaffStore;
class StringLookup;
class TimeSource;
class TournamentStore;

// The staff tab's list: the members matching the search grouped by role (managers,
// administrators, dealers), the open shifts, and starting a shift. While a shift is open the
// elapsed times move on every 30 seconds.
// (The base is named in full: the QML type registrar finds it only so.)
class StaffScreenModel : public tablemark::RowSyncModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool hasMembers READ hasMembers NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    // {shiftId, memberId, name, initial, role, roleLabel, elapsedText} per open shift whose
    // member exists, in stored order.
    Q_PROPERTY(QVariantList openShifts READ openShifts NOTIFY openShiftsChanged)
    // "На смене: 2"
    Q_PROPERTY(QString onShiftText READ onShiftText NOTIFY openShiftsChanged)
public:
    enum Role {
        MemberIdRole = Qt::UserRole + 1,
        NameRole,
        InitialRole,
        RoleKeyRole,
        GroupTitleRole,
        OnShiftRole,
        OpenShiftIdRole,
        ElapsedTextRole,
        DetailTextRole,
        EarnedTextRole,
        GroupStartRole,
    };

    StaffScreenModel(StaffStore& staff, TournamentStore& tournament, const StringLookup& strings,
                     const TimeSource& time, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString searchText() const { return m_search; }
    void setSearchText(const QString& text);
    bool hasMembers() const;
    int count() const { return static_cast<int>(m_ids.size()); }
    QVariantList openShifts() const;
    QString onShiftText() const;

    // Starts a shift for the member under the current tournament's name.
    Q_INVOKABLE void startShift(const QString& memberId);
    Q_INVOKABLE void removeMember(const QString& memberId);

    static constexpr int kRefreshMs = 30'000;

signals:
    void searchTextChanged();
    void rowsChanged();
    void openShiftsChanged();

private:
    QStringList matchingIds() const;
    QString currency() const;
    void refresh();
    void tick();

    StaffStore& m_staff;
    TournamentStore& m_tournament;
    const StringLookup& m_strings;
    const TimeSource& m_time;
    QString m_search;
    QStringList m_ids;
    QTimer m_refresh;
};

}  // namespace tablemark
