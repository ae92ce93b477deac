/*
 * Checks both directions between numbers and text: the format functions turn durations, money and
 * blinds into display strings, and the typed functions read numbers from what a user enters. The
 * readers differ in how they report bad input, as wholeNumber answers 0 while the decimal and
 * signed readers return no value.
 */
#include <gtest/gtest.h>

#include "engine/text/format.h"
#include "engine/text/typednumber.h"

namespace tablemark {
namespace {

TEST(FormatTest, ClockTexts) {
    // Hours appear only from 3600 seconds on and are not padded: 3725 = 3600 + 2 * 60 + 5 gives
    // 1:02:05.
    const std::pair<qint64, const char*> clock[] = {
        {3725, "1:02:05"}, {59, "00:59"}, {0, "00:00"}, {600, "10:00"}, {36000, "10:00:00"}};
    for (const auto& [seconds, text] : clock) {
        EXPECT_EQ(format::clockText(seconds), text) << seconds;
    }
    // Remaining time rounds up to a whole second, so 1 ms still shows 00:01 and zero appears only
    // when the time is up. Negative values show as zero.
    const std::pair<qint64, const char*> remaining[] = {
        {59'001, "01:00"}, {59'000, "00:59"}, {1, "00:01"}, {0, "00:00"}, {-500, "00:00"}};
    for (const auto& [ms, text] : remaining) {
        EXPECT_EQ(format::remainingText(ms), text) << ms;
    }
    // Elapsed time rounds down instead: 59999 ms is still 00:59.
    EXPECT_EQ(format::elapsedText(59'999), "00:59");
    EXPECT_EQ(format::elapsedText(3'725'400), "1:02:05");
}

TEST(FormatTest, MoneyAndBlindsUseUkrainianGrouping) {
    // Groups are joined by a no-break space; an ordinary space in the expected text would not
    // compare equal.
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(format::money(1500, "$"), "1" + nbsp + "500$");
    EXPECT_EQ(format::money(1500), "1" + nbsp + "500₴");
    EXPECT_EQ(format::money(250, "€"), "250€");
    EXPECT_EQ(format::money(1234567, "$"), "1" + nbsp + "234" + nbsp + "567$");
    EXPECT_EQ(format::money(2.5, "$"), "2,5$");
    EXPECT_EQ(format::blinds(100, 200, 25), "100/200 (25)");
    EXPECT_EQ(format::blinds(100, 200), "100/200");
    EXPECT_EQ(format::blinds(5000, 10000, 1000),
              "5" + nbsp + "000/10" + nbsp + "000 (1" + nbsp + "000)");
}

TEST(TypedNumberTest, WholeAndDecimalNumbers) {
    // Leading digits count and the rest is ignored. Negative or too large input gives 0 rather
    // than the nearest limit.
    const std::pair<const char*, qint64> whole[] = {
        {"15000", 15000}, {" 700 ", 700}, {"12abc", 12}, {"12.7", 12},
        {"abc", 0},       {"-300", 0},    {"", 0},       {"99999999999999999999", 0},
        // No sum of a season of amounts can overflow: 2^63 − 1 is refused, 10^14 the largest.
        {"9223372036854775807", 0},       {"100000000000000", 100'000'000'000'000},
        {"100000000000001", 0}};
    for (const auto& [text, value] : whole) {
        EXPECT_EQ(typed::wholeNumber(text), value) << text;
    }
    // Here the whole text must be a number, so "2.5x" is refused although "12abc" passes as a
    // whole number. A comma works as the decimal point, and 12.346 rounds to 12.35.
    const std::pair<const char*, std::optional<double>> decimal[] = {
        {"2.5", 2.5},       {" 2,5 ", 2.5},         {"0", 0.0},           {"abc", std::nullopt},
        {"", std::nullopt}, {"2.5x", std::nullopt}, {"inf", std::nullopt},
        // Money in whole hundredths, and no astronomical amounts.
        {"12.346", 12.35},  {"0.001", 0.0},         {"1e300", std::nullopt},
        {"-1e300", std::nullopt}};
    for (const auto& [text, value] : decimal) {
        EXPECT_EQ(typed::decimalNumber(text), value) << text;
    }
    // Signed: what the settings store as typed and the structure editor checks for a sign.
    const std::pair<const char*, std::optional<qint64>> signedWhole[] = {
        {"-50", -50},
        {"12abc", 12},
        {"12.7", 12},
        {" +7", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"- 5", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-9223372036854775807", std::nullopt},
        {"-100000000000000", -100'000'000'000'000}};
    for (const auto& [text, value] : signedWhole) {
        EXPECT_EQ(typed::signedWholeNumber(text), value) << text;
    }
}

}  // namespace
}  // namespace tablemark
