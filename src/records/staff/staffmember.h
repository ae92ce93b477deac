#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/persist/fields.h"

namespace tablemark {

enum class StaffRole { Manager, Admin, Dealer };
enum class PaymentType { Hourly, Daily };

namespace fieldio {
template <>
struct EnumText<StaffRole> {
    static const EnumNames<StaffRole>& names();
};
template <>
struct EnumText<PaymentType> {
    static const EnumNames<PaymentType>& names();
};
}  // namespace fieldio

// One employee of the club with their pay rate (per hour or per shift).
struct StaffMember {
    QString id;
    QString name;
    StaffRole role = StaffRole::Dealer;
    QString phone;
    PaymentType paymentType = PaymentType::Hourly;
    double rate = 0;
    QString notes;
    qint64 createdAt = 0;
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, StaffMember& m) {
    v("id", m.id);
    v("name", m.name);
    v("role", m.role);
    v("phone", m.phone);
    v("paymentType", m.paymentType);
    v("rate", m.rate);
    v("notes", m.notes);
    v("createdAt", m.createdAt);
}

// One work shift; open while `endedAt` is empty.
struct Shift {
    QString id;
    QString staffId;
    StaffRole role = StaffRole::Dealer;
    qint64 startedAt = 0;
    std::optional<qint64> endedAt;
    QString tournamentName;
    QString notes;
    PaymentType paymentType = PaymentType::Hourly;
    std::optional<double> manualHours;
    double earnings = 0;
    fieldio::UnknownMembers unknownMembers;

    bool isOpen() const { return !endedAt.has_value(); }
};

template <class V>
void fields(V& v, Shift& s) {
    v("id", s.id);
    v("staffId", s.staffId);
    v("role", s.role);
    v("startedAt", s.startedAt);
    v("endedAt", s.endedAt);
    v("tournamentName", s.tournamentName);
    v("notes", s.notes);
    v("paymentType", s.paymentType);
    v("manualHours", s.manualHours);
    v("earnings", s.earnings);
}

// The staff database document: the members in order of creation, the shifts in order of start.
struct StaffDatabase {
    std::vector<StaffMember> staff;
    std::vector<Shift> shifts;
    fieldio::UnknownMembers unknownMembers;

    const StaffMember* member(const QString& id) const;
    const Shift* shift(const QString& id) const;
    const Shift* openShiftOf(const QString& memberId) const;
};

template <class V>
void fields(V& v, StaffDatabase& d) {
    v("staff", d.staff);
    v("shifts", d.shifts);
}

// Gives members of an older document the payment type and rate they lack, from their older
// `dailyRate` and `hourlyRate` (which stay in the record as they were).
void fillInOlderStaffFields(Json& document);

}  // namespace tablemark
