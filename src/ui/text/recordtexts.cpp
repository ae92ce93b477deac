#include "ui/text/recordtexts.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace tablemark::recordtexts {

namespace {
QString grouped(double amount) {
    const double whole = std::floor(amount);
    return whole == amount ? QLocale().toString(static_cast<qint64>(amount))
                           : QLocale().toString(amount, 'f', 2);
}
}  // namespace

QString money(double amount) {
    return grouped(amount) + QStringLiteral("₴");
}

QString signedMoney(double amount) {
    return signedNumber(amount) + QStringLiteral("₴");
}

QString signedNumber(double amount) {
    return (amount > 0 ? QStringLiteral("+") : QString()) + grouped(amount);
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
