#pragma once

#include <QtGlobal>

namespace tablemark {

// The largest magnitude a number read from a file or typed into a field may have. Money and chip
// sums of a season of such values stay far inside 64 bits, and dates in milliseconds fit
// (up to the year 5138).
constexpr qint64 kLargestNumber = 100'000'000'000'000;

}  // namespace tablemark
