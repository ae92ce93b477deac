#pragma once

#include <QString>
#include <QtGlobal>

namespace tablemark::printing {

// A whole amount written out in words in the window's language, first letter capital:
// "Двенадцать тысяч пятьсот", "Twelve thousand five hundred". Negative amounts read with
// "минус" / "minus"; the currency is not named.
QString amountInWords(qint64 amount, const QString& lang);

}  // namespace tablemark::printing
