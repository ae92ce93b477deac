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
// "150₴/ч" / "1 000₴/д" on member rows, in the chosen currency.
QString shortRate(const StringLookup& strings, const QString& currency, PaymentType type,
                  double rate);
// "150₴/час" / "1 000₴/день" in the detail and the end-shift dialog.
QString longRate(const StringLookup& strings, const QString& currency, PaymentType type,
                 double rate);
// A shift's length: "45м", "2ч 5м" ("2h 5m").
QString duration(const StringLookup& strings, qint64 ms);
// Hours: "12.5 ч" ("12.5 h").
QString hours(const StringLookup& strings, double hours);

}  // namespace tablemark::stafftexts
