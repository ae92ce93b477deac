#pragma once

#include <QString>

// The texts of the record screens: money in the one digit grouping every screen uses, with the
// chosen currency, signed results, and dates in the day.month.year form.
namespace tablemark::recordtexts {

// "1 500₴"
QString money(double amount, const QString& currency);
// "+1 500₴" above 0, "-200₴" below, "0₴".
QString signedMoney(double amount, const QString& currency);
// "+1 500" / "-200" / "0" without the currency sign.
QString signedNumber(double amount);
// 1 above 0, -1 below, 0 at 0: green, red or grey.
int tone(double amount);
// "15.12.2026" in local time.
QString date(qint64 ms);
// "21:05" in local time.
QString timeOfDay(qint64 ms);
// The first character of a name, upper-cased.
QString initial(const QString& name);

}  // namespace tablemark::recordtexts
