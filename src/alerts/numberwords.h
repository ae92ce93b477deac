#pragma once

#include <QString>

// Numbers as words of the room's language, so the speech engine never reads digits with another
// language's number words.
namespace tablemark::numberwords {

// The grammatical gender of what is counted: Ukrainian and Russian say "одна хвилина" but "один
// рівень"; English does not change.
enum class Gender { Masculine, Feminine };

// The nominative words of a whole number in a room language ("uk", "ru", "en"; any other reads
// as "uk"): "одна тисяча п'ятсот", "две тысячи", "twenty-one thousand", "нуль". Negative numbers
// are read as their absolute value after the language's word for minus.
QString words(qint64 number, const QString& language, Gender gender = Gender::Masculine);
QString ukrainian(qint64 number);

// The text with every run of digits replaced by its words.
QString withWords(const QString& text, const QString& language = QStringLiteral("uk"));

// Which of the three plural forms a count takes in Ukrainian and Russian: 0 for 1, 21, 101;
// 1 for 2–4, 22–24; 2 for 0, 5–20, 25–30. English: 0 for 1, else 2.
int pluralForm(qint64 count, const QString& language);

}  // namespace tablemark::numberwords
