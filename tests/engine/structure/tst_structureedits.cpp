/*
 * Checks the helpers behind editing a structure: building the next blind, break or marker row,
 * working out where a dragged row lands and how its neighbours shift, and wording a total
 * duration. The row builders take the current list or a label plus an identifier generator and
 * return a new row without changing the list. The drag helpers work on plain indexes, and the
 * duration text is fed with the minutes that summarize computes.
 */
#include <gtest/gtest.h>

#include "engine/structure/defaultstructure.h"
#include "engine/structure/structureedits.h"
#include "engine/structure/structuresummary.h"

namespace tablemark {
namespace {

// Every row made here shares one id, which is enough because no check in these tests reads it.
Level blind(qint64 sb, qint64 bb, qint64 ante, qint64 seconds) {
    return Level{"b", LevelType::Blind, sb, bb, ante, seconds, std::nullopt};
}
Level pause(LevelType type) {
    return Level{"p", type, 0, 0, 0, 600, QStringLiteral("Перерыв")};
}

TEST(StructureEditsTest, NextLevelCarriesOnFromTheLastBlindRow) {
    SequenceIdGenerator ids;
    struct Case {
        const char* what;
        std::vector<Level> levels;
        qint64 sb, bb, ante, seconds;
    };
    // The new row doubles both blinds of the last blind row and copies its ante and duration,
    // skipping pauses at the end: 300/600 with ante 75 for 900 seconds gives 600/1200, 75 and 900.
    // With no blind row to follow, it starts at 100/200 without an ante for 900 seconds.
    const Case cases[] = {
        {"default structure", makeDefaultStructure(ids), 10000, 20000, 1000, 900},
        {"trailing break and marker",
         {blind(200, 400, 50, 1200), blind(300, 600, 75, 900), pause(LevelType::Break),
          pause(LevelType::RegistrationClose)},
         600,
         1200,
         75,
         900},
        {"empty list", {}, 100, 200, 0, 900},
        {"only pauses",
         {pause(LevelType::Break), pause(LevelType::RegistrationClose)},
         100,
         200,
         0,
         900},
    };
    for (const Case& c : cases) {
        const Level next = structureedits::nextBlindRow(c.levels, ids);
        EXPECT_EQ(next.type, LevelType::Blind) << c.what;
        EXPECT_EQ(next.smallBlind, c.sb) << c.what;
        EXPECT_EQ(next.bigBlind, c.bb) << c.what;
        EXPECT_EQ(next.ante, c.ante) << c.what;
        EXPECT_EQ(next.duration, c.seconds) << c.what;
        EXPECT_FALSE(next.label.has_value()) << c.what;
    }
    // Every new row has an identifier of its own.
    EXPECT_NE(structureedits::nextBlindRow({}, ids).id, structureedits::nextBlindRow({}, ids).id);
}

TEST(StructureEditsTest, BreaksLastTenMinutesAndTheMarkerOne) {
    SequenceIdGenerator ids;
    const Level pauseRow = structureedits::newBreakRow(QStringLiteral("Перерыв"), ids);
    EXPECT_EQ(pauseRow.type, LevelType::Break);
    EXPECT_EQ(pauseRow.duration, 600);
    EXPECT_EQ(pauseRow.label, QStringLiteral("Перерыв"));
    const Level marker = structureedits::newRegistrationCloseRow(QStringLiteral("Closed"), ids);
    EXPECT_EQ(marker.type, LevelType::RegistrationClose);
    EXPECT_EQ(marker.duration, 60);
    EXPECT_EQ(marker.smallBlind + marker.bigBlind + marker.ante, 0);
}

// The landing is from + offset rounded to the nearest index, with a half going up, then held
// within 0 and count - 1. So 2 + 0.49 stays at 2, 2 + 0.5 goes to 3, and 2 + 9 stops at 4 in a
// list of five.
TEST(StructureEditsTest, DraggedRowLandsOnTheNearestRowCentre) {
    // {from, offset in rows, count, landing}
    const std::tuple<int, double, int, int> landings[] = {
        {2, 0.0, 5, 2}, {2, 0.49, 5, 2}, {2, 0.5, 5, 3},  {2, -0.6, 5, 1},
        {2, 2.4, 5, 4}, {2, 9.0, 5, 4},  {2, -9.0, 5, 0}, {0, 1.0, 1, 0},
    };
    for (const auto& [from, offset, count, landing] : landings) {
        EXPECT_EQ(structureedits::landingIndex(from, offset, count), landing)
            << from << " + " << offset;
    }
    // Row 1 hovering over row 3: rows 2 and 3 slide up; row 3 back over row 0: rows 0..2 down.
    const int up[] = {0, 0, -1, -1, 0};
    // The dragged row itself reports 0 in both arrays, since only the rows it passes make room for
    // it.
    const int down[] = {1, 1, 1, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(structureedits::slideOf(i, 1, 3), up[i]) << i;
        EXPECT_EQ(structureedits::slideOf(i, 3, 0), down[i]) << i;
        // Indexes of -1 stand for no drag in progress, when no row may shift.
        EXPECT_EQ(structureedits::slideOf(i, -1, -1), 0) << i;
    }
}

TEST(StructureEditsTest, DurationTexts) {
    // A part that is zero is left out, so 300 minutes show hours only and 45 show minutes only.
    // Zero minutes still print "0", otherwise nothing but the tilde would remain.
    const std::tuple<qint64, const char*, const char*, const char*> texts[] = {
        {330, "ч", "мин", "~5ч 30мин"}, {300, "ч", "мин", "~5ч"},     {45, "ч", "мин", "~45мин"},
        {0, "ч", "мин", "~0мин"},       {61, "h", "min", "~1h 1min"},
    };
    for (const auto& [minutes, h, m, text] : texts) {
        EXPECT_EQ(durationText(minutes, h, m), QString::fromUtf8(text)) << minutes;
    }
    // 15 levels of 20 minutes and 3 breaks of 10.
    CustomTemplate tpl;
    for (int i = 0; i < 15; ++i) {
        tpl.levels.push_back(blind(100, 200, 0, 1200));
    }
    for (int i = 0; i < 3; ++i) {
        tpl.levels.push_back(pause(LevelType::Break));
    }
    // Breaks count towards the time but not towards the levels: 15 * 1200 + 3 * 600 = 19800
    // seconds, which is 330 minutes.
    const StructureSummary summary = summarize(tpl);
    EXPECT_EQ(summary.levelCount, 15);
    EXPECT_EQ(durationText(summary.totalDurationMinutes, "ч", "мин"), QString("~5ч 30мин"));
}

}  // namespace
}  // namespace tablemark
