#pragma once

#include <QString>
#include <optional>

#include "records/staff/staffmember.h"

// Pay and the figures of the staff tab.
namespace tablemark::staffpay {

constexpr qint64 kHourMs = 3'600'000;

// A shift's pay: a daily rate once, whatever the length; an hourly rate times the hours,
// rounded to a whole amount (halves up).
double pay(PaymentType type, double rate, double hours);
// The hours a closed shift counts: the hours entered by hand, else its length.
double hoursOf(const Shift& shift);

// The shift closed at `now` with its pay at the member's current rate (0 for a member no longer
// on the list): `manualHours` when given, else its length; `notes` replace the shift's when given.
Shift closedShift(const StaffDatabase& db, Shift shift, qint64 now,
                  std::optional<double> manualHours = std::nullopt,
                  std::optional<QString> notes = std::nullopt);

struct StaffStats {
    qint64 totalShifts = 0;
    double totalHours = 0;  // one decimal
    qint64 totalEarned = 0;
    std::optional<qint64> lastShift;
};
StaffStats stats(const StaffDatabase& db, const QString& memberId);

// "2ч 5м", or "45м" under an hour; negative lengths count as 0.
QString elapsedText(qint64 ms);
// A rate or an amount as stored: whole numbers without a fraction, others with theirs, no
// digit grouping ("150", "37.5").
QString plainNumber(double value);

// A decimal typed by the operator ("3,5" or "3.5"); empty text, or text that is no number, is 0.
// Nothing for a number below 0.
std::optional<double> typedAmount(const QString& text);

}  // namespace tablemark::staffpay
