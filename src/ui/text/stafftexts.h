#pragma once

#include <QString>

#include "records/staff/staffmember.h"

namespace tablemark {
class StringLookup;
}

// The staff tab's words for roles and rates.
namespace tablemark::stafftexts {

// "manager", "admin", "dealer": the key QML colours a role by.
QString roleKey(StaffRole role);
StaffRole roleFromKey(const QString& key);
QString roleLabel(const StringLookup& strings, StaffRole role);
// The group caption: the label with "ы" in Russian, the label itself in English.
QString rolePlural(const StringLookup& strings, StaffRole role);
QString paymentKey(PaymentType type);
PaymentType paymentFromKey(const QString& key);
// "150₴/ч" / "1000₴/д" on member rows.
QString shortRate(PaymentType type, double rate);
// "150₴/час" / "1000₴/день" in the detail and the end-shift dialog.
QString longRate(PaymentType type, double rate);

}  // namespace tablemark::stafftexts
