#pragma once

#include <QDate>
#include <optional>

// The periods of the reports, from local calendar dates: a week from Monday, a calendar month,
// two chosen dates, or all time. Both ends are inclusive, in ms; a week with a daylight-saving
// change is 167 or 169 hours long.
namespace tablemark::period {

struct Span {
    qint64 start = 0;
    qint64 end = 0;
    bool contains(qint64 ms) const { return ms >= start && ms <= end; }
};

// The Monday of the week that holds `day` (a Sunday belongs to the week begun six days before).
QDate mondayOf(const QDate& day);
// The week `offset` weeks from the one that holds `today` (0 or negative).
Span week(const QDate& today, int offset);
Span month(int year, int month);
// Both dates: from the first's start to the second's end (empty when the first is later).
// Otherwise all time up to `now`.
Span custom(const std::optional<QDate>& from, const std::optional<QDate>& to, qint64 now);
Span allTime(qint64 now);
// Whether a custom period has both dates, so it is not all time.
inline bool customIsSet(const std::optional<QDate>& from, const std::optional<QDate>& to) {
    return from && to;
}

}  // namespace tablemark::period
