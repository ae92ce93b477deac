#include "alerts/numberwords.h"

#include <QStringList>
#include <array>

namespace tablemark::numberwords {

namespace {

enum class Gender { Masculine, Feminine };

const std::array<const char*, 20> kUnits = {
    "нуль",        "один",        "два",        "три",          "чотири",
    "п'ять",       "шість",       "сім",        "вісім",        "дев'ять",
    "десять",      "одинадцять",  "дванадцять", "тринадцять",   "чотирнадцять",
    "п'ятнадцять", "шістнадцять", "сімнадцять", "вісімнадцять", "дев'ятнадцять"};
const std::array<const char*, 10> kTens = {"",           "",          "двадцять",  "тридцять",
                                           "сорок",      "п'ятдесят", "шістдесят", "сімдесят",
                                           "вісімдесят", "дев'яносто"};
const std::array<const char*, 10> kHundreds = {"",          "сто",      "двісті",  "триста",
                                               "чотириста", "п'ятсот",  "шістсот", "сімсот",
                                               "вісімсот",  "дев'ятсот"};

// A scale word with its three forms: one, two to four, five and more.
struct Scale {
    qint64 size;
    Gender gender;
    std::array<const char*, 3> forms;
};
const std::array<Scale, 3> kScales = {{
    {1'000'000'000, Gender::Masculine, {"мільярд", "мільярди", "мільярдів"}},
    {1'000'000, Gender::Masculine, {"мільйон", "мільйони", "мільйонів"}},
    {1'000, Gender::Feminine, {"тисяча", "тисячі", "тисяч"}},
}};

// Which of the three forms a count takes: 1, 21, 101 take the first; 2-4, 22-24 the second;
// 0, 5-20, 25-30 the third.
int formOf(qint64 count) {
    const qint64 lastTwo = count % 100;
    const qint64 last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 19) {
        return 2;
    }
    if (last == 1) {
        return 0;
    }
    if (last >= 2 && last <= 4) {
        return 1;
    }
    return 2;
}

// Words of 1 to 999.
void belowThousand(qint64 n, Gender gender, QStringList& words) {
    if (n >= 100) {
        words << QString::fromUtf8(kHundreds[static_cast<std::size_t>(n / 100)]);
        n %= 100;
    }
    if (n >= 20) {
        words << QString::fromUtf8(kTens[static_cast<std::size_t>(n / 10)]);
        n %= 10;
    }
    if (n == 0) {
        return;
    }
    if (gender == Gender::Feminine && n == 1) {
        words << QStringLiteral("одна");
    } else if (gender == Gender::Feminine && n == 2) {
        words << QStringLiteral("дві");
    } else {
        words << QString::fromUtf8(kUnits[static_cast<std::size_t>(n)]);
    }
}

}  // namespace

QString ukrainian(qint64 number) {
    if (number == 0) {
        return QString::fromUtf8(kUnits[0]);
    }
    QStringList words;
    // The absolute value, safe for the smallest number too.
    quint64 rest = number < 0 ? 0 - static_cast<quint64>(number) : static_cast<quint64>(number);
    if (number < 0) {
        words << QStringLiteral("мінус");
    }
    // Above the largest scale, the count of milliards is itself read in words.
    for (const Scale& scale : kScales) {
        const quint64 size = static_cast<quint64>(scale.size);
        const quint64 count = rest / size;
        if (count == 0) {
            continue;
        }
        if (count >= 1000) {
            words << ukrainian(static_cast<qint64>(count));
        } else {
            belowThousand(static_cast<qint64>(count), scale.gender, words);
        }
        words << QString::fromUtf8(
            scale.forms[static_cast<std::size_t>(formOf(static_cast<qint64>(count % 1000)))]);
        rest %= size;
    }
    belowThousand(static_cast<qint64>(rest), Gender::Masculine, words);
    return words.join(QLatin1Char(' '));
}

QString withWords(const QString& text) {
    QString out;
    int i = 0;
    while (i < text.size()) {
        if (!text[i].isDigit()) {
            out += text[i++];
            continue;
        }
        int end = i;
        while (end < text.size() && text[end].isDigit()) {
            ++end;
        }
        bool ok = false;
        const qint64 value = text.mid(i, end - i).toLongLong(&ok);
        out += ok ? ukrainian(value) : text.mid(i, end - i);
        i = end;
    }
    return out;
}

}  // namespace tablemark::numberwords
