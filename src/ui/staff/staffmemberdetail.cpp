/*
 * Presents one member by looking the id up in the staff store at each read, so no field or figure
 * is cached here. setMemberId() selects the member; after that, changes of the store, language and
 * settings are passed on as changed(), which makes the view read again. A timer adds the same
 * signal while the member has an open shift, because only then does a shown duration depend on the
 * clock.
 */
#include "ui/staff/staffmemberdetail.h"

#include "engine/settings/settingsstore.h"
#include "engine/timesource.h"
#include "records/staff/staffstore.h"
#include "ui/staff/staffrows.h"
#include "ui/staff/staffscreenmodel.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stafftexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {
// What an unknown id resolves to, so the getters give default values instead of checking for null.
// Its static lifetime lets memberOf() return a reference to it.
const StaffMember kNoMember{};
const StaffMember& memberOf(const StaffStore& staff, const QString& id) {
    const StaffMember* m = staff.member(id);
    return m ? *m : kNoMember;
}
}  // namespace

StaffMemberDetail::StaffMemberDetail(StaffStore& staff, const StringLookup& strings,
                                     const SettingsStore& settings, const TimeSource& time,
                                     QObject* parent)
    : QObject(parent), m_staff(staff), m_strings(strings), m_settings(settings), m_time(time) {
    m_refresh.setInterval(StaffScreenModel::kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &StaffMemberDetail::changed);
    connect(&m_staff, &RecordDocumentStore::changed, this, [this] {
        // The change may have opened or closed this member's shift, so the timer is adjusted
        // before the view is told.
        followOpenShifts();
        emit changed();
    });
    connect(&m_strings, &StringLookup::langChanged, this, &StaffMemberDetail::changed);
    connect(&m_settings, &SettingsStore::changed, this, &StaffMemberDetail::changed);
}

void StaffMemberDetail::setMemberId(const QString& id) {
    if (m_memberId != id) {
        m_memberId = id;
        followOpenShifts();
        emit memberIdChanged();
        emit changed();
    }
}

void StaffMemberDetail::followOpenShifts() {
    if (m_staff.openShiftOf(m_memberId)) {
        // start() on a running timer begins its interval anew, so frequent store changes could
        // keep it from firing.
        if (!m_refresh.isActive()) {
            m_refresh.start();
        }
    } else {
        m_refresh.stop();
    }
}

bool StaffMemberDetail::exists() const {
    return m_staff.member(m_memberId) != nullptr;
}
QString StaffMemberDetail::name() const {
    return memberOf(m_staff, m_memberId).name;
}
QString StaffMemberDetail::initial() const {
    return recordtexts::initial(name());
}
QString StaffMemberDetail::roleKey() const {
    return stafftexts::roleKey(memberOf(m_staff, m_memberId).role);
}
QString StaffMemberDetail::roleLabel() const {
    return stafftexts::roleLabel(m_strings, memberOf(m_staff, m_memberId).role);
}
QString StaffMemberDetail::phone() const {
    return memberOf(m_staff, m_memberId).phone;
}
QString StaffMemberDetail::notes() const {
    return memberOf(m_staff, m_memberId).notes;
}
QString StaffMemberDetail::currency() const {
    return m_settings.state().currency;
}
QString StaffMemberDetail::rateText() const {
    const StaffMember& m = memberOf(m_staff, m_memberId);
    return stafftexts::longRate(m_strings, currency(), m.paymentType, m.rate);
}
QString StaffMemberDetail::shiftsText() const {
    return QString::number(m_staff.getStaffStats(m_memberId).totalShifts);
}
QString StaffMemberDetail::hoursText() const {
    return stafftexts::hours(m_strings, m_staff.getStaffStats(m_memberId).totalHours);
}
QString StaffMemberDetail::earnedText() const {
    const qint64 earned = m_staff.getStaffStats(m_memberId).totalEarned;
    // A total of 0 shows as a dash, not as an amount.
    return earned != 0 ? recordtexts::money(static_cast<double>(earned), currency())
                       : QStringLiteral("—");
}
QString StaffMemberDetail::lastShiftText() const {
    const auto last = m_staff.getStaffStats(m_memberId).lastShift;
    return last ? recordtexts::date(*last) : QStringLiteral("—");
}
QString StaffMemberDetail::recordsText() const {
    return m_strings.current().count(
        QStringLiteral("counts.records"),
        static_cast<qint64>(m_staff.getStaffShifts(m_memberId).size()));
}

QVariantList StaffMemberDetail::shifts() const {
    QVariantList list;
    // Read once, so that open shifts in the list are measured against the same instant.
    const qint64 now = m_time.now();
    for (const Shift& s : m_staff.getStaffShifts(m_memberId)) {
        QString status;
        // The order decides: an open shift shows as on shift whatever its pay type, and a daily
        // one doesn't mention typed hours. A closed hourly shift without typed hours gets no
        // status.
        if (s.isOpen()) {
            status = m_strings.t(QStringLiteral("staff.onShift"));
        } else if (s.paymentType == PaymentType::Daily) {
            status = m_strings.t(QStringLiteral("staff.daily"));
        } else if (s.manualHours) {
            status = m_strings.t(QStringLiteral("staff.manualHours"))
                         .arg(stafftexts::hours(m_strings, *s.manualHours));
        }
        // A shift from 10:00 to 12:05 lasts 2 h 5 min; one begun at 10:00 and still open at 10:30
        // counts 30 min. Earnings stay empty for an open shift and for a closed one that earned 0.
        list.append(QVariant::fromValue(MemberShiftLine{
            s.id, recordtexts::date(s.startedAt), recordtexts::timeOfDay(s.startedAt),
            s.tournamentName, s.isOpen(), status,
            stafftexts::duration(m_strings, s.endedAt.value_or(now) - s.startedAt),
            !s.isOpen() && s.earnings > 0 ? recordtexts::money(s.earnings, currency())
                                          : QString()}));
    }
    return list;
}

void StaffMemberDetail::remove() {
    // The id stays set afterwards; exists() tells the view whether the member is still there.
    m_staff.removeStaff(m_memberId);
}

}  // namespace tablemark
