#pragma once

#include <QString>
#include <optional>

// Numbers typed by the operator into the screens' fields.
namespace tablemark::typed {

// The whole number the text starts with after blanks ("12.7" gives 12, "12 abc" gives 12), or
// 0 when it starts with anything else, a sign included, or the number is beyond
// kLargestNumber.
qint64 wholeNumber(const QString& text);
// The whole number the text starts with after blanks, a sign allowed ("-50" gives -50, "12.7"
// gives 12); nothing when it starts with anything else or the number is too large.
std::optional<qint64> signedWholeNumber(const QString& text);
// A decimal number, with a point or a comma ("2.5", "2,5"), in whole hundredths ("2.555" is
// 2.56); nothing for anything else or beyond kLargestNumber ("1e300").
std::optional<double> decimalNumber(const QString& text);

}  // namespace tablemark::typed
