/*
 * Computes what a shift earns, closes shifts, sums a member's closed shifts and converts figures
 * to and from text. Nothing here stores anything: closedShift works on its own copy and hands it
 * back for the caller to save.
 */
#include "records/staff/staffpay.h"

#include <algorithm>
#include <cmath>

#include "engine/text/typednumber.h"

namespace tablemark::staffpay {

double pay(PaymentType type, double rate, double hours) {
    if (type == PaymentType::Daily) {
        return rate;
    }
    // Halves go up: 2.5 hours at 75 is 187.5, which becomes 188.
    return std::floor(hours * rate + 0.5);
}

Shift closedShift(const StaffDatabase& db, Shift shift, qint64 now,
                  std::optional<double> manualHours, std::optional<QString> notes) {
    const StaffMember* member = db.member(shift.staffId);
    // The cast comes before the division, so part hours survive: 5,400,000 ms is 1.5 hours, not 1.
    const double hours = manualHours.value_or(static_cast<double>(now - shift.startedAt) / kHourMs);
    shift.endedAt = now;
    shift.manualHours = manualHours;
    shift.earnings = pay(shift.paymentType, member ? member->rate : 0, hours);
    if (notes) {
        shift.notes = *notes;
    }
    return shift;
}

double hoursOf(const Shift& shift) {
    if (shift.manualHours) {
        return *shift.manualHours;
    }
    // An open shift without manual hours has no end yet and counts as 0 hours.
    const qint64 end = shift.endedAt.value_or(shift.startedAt);
    return static_cast<double>(end - shift.startedAt) / kHourMs;
}

StaffStats stats(const StaffDatabase& db, const QString& memberId) {
    StaffStats s;
    double hours = 0;
    double earned = 0;
    for (const Shift& shift : db.shifts) {
        if (shift.staffId != memberId) {
            continue;
        }
        // Taken before open shifts are skipped, so a shift still running can be the last one
        // although it adds no hours or pay.
        s.lastShift = std::max(s.lastShift.value_or(shift.startedAt), shift.startedAt);
        if (shift.isOpen()) {
            continue;
        }
        ++s.totalShifts;
        hours += hoursOf(shift);
        earned += shift.earnings;
    }
    // Rounded once, after summing, so rounding errors do not pile up: 7.25 hours shows as 7.3.
    s.totalHours = std::floor(hours * 10 + 0.5) / 10;
    s.totalEarned = static_cast<qint64>(std::floor(earned + 0.5));
    return s;
}

QString elapsedText(qint64 ms) {
    const qint64 minutes = std::max<qint64>(ms, 0) / 60'000;
    const qint64 hours = minutes / 60;
    if (hours == 0) {
        return QStringLiteral("%1м").arg(minutes);
    }
    return QStringLiteral("%1ч %2м").arg(hours).arg(minutes % 60);
}

QString plainNumber(double value) {
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads "0.3".
    return QString::number(value, 'g', 15);
}

std::optional<double> typedAmount(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return 0.0;
    }
    // Text that is no number counts as 0; a negative number is refused.
    const double value = typed::decimalNumber(text).value_or(0);
    if (value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace tablemark::staffpay
