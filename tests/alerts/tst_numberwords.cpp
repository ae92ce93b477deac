#include <gtest/gtest.h>

#include "alerts/numberwords.h"

namespace tablemark {
namespace {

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
        EXPECT_EQ(numberwords::ukrainian(number), QString::fromUtf8(words)) << number;
    }
}

TEST(NumberWordsTest, DigitsInASentenceBecomeWords) {
    EXPECT_EQ(numberwords::withWords("Новий рівень: блайнди 1000 на 2000, анте 300"),
              "Новий рівень: блайнди одна тисяча на дві тисячі, анте триста");
    EXPECT_EQ(numberwords::withWords("Перерва 10 хвилин"), "Перерва десять хвилин");
    EXPECT_EQ(numberwords::withWords("Увага! Залишилась одна хвилина"),
              "Увага! Залишилась одна хвилина");
}

}  // namespace
}  // namespace tablemark
