/*
 * Builds the short texts and the colour tone of the record screens. Amounts go through
 * format::number or format::money, so grouping is decided there, and timestamps are milliseconds
 * since the epoch shown in local time.
 */
#include "ui/text/recordtexts.h"

#include <QDateTime>
#include <cmath>

#include "engine/text/format.h"

namespace tablemark::recordtexts {

QString money(double amount, const QString& currency) {
    return format::money(amount, currency);
}

QString signedMoney(double amount, const QString& currency) {
    return signedNumber(amount) + currency;
}

// Only the plus is added here; the minus comes from the number itself.
QString signedNumber(double amount) {
    return (amount > 0 ? QStringLiteral("+") : QString()) + format::number(amount);
}

int tone(double amount) {
    return amount > 0 ? 1 : amount < 0 ? -1 : 0;
}

QString date(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("dd.MM.yyyy"));
}

QString timeOfDay(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm"));
}

QString initial(const QString& name) {
    return name.left(1).toUpper();
}

}  // namespace tablemark::recordtexts
