/*
 * Turns calendar dates into inclusive millisecond spans, from local midnight of the first day to
 * the last millisecond of the last.
 */
#include "reports/period/period.h"

#include <QDateTime>

namespace tablemark::period {

namespace {
qint64 dayStart(const QDate& day) {
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}
qint64 dayEnd(const QDate& day) {
    return QDateTime(day, QTime(23, 59, 59, 999)).toMSecsSinceEpoch();
}
}  // namespace

QDate mondayOf(const QDate& day) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday moves by 1 - 3 = -2 days.
    return day.addDays(1 - day.dayOfWeek());
}

Span week(const QDate& today, int offset) {
    const QDate monday = mondayOf(today).addDays(7LL * offset);
    return {dayStart(monday), dayEnd(monday.addDays(6))};
}

Span month(int year, int month) {
    const QDate first(year, month, 1);
    return {dayStart(first), dayEnd(first.addMonths(1).addDays(-1))};
}

Span custom(const std::optional<QDate>& from, const std::optional<QDate>& to, qint64 now) {
    if (!customIsSet(from, to)) {
        return allTime(now);
    }
    return {dayStart(*from), dayEnd(*to)};
}

Span allTime(qint64 now) {
    return {0, now};
}

}  // namespace tablemark::period
