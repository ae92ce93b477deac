#pragma once

#include <QString>

// Numbers as Ukrainian words, so the speech engine never reads digits with another language's
// number words.
namespace tablemark::numberwords {

// The nominative words of a whole number of at least 0 ("одна тисяча п'ятсот", "дві тисячі",
// "двадцять одна тисяча", "нуль"). Negative numbers are read as their absolute value after
// "мінус".
QString ukrainian(qint64 number);

// The text with every run of digits replaced by its words.
QString withWords(const QString& text);

}  // namespace tablemark::numberwords
