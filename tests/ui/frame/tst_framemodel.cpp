#include <QFile>

#include "support/storefixture.h"
#include "ui/frame/framemodel.h"
#include "ui/text/stringlookup.h"

namespace tablemark::test {
namespace {

using FrameModelTest = StoreTest;

TEST_F(FrameModelTest, SwitchingTheGameModeResetsTheClockAndTheTab) {
    FrameModel frame(s().settings, s().timer, s().players, s().floor, s().language);
    s().clock.handleStart();
    time.advance(5000);
    frame.setActiveTab(Tab::Prizes);
    frame.setGameMode(GameMode::Cash);
    EXPECT_FALSE(s().timer.state().isRunning);
    EXPECT_EQ(s().timer.state().timeRemainingMs, 0);
    EXPECT_EQ(frame.activeTab(), Tab::Timer);
    // Cash mode has its own floor; the tournament's players, seating and prizes are hidden, and
    // the history (which keeps both kinds of records) stays.
    EXPECT_TRUE(frame.offers(Tab::History));
    EXPECT_TRUE(frame.offers(Tab::Cash));
    EXPECT_FALSE(frame.offers(Tab::Players));
    EXPECT_FALSE(frame.offers(Tab::Seating));
    EXPECT_EQ(frame.tabs().size(), 9);
    frame.setActiveTab(Tab::Prizes);
    EXPECT_EQ(frame.activeTab(), Tab::Timer) << "a hidden tab cannot be chosen";

    frame.setActiveTab(Tab::History);
    frame.setGameMode(GameMode::Tournament);
    EXPECT_EQ(frame.activeTab(), Tab::History);
    EXPECT_FALSE(frame.offers(Tab::Cash));
    EXPECT_EQ(frame.tabs().size(), 11);
}

// Each tab is one row of the table: a screen, a title that exists in both languages and an
// icon that exists in the module.
TEST_F(FrameModelTest, EveryTabRowIsComplete) {
    ASSERT_EQ(tabTable().size(), 12u);
    for (const TabRow& row : tabTable()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(StringTable::russian().contains(row.titleKey));
        EXPECT_TRUE(StringTable::english().contains(row.titleKey));
        EXPECT_TRUE(QString(row.screen).startsWith("qrc:/Tablemark/"));
        EXPECT_TRUE(QFile::exists(
            QStringLiteral(TABLEMARK_SOURCE_DIR "/src/ui/icons/%1.svg").arg(row.icon)));
    }
    FrameModel frame(s().settings, s().timer, s().players, s().floor, s().language);
    frame.setActiveTab(Tab::Reports);
    EXPECT_EQ(frame.activeTitleKey(), "nav.reports");
    EXPECT_EQ(frame.activeScreen().toString(), "qrc:/Tablemark/reports/ReportsScreen.qml");
}

}  // namespace
}  // namespace tablemark::test
