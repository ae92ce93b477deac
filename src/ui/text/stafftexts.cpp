#include "ui/text/stafftexts.h"

#include "records/staff/staffpay.h"
#include "ui/text/stringlookup.h"

namespace tablemark::stafftexts {

QString roleKey(StaffRole role) {
    return QString::fromLatin1(fieldio::enumToText(role));
}

StaffRole roleFromKey(const QString& key) {
    return fieldio::enumFromText<StaffRole>(key.toStdString()).value_or(StaffRole::Dealer);
}

QString roleLabel(const StringLookup& strings, StaffRole role) {
    return strings.t(QStringLiteral("staff.") + roleKey(role));
}

QString rolePlural(const StringLookup& strings, StaffRole role) {
    const QString label = roleLabel(strings, role);
    return strings.lang() == QLatin1String("en") ? label : label + QStringLiteral("ы");
}

QString paymentKey(PaymentType type) {
    return QString::fromLatin1(fieldio::enumToText(type));
}

PaymentType paymentFromKey(const QString& key) {
    return fieldio::enumFromText<PaymentType>(key.toStdString()).value_or(PaymentType::Hourly);
}

QString shortRate(PaymentType type, double rate) {
    return staffpay::plainNumber(rate) +
           (type == PaymentType::Daily ? QStringLiteral("₴/д") : QStringLiteral("₴/ч"));
}

QString longRate(PaymentType type, double rate) {
    return staffpay::plainNumber(rate) +
           (type == PaymentType::Daily ? QStringLiteral("₴/день") : QStringLiteral("₴/час"));
}

}  // namespace tablemark::stafftexts
