/*
 * Spells whole amounts in Russian or English. amountInWords parts the sign from the magnitude, has
 * one of the two languages spell the magnitude, then adds the minus word and the capital. Both
 * languages split the number into seven groups of three digits, lowest first, and read them from
 * the highest down, naming the scale after each group. Russian also has to fit the numeral's
 * gender and the noun's ending to each other. Seven groups cover every quint64, which has at most
 * 20 digits.
 */
#include "printing/amountwords.h"

#include <QStringList>
#include <array>

namespace tablemark::printing {

namespace {

// Russian: the words of a group of three digits, its scale's noun agreeing with the number.
struct RussianScale {
    // The three forms follow the number before the noun: one after 1 or 21, few after 2 to 4 or
    // 22, many after 5, 11 or 100.
    const char* one;
    const char* few;
    const char* many;
    // Set for the thousands alone, which read "одна тысяча" and "две тысячи" where the millions
    // have "один" and "два".
    bool feminine;
};

// Entry i names 1000 to the power i. The first is blank because the lowest group is not followed
// by a noun.
constexpr std::array<RussianScale, 7> kRussianScales{{
    {"", "", "", false},
    {"тысяча", "тысячи", "тысяч", true},
    {"миллион", "миллиона", "миллионов", false},
    {"миллиард", "миллиарда", "миллиардов", false},
    {"триллион", "триллиона", "триллионов", false},
    {"квадриллион", "квадриллиона", "квадриллионов", false},
    {"квинтиллион", "квинтиллиона", "квинтиллионов", false},
}};

// Needs n from 0 to 999, since its digits index the tables. 342 as feminine appends "триста",
// "сорок", "две"; 0 appends nothing.
void russianGroup(int n, bool feminine, QStringList& words) {
    static const char* const hundreds[] = {"",          "сто",      "двести",   "триста",
                                           "четыреста", "пятьсот",  "шестьсот", "семьсот",
                                           "восемьсот", "девятьсот"};
    static const char* const tens[] = {
        "",          "",           "двадцать",  "тридцать",    "сорок",
        "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};
    static const char* const teens[] = {"десять",       "одиннадцать", "двенадцать",  "тринадцать",
                                        "четырнадцать", "пятнадцать",  "шестнадцать", "семнадцать",
                                        "восемнадцать", "девятнадцать"};
    static const char* const units[] = {"",     "один",  "два",  "три",    "четыре",
                                        "пять", "шесть", "семь", "восемь", "девять"};
    if (n / 100 > 0) {
        words << QString::fromUtf8(hundreds[n / 100]);
    }
    const int rest = n % 100;
    // 10 to 19 are single words, so the tens and units steps are skipped: 112 gives "сто
    // двенадцать".
    if (rest >= 10 && rest < 20) {
        words << QString::fromUtf8(teens[rest - 10]);
        return;
    }
    if (rest / 10 > 0) {
        words << QString::fromUtf8(tens[rest / 10]);
    }
    const int unit = rest % 10;
    if (unit == 1 && feminine) {
        words << QStringLiteral("одна");
    } else if (unit == 2 && feminine) {
        words << QStringLiteral("две");
    } else if (unit > 0) {
        words << QString::fromUtf8(units[unit]);
    }
}

const char* russianNoun(const RussianScale& scale, int n) {
    // The last two digits are tested first, because 11 to 14 take the many form whatever their
    // last digit: 11 gives "тысяч", but 21 gives "тысяча".
    const int rest = n % 100;
    if (rest >= 11 && rest <= 14) {
        return scale.many;
    }
    switch (n % 10) {
        case 1:
            return scale.one;
        case 2:
        case 3:
        case 4:
            return scale.few;
        default:
            return scale.many;
    }
}

QString russian(quint64 amount) {
    // Zero needs a word of its own: the loop below skips groups of zero and would leave the text
    // empty.
    if (amount == 0) {
        return QStringLiteral("ноль");
    }
    // The lowest group comes first: 12500 gives groups[0] = 500 and groups[1] = 12, and the others
    // stay 0.
    std::array<int, kRussianScales.size()> groups{};
    for (int& g : groups) {
        g = static_cast<int>(amount % 1000);
        amount /= 1000;
    }
    QStringList words;
    for (int i = static_cast<int>(groups.size()) - 1; i >= 0; --i) {
        const int g = groups[static_cast<std::size_t>(i)];
        // An empty group is passed over together with its noun: 1000005 reads "один миллион пять",
        // with no mention of thousands.
        if (g == 0) {
            continue;
        }
        const RussianScale& scale = kRussianScales[static_cast<std::size_t>(i)];
        russianGroup(g, scale.feminine, words);
        if (i > 0) {
            words << QString::fromUtf8(russianNoun(scale, g));
        }
    }
    return words.join(QLatin1Char(' '));
}

// Needs n from 0 to 999. Below 20 each number has its own word; from 20 on, tens and units are
// joined by a hyphen, so 342 gives "three hundred forty-two" and 340 ends in plain "forty".
void englishGroup(int n, QStringList& words) {
    static const char* const small[] = {"",        "one",     "two",       "three",    "four",
                                        "five",    "six",     "seven",     "eight",    "nine",
                                        "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                        "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n / 100 > 0) {
        words << QString::fromLatin1(small[n / 100]) << QStringLiteral("hundred");
    }
    const int rest = n % 100;
    if (rest >= 20) {
        words << (rest % 10 ? QStringLiteral("%1-%2").arg(QLatin1String(tens[rest / 10]),
                                                          QLatin1String(small[rest % 10]))
                            : QString::fromLatin1(tens[rest / 10]));
    } else if (rest > 0) {
        words << QString::fromLatin1(small[rest]);
    }
}

QString english(quint64 amount) {
    if (amount == 0) {
        return QStringLiteral("zero");
    }
    // Indexed by the same i as groups, so the two must keep the same length.
    static const char* const scales[] = {"",         "thousand",    "million",    "billion",
                                         "trillion", "quadrillion", "quintillion"};
    std::array<int, 7> groups{};
    for (int& g : groups) {
        g = static_cast<int>(amount % 1000);
        amount /= 1000;
    }
    QStringList words;
    for (int i = static_cast<int>(groups.size()) - 1; i >= 0; --i) {
        const int g = groups[static_cast<std::size_t>(i)];
        if (g == 0) {
            continue;
        }
        englishGroup(g, words);
        if (i > 0) {
            words << QString::fromLatin1(scales[i]);
        }
    }
    return words.join(QLatin1Char(' '));
}

}  // namespace

// Adding 1 before negating keeps the value in range: the smallest qint64 becomes 2^63 - 1, and the
// missing 1 is added back as quint64. For -5 this is 4 + 1 = 5.
QString amountInWords(qint64 amount, const QString& lang) {
    // Any language other than "en" is spelled in Russian.
    const bool english_ = lang == QLatin1String("en");
    // The magnitude, safe for the smallest qint64 too.
    const quint64 magnitude =
        amount < 0 ? static_cast<quint64>(-(amount + 1)) + 1 : static_cast<quint64>(amount);
    QString words = english_ ? english(magnitude) : russian(magnitude);
    if (amount < 0) {
        words = (english_ ? QStringLiteral("minus ") : QStringLiteral("минус ")) + words;
    }
    // The text has at least one character, as zero is spelled too. With a negative amount the
    // capital falls on the sign: -5 gives "Minus five".
    words[0] = words[0].toUpper();
    return words;
}

}  // namespace tablemark::printing
