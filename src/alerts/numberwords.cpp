/*
 * Spells whole numbers out in Ukrainian, Russian or English and puts such words in place of the
 * digits in a text. words() takes a number apart from the largest scale down: the count of each
 * scale goes through belowThousand(), the scale's own name follows in the form pluralForm() picks,
 * and what is left under a thousand closes the list. withWords() finds the runs of digits and
 * hands them to words() one by one. The word tables are constants and no other state is kept, so
 * calls do not depend on one another.
 */
#include "alerts/numberwords.h"

#include <QStringList>
#include <array>

#include "engine/text/plural.h"

namespace tablemark::numberwords {

namespace {

// A scale word with its three forms: one, two to four, five and more (English uses the first
// for all).
struct Scale {
    // The divisor in words(). A vocabulary's scales must run from the largest to the smallest,
    // because each works on the remainder the one before it left.
    qint64 size;
    // Gender of the scale word itself, which decides the form of one and two before it: 2'000 is
    // "дві тисячі" but 2'000'000 is "два мільйони".
    Gender gender;
    std::array<const char*, 3> forms;
};

// One language's words for the numbers up to a thousand and its scales.
struct Vocabulary {
    std::array<const char*, 20> units;
    // Indexed by the tens digit; entries 0 and 1 stay empty because numbers under 20 come whole
    // from units.
    std::array<const char*, 10> tens;
    std::array<const char*, 10> hundreds;  // unused in English
    const char* feminineOne;
    const char* feminineTwo;
    const char* minus;
    std::array<Scale, 3> scales;
};

const Vocabulary kUkrainian = {
    {"нуль",        "один",        "два",        "три",          "чотири",
     "п'ять",       "шість",       "сім",        "вісім",        "дев'ять",
     "десять",      "одинадцять",  "дванадцять", "тринадцять",   "чотирнадцять",
     "п'ятнадцять", "шістнадцять", "сімнадцять", "вісімнадцять", "дев'ятнадцять"},
    {"", "", "двадцять", "тридцять", "сорок", "п'ятдесят", "шістдесят", "сімдесят", "вісімдесят",
     "дев'яносто"},
    {"", "сто", "двісті", "триста", "чотириста", "п'ятсот", "шістсот", "сімсот", "вісімсот",
     "дев'ятсот"},
    "одна",
    "дві",
    "мінус",
    {{{1'000'000'000, Gender::Masculine, {"мільярд", "мільярди", "мільярдів"}},
      {1'000'000, Gender::Masculine, {"мільйон", "мільйони", "мільйонів"}},
      {1'000, Gender::Feminine, {"тисяча", "тисячі", "тисяч"}}}},
};

const Vocabulary kRussian = {
    {"ноль",       "один",        "два",        "три",          "четыре",
     "пять",       "шесть",       "семь",       "восемь",       "девять",
     "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
     "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"},
    {"", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят",
     "девяносто"},
    {"", "сто", "двести", "триста", "четыреста", "пятьсот", "шестьсот", "семьсот", "восемьсот",
     "девятьсот"},
    "одна",
    "две",
    "минус",
    {{{1'000'000'000, Gender::Masculine, {"миллиард", "миллиарда", "миллиардов"}},
      {1'000'000, Gender::Masculine, {"миллион", "миллиона", "миллионов"}},
      {1'000, Gender::Feminine, {"тысяча", "тысячи", "тысяч"}}}},
};

const Vocabulary kEnglish = {
    {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
     "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
     "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"},
    {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"},
    {"", "", "", "", "", "", "", "", "", ""},
    "one",
    "two",
    "minus",
    {{{1'000'000'000, Gender::Masculine, {"billion", "billion", "billion"}},
      {1'000'000, Gender::Masculine, {"million", "million", "million"}},
      {1'000, Gender::Masculine, {"thousand", "thousand", "thousand"}}}},
};

bool isEnglish(const QString& language) {
    return language == QLatin1String("en");
}

const Vocabulary& vocabularyOf(const QString& language) {
    if (isEnglish(language)) {
        return kEnglish;
    }
    return language == QLatin1String("ru") ? kRussian : kUkrainian;
}

QString word(const char* text) {
    return QString::fromUtf8(text);
}

// Words of 1 to 999.
void belowThousand(qint64 n, Gender gender, const Vocabulary& v, bool english, QStringList& out) {
    // 342 gives "three", "hundred", "forty-two" in English and "триста", "сорок", "два" in
    // Ukrainian. Zero adds nothing, which lets 2'000 end with its scale word.
    if (n >= 100) {
        if (english) {
            out << word(v.units[static_cast<std::size_t>(n / 100)]) << QStringLiteral("hundred");
        } else {
            out << word(v.hundreds[static_cast<std::size_t>(n / 100)]);
        }
        n %= 100;
    }
    if (n >= 20) {
        const QString tens = word(v.tens[static_cast<std::size_t>(n / 10)]);
        n %= 10;
        // English joins tens and units into one hyphenated entry, so it finishes here; 40 has no
        // units and goes on to the plain tens.
        if (english && n > 0) {
            out << tens + QLatin1Char('-') + word(v.units[static_cast<std::size_t>(n)]);
            return;
        }
        out << tens;
    }
    // Round numbers such as 300 or 40 end here; going on would add the word for zero after them.
    if (n == 0) {
        return;
    }
    // 11 and 12 arrive here whole and keep their word from units, while 21 has been cut down to 1
    // and gives "двадцять одна".
    if (gender == Gender::Feminine && n == 1) {
        out << word(v.feminineOne);
    } else if (gender == Gender::Feminine && n == 2) {
        out << word(v.feminineTwo);
    } else {
        out << word(v.units[static_cast<std::size_t>(n)]);
    }
}

}  // namespace

int pluralForm(qint64 count, const QString& language) {
    if (isEnglish(language)) {
        return count == 1 || count == -1 ? 0 : 2;
    }
    return plural::slavicForm(count);
}

QString words(qint64 number, const QString& language, Gender gender) {
    const Vocabulary& v = vocabularyOf(language);
    const bool english = isEnglish(language);
    // Zero fills no group below, so without this the result would be an empty string.
    if (number == 0) {
        return word(v.units[0]);
    }
    QStringList out;
    // The absolute value, safe for the smallest number too.
    quint64 rest = number < 0 ? 0 - static_cast<quint64>(number) : static_cast<quint64>(number);
    if (number < 0) {
        out << word(v.minus);
    }
    // Above the largest scale, the count of milliards is itself read in words.
    for (const Scale& scale : v.scales) {
        const quint64 size = static_cast<quint64>(scale.size);
        const quint64 count = rest / size;
        if (count == 0) {
            continue;
        }
        // Only the first scale can get here: after it, rest is under 1'000'000'000 and later
        // counts stay below 1000. The largest possible count, 9'223'372'036, has 9 milliards of
        // its own, so the recursion goes one level deep.
        if (count >= 1000) {
            out << words(static_cast<qint64>(count), language);
        } else {
            belowThousand(static_cast<qint64>(count), scale.gender, v, english, out);
        }
        // The last three digits of the count decide the form: 21 thousands take form 0, "двадцять
        // одна тисяча", and 1000 milliards leave 0 and take form 2, "одна тисяча мільярдів".
        out << word(scale.forms[static_cast<std::size_t>(
            pluralForm(static_cast<qint64>(count % 1000), language))]);
        rest %= size;
    }
    // The caller's gender touches this last group alone: feminine 1'001 is "одна тисяча одна",
    // masculine "одна тисяча один".
    belowThousand(static_cast<qint64>(rest), gender, v, english, out);
    return out.join(QLatin1Char(' '));
}

QString ukrainian(qint64 number) {
    return words(number, QStringLiteral("uk"));
}

QString withWords(const QString& text, const QString& language) {
    QString out;
    int i = 0;
    while (i < text.size()) {
        // A minus sign is copied like any other character and is not part of the number parsed
        // below.
        if (!text[i].isDigit()) {
            out += text[i++];
            continue;
        }
        int end = i;
        while (end < text.size() && text[end].isDigit()) {
            ++end;
        }
        bool ok = false;
        // A run too long for qint64 fails to parse and stays in digits. Leading zeros are lost:
        // "007" becomes "сім".
        const qint64 value = text.mid(i, end - i).toLongLong(&ok);
        out += ok ? words(value, language) : text.mid(i, end - i);
        i = end;
    }
    return out;
}

}  // namespace tablemark::numberwords
