/*
 * Checks the turning of numbers into words in Ukrainian, Russian and English, mostly by tables of
 * a number and its expected wording. The same words are then checked inside whole sentences, where
 * runs of digits are replaced and the rest of the text is kept.
 */
#include <gtest/gtest.h>

#include "alerts/numberwords.h"

namespace tablemark {
namespace {

// Thousands are feminine and millions masculine, so 1000 begins with "одна" but 1000000 with
// "один". The noun follows the last digits: 21000 takes the singular, 22000 the form for two to
// four, 25000 the plural. The teens are an exception, so 12000 takes the plural although it ends
// in 2.
TEST(NumberWordsTest, UkrainianNominativeWithGendersAndPlurals) {
    const std::pair<qint64, const char*> cases[] = {
        {0, "нуль"},
        {1, "один"},
        {2, "два"},
        {4, "чотири"},
        {5, "п'ять"},
        {11, "одинадцять"},
        {21, "двадцять один"},
        {100, "сто"},
        {200, "двісті"},
        {1000, "одна тисяча"},
        {1500, "одна тисяча п'ятсот"},
        {2000, "дві тисячі"},
        {5000, "п'ять тисяч"},
        {10000, "десять тисяч"},
        {12000, "дванадцять тисяч"},
        {21000, "двадцять одна тисяча"},
        {22000, "двадцять дві тисячі"},
        {25000, "двадцять п'ять тисяч"},
        {100000, "сто тисяч"},
        {1000000, "один мільйон"},
        {1500000, "один мільйон п'ятсот тисяч"},
        {2000000, "два мільйони"},
        {-50, "мінус п'ятдесят"},
    };
    for (const auto& [number, words] : cases) {
        // The number is added to the message so that a failure names its row.
        EXPECT_EQ(numberwords::ukrainian(number), QString::fromUtf8(words)) << number;
    }
}

// English joins tens and units with a hyphen, as in 21, and puts no "and" after the hundreds, as
// in 115.
TEST(NumberWordsTest, RussianAndEnglish) {
    struct Case {
        qint64 number;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {
        {0, "ноль", "zero"},
        {2, "два", "two"},
        {21, "двадцать один", "twenty-one"},
        {115, "сто пятнадцать", "one hundred fifteen"},
        {200, "двести", "two hundred"},
        {1000, "одна тысяча", "one thousand"},
        {2500, "две тысячи пятьсот", "two thousand five hundred"},
        {5000, "пять тысяч", "five thousand"},
        {11000, "одиннадцать тысяч", "eleven thousand"},
        {22000, "двадцать две тысячи", "twenty-two thousand"},
        {3000000, "три миллиона", "three million"},
        {-40, "минус сорок", "minus forty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberwords::words(c.number, "ru"), QString::fromUtf8(c.russian)) << c.number;
        EXPECT_EQ(numberwords::words(c.number, "en"), QString::fromUtf8(c.english)) << c.number;
    }
    // Counted minutes are feminine: "одна хвилина", "две минуты".
    EXPECT_EQ(numberwords::words(2, "ru", numberwords::Gender::Feminine), "две");
    // The gender reaches only the final unit: in 21 the twenty stays as it is and "один" becomes
    // "одна".
    EXPECT_EQ(numberwords::words(21, "uk", numberwords::Gender::Feminine), "двадцять одна");
    EXPECT_EQ(numberwords::withWords("Перерыв 25 минут", "ru"), "Перерыв двадцать пять минут");
    EXPECT_EQ(numberwords::withWords("blinds 100 and 200", "en"),
              "blinds one hundred and two hundred");
}

TEST(NumberWordsTest, DigitsInASentenceBecomeWords) {
    // With no language given the words are Ukrainian. The comma right after 2000 stays in place.
    EXPECT_EQ(numberwords::withWords("Новий рівень: блайнди 1000 на 2000, анте 300"),
              "Новий рівень: блайнди одна тисяча на дві тисячі, анте триста");
    EXPECT_EQ(numberwords::withWords("Перерва 10 хвилин"), "Перерва десять хвилин");
    // A sentence without digits comes back unchanged.
    EXPECT_EQ(numberwords::withWords("Увага! Залишилась одна хвилина"),
              "Увага! Залишилась одна хвилина");
}

}  // namespace
}  // namespace tablemark
