/*
 * Reads numbers typed by a person. The two whole-number readers accept leading digits and ignore
 * what follows, while decimalNumber() needs the entire text to be a number.
 */
#include "engine/text/typednumber.h"

#include <cmath>

#include "engine/numberlimits.h"

namespace tablemark::typed {

qint64 wholeNumber(const QString& text) {
    const QString t = text.trimmed();
    int digits = 0;
    // Only ASCII digits count: "12abc" gives 12, while "-5" and "" have no leading digits and give
    // 0, as does a value over the limit.
    while (digits < t.size() && t[digits].unicode() >= '0' && t[digits].unicode() <= '9') {
        ++digits;
    }
    bool ok = false;
    const qint64 value = t.left(digits).toLongLong(&ok);
    return ok && value <= kLargestNumber ? value : 0;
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
    // A lone sign or no digits gives no value, which keeps it distinct from a typed 0.
    if (end == firstDigit) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = t.left(end).toLongLong(&ok);
    return ok && value <= kLargestNumber && value >= -kLargestNumber ? std::optional(value)
                                                                     : std::nullopt;
}

std::optional<double> decimalNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > static_cast<double>(kLargestNumber)) {
        return std::nullopt;
    }
    // Money is kept in whole hundredths: "12.345" is 12.35, "1e-9" is 0.
    return std::round(value * 100) / 100;
}

}  // namespace tablemark::typed
