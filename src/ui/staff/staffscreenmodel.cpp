/*
 * Turns the staff store into a flat list of member ids and answers each role by looking the member
 * up again, so m_ids holds the order and the store holds the data. A change in the store or in the
 * search text goes through refresh(), which rebuilds the ids, reports the rows and starts or stops
 * the timer. The timer's tick() only renews the elapsed times, and a change of language renews the
 * texts without touching the order.
 */
#include "ui/staff/staffscreenmodel.h"

#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"
#include "records/staff/staffstore.h"
#include "ui/staff/staffrows.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stafftexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

// m_ids is filled before the signals are connected, and the closing refresh() is what starts the
// timer when a shift is already open. The language handler checks for an empty list because
// index(count() - 1) would then ask for row -1.
StaffScreenModel::StaffScreenModel(StaffStore& staff, TournamentStore& tournament,
                                   const StringLookup& strings, const TimeSource& time,
                                   QObject* parent)
    : RowSyncModel(parent),
      m_staff(staff),
      m_tournament(tournament),
      m_strings(strings),
      m_time(time) {
    m_ids = matchingIds();
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &StaffScreenModel::tick);
    connect(&m_staff, &RecordDocumentStore::changed, this, &StaffScreenModel::refresh);
    connect(&m_strings, &StringLookup::langChanged, this, [this] {
        if (!m_ids.isEmpty()) {
            emit dataChanged(index(0), index(count() - 1));
        }
        emit openShiftsChanged();
    });
    refresh();
}

// Walks the staff once per role, so managers come first and members of one role keep their stored
// order. Names are compared in lower case, the phone with the text as typed, and an empty search
// filters nobody out, since every string contains the empty one. A role missing from the list in
// the loop would never be shown.
QStringList StaffScreenModel::matchingIds() const {
    const QString needle = m_search.toLower();
    QStringList ids;
    for (StaffRole role : {StaffRole::Manager, StaffRole::Admin, StaffRole::Dealer}) {
        for (const StaffMember& m : m_staff.staff()) {
            if (m.role == role &&
                (m.name.toLower().contains(needle) || m.phone.contains(m_search))) {
                ids << m.id;
            }
        }
    }
    return ids;
}

void StaffScreenModel::refresh() {
    const QStringList next = matchingIds();
    // Every member row shows figures of its shifts, so rows that stay are refreshed in place.
    syncRows(
        m_ids, next, [&] { m_ids = next; }, [](int) { return true; });
    // start() on a running QTimer begins its interval anew, so it is called only when the timer is
    // idle; otherwise store changes 20 seconds apart would keep putting off the 30-second tick.
    if (m_staff.getActiveShifts().empty()) {
        m_refresh.stop();
    } else if (!m_refresh.isActive()) {
        m_refresh.start();
    }
    emit rowsChanged();
    emit openShiftsChanged();
}

void StaffScreenModel::tick() {
    if (!m_ids.isEmpty()) {
        emit dataChanged(index(0), index(count() - 1), {ElapsedTextRole});
    }
    emit openShiftsChanged();
}

int StaffScreenModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant StaffScreenModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    // An id that the store no longer knows gives an empty value for every role instead of a null
    // dereference.
    const StaffMember* m = m_staff.member(m_ids[index.row()]);
    if (!m) {
        return {};
    }
    const Shift* open = m_staff.openShiftOf(m->id);
    switch (role) {
        case MemberIdRole:
            return m->id;
        case NameRole:
            return m->name;
        case InitialRole:
            return recordtexts::initial(m->name);
        case RoleKeyRole:
            return stafftexts::roleKey(m->role);
        case GroupTitleRole:
            return stafftexts::rolePlural(m_strings, m->role);
        case OnShiftRole:
            return open != nullptr;
        case OpenShiftIdRole:
            return open ? open->id : QString();
        case ElapsedTextRole:
            return open ? stafftexts::duration(m_strings, m_time.now() - open->startedAt)
                        : QString();
        case DetailTextRole: {
            const auto stats = m_staff.getStaffStats(m->id);
            return stafftexts::shortRate(m_strings, currency(), m->paymentType, m->rate) +
                   QStringLiteral(" · ") +
                   m_strings.current().count(QStringLiteral("counts.shifts"), stats.totalShifts) +
                   QStringLiteral(" · ") + stafftexts::hours(m_strings, stats.totalHours);
        }
        case EarnedTextRole: {
            const qint64 earned = m_staff.getStaffStats(m->id).totalEarned;
            return earned > 0 ? recordtexts::money(static_cast<double>(earned), currency())
                              : QString();
        }
        case GroupStartRole: {
            // Rows lie grouped by role, so a row opens a group when it is the first or when the
            // row above has another role: with two managers and a dealer, rows 0 and 2.
            const StaffMember* before =
                index.row() > 0 ? m_staff.member(m_ids[index.row() - 1]) : nullptr;
            return !before || before->role != m->role;
        }
        default:
            return {};
    }
}

QString StaffScreenModel::currency() const {
    return m_tournament.state().config.currency;
}

QHash<int, QByteArray> StaffScreenModel::roleNames() const {
    return {{MemberIdRole, "memberId"},       {NameRole, "name"},
            {InitialRole, "initial"},         {RoleKeyRole, "roleKey"},
            {GroupTitleRole, "groupTitle"},   {OnShiftRole, "onShift"},
            {OpenShiftIdRole, "openShiftId"}, {ElapsedTextRole, "elapsedText"},
            {DetailTextRole, "detailText"},   {EarnedTextRole, "earnedText"},
            {GroupStartRole, "groupStart"}};
}

void StaffScreenModel::setSearchText(const QString& text) {
    if (m_search != text) {
        m_search = text;
        emit searchTextChanged();
        refresh();
    }
}

bool StaffScreenModel::hasMembers() const {
    return !m_staff.staff().empty();
}

QVariantList StaffScreenModel::openShifts() const {
    QVariantList list;
    for (const Shift& s : m_staff.getActiveShifts()) {
        const StaffMember* m = m_staff.member(s.staffId);
        if (!m) {
            continue;
        }
        list.append(QVariant::fromValue(
            OpenShiftLine{s.id, m->id, m->name, recordtexts::initial(m->name),
                          stafftexts::roleKey(m->role), stafftexts::roleLabel(m_strings, m->role),
                          stafftexts::duration(m_strings, m_time.now() - s.startedAt)}));
    }
    return list;
}

QString StaffScreenModel::onShiftText() const {
    // Counts the lines of openShifts(), not the active shifts, so a shift whose member is gone is
    // left out here as well.
    return m_strings.t(QStringLiteral("staff.onShift")) + QStringLiteral(": ") +
           QString::number(openShifts().size());
}

void StaffScreenModel::startShift(const QString& memberId) {
    m_staff.startShift(memberId, m_tournament.state().config.name);
}

void StaffScreenModel::removeMember(const QString& memberId) {
    m_staff.removeStaff(memberId);
}

}  // namespace tablemark
