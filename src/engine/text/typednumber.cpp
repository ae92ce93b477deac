#include "engine/text/typednumber.h"

#include <cmath>

namespace tablemark::typed {

qint64 wholeNumber(const QString& text) {
    const QString t = text.trimmed();
    int digits = 0;
    while (digits < t.size() && t[digits].unicode() >= '0' && t[digits].unicode() <= '9') {
        ++digits;
    }
    bool ok = false;
    const qint64 value = t.left(digits).toLongLong(&ok);
    return ok ? value : 0;
}

std::optional<qint64> signedWholeNumber(const QString& text) {
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+'))) {
        ++end;
    }
    const int firstDigit = end;
    while (end < t.size() && t[end].unicode() >= '0' && t[end].unicode() <= '9') {
        ++end;
    }
    if (end == firstDigit) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = t.left(end).toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> decimalNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace tablemark::typed
