/*
 * Maps the staff enums to their stored names, looks up members and shifts by a linear scan, and
 * upgrades older staff JSON in place. The lookups return pointers into the database's own vectors,
 * or null when nothing matches. The upgrade writes only keys that are absent, so running it on a
 * document that already has them changes nothing.
 */
#include "records/staff/staffmember.h"

#include <algorithm>

namespace tablemark {

namespace fieldio {
const EnumNames<StaffRole>& EnumText<StaffRole>::names() {
    static const EnumNames<StaffRole> n{{StaffRole::Manager, "manager"},
                                        {StaffRole::Admin, "admin"},
                                        {StaffRole::Dealer, "dealer"}};
    return n;
}
const EnumNames<PaymentType>& EnumText<PaymentType>::names() {
    static const EnumNames<PaymentType> n{{PaymentType::Hourly, "hourly"},
                                          {PaymentType::Daily, "daily"}};
    return n;
}
}  // namespace fieldio

// The pointer is good only while `staff` is neither resized nor reordered; copy the member to keep
// it longer.
const StaffMember* StaffDatabase::member(const QString& id) const {
    const auto it =
        std::find_if(staff.begin(), staff.end(), [&](const StaffMember& m) { return m.id == id; });
    return it == staff.end() ? nullptr : &*it;
}

const Shift* StaffDatabase::shift(const QString& id) const {
    const auto it =
        std::find_if(shifts.begin(), shifts.end(), [&](const Shift& s) { return s.id == id; });
    return it == shifts.end() ? nullptr : &*it;
}

const Shift* StaffDatabase::openShiftOf(const QString& memberId) const {
    // Yields the first open shift in stored order, which is the only one as long as a second is
    // never started for the same member.
    const auto it = std::find_if(shifts.begin(), shifts.end(), [&](const Shift& s) {
        return s.staffId == memberId && s.isOpen();
    });
    return it == shifts.end() ? nullptr : &*it;
}

void fillInOlderStaffFields(Json& document) {
    Json* staff = document.contains("staff") ? &document["staff"] : nullptr;
    if (!staff || !staff->is_array()) {
        return;
    }
    const auto olderRate = [](const Json& member, const char* key) -> std::optional<double> {
        double rate = 0;
        const Json* v = jsonvalues::field(member, key);
        return v && jsonvalues::read(*v, rate) ? std::optional(rate) : std::nullopt;
    };
    for (Json& member : *staff) {
        if (!member.is_object()) {
            continue;
        }
        const auto daily = olderRate(member, "dailyRate");
        const auto hourly = olderRate(member, "hourlyRate");
        if (!member.contains("paymentType")) {
            // Must be settled before the rate below, which reads it. A dailyRate of 500 beside an
            // hourlyRate of 100 gives "daily" and then rate 500; with no dailyRate, or 0, it gives
            // "hourly" and rate 100.
            member["paymentType"] = daily.value_or(0) > 0 ? "daily" : "hourly";
        }
        if (!member.contains("rate")) {
            // The older rate of the member's payment type when it has one, else the other.
            const bool isDaily = member["paymentType"] == "daily";
            const auto first = isDaily ? daily : hourly;
            const auto second = isDaily ? hourly : daily;
            member["rate"] = jsonvalues::number(first.value_or(second.value_or(0)));
        }
    }
}

}  // namespace tablemark
