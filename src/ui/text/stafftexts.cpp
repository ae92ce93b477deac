/*
 * Turns roles, payment types, rates and durations into keys and table texts. The text fieldio
 * gives a role is its key for QML and also part of its string-table key, so changing it breaks the
 * lookup of the labels. Amounts are formatted first and then set into the placeholder of the
 * looked-up text.
 */
#include "ui/text/stafftexts.h"

#include <algorithm>

#include "engine/text/format.h"
#include "records/staff/staffpay.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark::stafftexts {

QString roleKey(StaffRole role) {
    return QString::fromLatin1(fieldio::enumToText(role));
}

// An unknown key becomes Dealer rather than an error.
StaffRole roleFromKey(const QString& key) {
    return fieldio::enumFromText<StaffRole>(key.toStdString()).value_or(StaffRole::Dealer);
}

QString roleLabel(const StringLookup& strings, StaffRole role) {
    return strings.t(QStringLiteral("staff.") + roleKey(role));
}

// Dealer, whose key is "dealer", is looked up as "staff.dealerPlural".
QString rolePlural(const StringLookup& strings, StaffRole role) {
    return strings.t(QStringLiteral("staff.") + roleKey(role) + QStringLiteral("Plural"));
}

QString paymentKey(PaymentType type) {
    return QString::fromLatin1(fieldio::enumToText(type));
}

// An unknown key counts as hourly pay.
PaymentType paymentFromKey(const QString& key) {
    return fieldio::enumFromText<PaymentType>(key.toStdString()).value_or(PaymentType::Hourly);
}

namespace {
QString rateIn(const StringLookup& strings, const QString& currency, double rate, const char* key) {
    return strings.t(QString::fromLatin1(key)).arg(recordtexts::money(rate, currency));
}
}  // namespace

QString shortRate(const StringLookup& strings, const QString& currency, PaymentType type,
                  double rate) {
    return rateIn(strings, currency, rate,
                  type == PaymentType::Daily ? "staff.rateShortDaily" : "staff.rateShortHourly");
}

QString longRate(const StringLookup& strings, const QString& currency, PaymentType type,
                 double rate) {
    return rateIn(strings, currency, rate,
                  type == PaymentType::Daily ? "staff.rateLongDaily" : "staff.rateLongHourly");
}

// Minutes are cut, not rounded, and a negative length, as when the clock stands before the start,
// counts as 0. 7 530 000 ms give 125 minutes, shown as 2 hours and 5 minutes; 59 minutes still use
// the minutes text.
QString duration(const StringLookup& strings, qint64 ms) {
    const qint64 minutes = std::max<qint64>(ms, 0) / 60'000;
    if (minutes < 60) {
        return strings.t(QStringLiteral("staff.durationMinutes")).arg(minutes);
    }
    return strings.t(QStringLiteral("staff.durationHours")).arg(minutes / 60).arg(minutes % 60);
}

QString hours(const StringLookup& strings, double hours) {
    return strings.t(QStringLiteral("common.hoursShort")).arg(format::number(hours));
}

}  // namespace tablemark::stafftexts
