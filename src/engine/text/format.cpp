/*
 * Turns times, numbers, money and blinds into display text. The two millisecond functions differ
 * only in rounding and share clockText(), while money() and blinds() build on number(), so
 * grouping is decided in one place.
 */
#include "engine/text/format.h"

#include <QLocale>
#include <cmath>

namespace tablemark::format {

namespace {
const QLocale& ukrainian() {
    static const QLocale locale(QLocale::Ukrainian, QLocale::Ukraine);
    return locale;
}

QString twoDigits(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
}  // namespace

QString clockText(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    // 3725 seconds split into 1, 2 and 5 and give "1:02:05"; hours are not padded.
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds % 3600) / 60;
    const qint64 s = seconds % 60;
    if (h > 0) {
        return QString::number(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') +
               twoDigits(s);
    }
    return twoDigits(m) + QLatin1Char(':') + twoDigits(s);
}

QString remainingText(qint64 ms) {
    if (ms <= 0) {
        return clockText(0);
    }
    // Rounding up keeps "00:01" on show until the last millisecond has passed: 1 ms gives 1000 /
    // 1000 = 1.
    return clockText((ms + 999) / 1000);
}

QString elapsedText(qint64 ms) {
    return clockText(std::max<qint64>(0, ms) / 1000);
}

QString number(double value) {
    const double whole = std::round(value);
    // The tolerance lets a sum with a tiny floating-point error print as a whole number.
    if (std::abs(value - whole) < 1e-9) {
        return ukrainian().toString(static_cast<qint64>(whole));
    }
    QString text = ukrainian().toString(value, 'f', 3);
    const QString decimal = ukrainian().decimalPoint();
    // Trailing zeros go first, then a separator left bare: 12.5 is "12,500" and ends as "12,5".
    // The separator stops the loop before it reaches the integer digits.
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(decimal)) {
        text.chop(decimal.size());
    }
    return text;
}

QString money(double amount, const QString& currency) {
    return number(amount) + currency;
}

QString blinds(qint64 smallBlind, qint64 bigBlind, qint64 ante) {
    QString text = number(static_cast<double>(smallBlind)) + QLatin1Char('/') +
                   number(static_cast<double>(bigBlind));
    if (ante > 0) {
        text += QStringLiteral(" (") + number(static_cast<double>(ante)) + QLatin1Char(')');
    }
    return text;
}

}  // namespace tablemark::format
