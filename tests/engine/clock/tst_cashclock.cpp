/*
 * Drives the cash-game clock through a simulated evening and checks its break cycle, its warnings,
 * pausing, reset and restart. Tests move a fake time source forward and call the clock's frame
 * step by hand, so hours of play pass without waiting. What they check comes from the timer state,
 * from a view computed on demand, and from the events recorded by the bridge.
 */
#include "bridge/events.h"
#include "support/storefixture.h"

namespace tablemark::test {
namespace {

constexpr qint64 kOneMinute = 60'000;

class CashClockTest : public StoreTest {
protected:
    void SetUp() override {
        s().settings.setGameMode(GameMode::Cash);
        s().cashClock.handleReset();
    }
    void cycle(int intervalMin, int breakMin) {
        s().tournament.updateCashConfig([&](CashConfig& c) {
            c.breakIntervalMin = intervalMin;
            c.breakDurationMin = breakMin;
        });
    }
    CashClockView view() {
        return computeCashClockView(s().timer.state(), s().tournament.state().cashConfig,
                                    time.now());
    }
    // Counts every warning recorded so far, so the expected values within a test are running
    // totals.
    int warnings() {
        return static_cast<int>(s().bridge.emissionsNamed(events::kTimerWarning).size());
    }
    // Plays frames every 50 ms until the session reaches `minutes` of playing time.
    void playUntil(double minutes) {
        const qint64 target = static_cast<qint64>(minutes * kOneMinute);
        while (view().sessionElapsedMs < target) {
            // The last step is cut short so that play lands exactly on the target, which lets the
            // tests compare times for equality.
            time.advance(std::min<qint64>(50, target - view().sessionElapsedMs));
            s().cashClock.frame();
        }
    }
};

// Uses the default config, 120 minutes of play and a 15-minute break, so a cycle lasts 135
// minutes. At 125 the break has 10 minutes left; at 136 the next one, due at 255, is 119 away.
TEST_F(CashClockTest, TheBreakCycleOfAnEvening) {
    s().cashClock.handleStart();
    EXPECT_EQ(s().timer.state().timeRemainingMs, 86'400'000);

    playUntil(119);
    EXPECT_EQ(view().timeToNextBreakMs, kOneMinute);
    EXPECT_FALSE(view().isOnBreak);
    EXPECT_EQ(warnings(), 1);

    playUntil(125);
    EXPECT_TRUE(view().isOnBreak);
    EXPECT_EQ(view().timeToNextBreakMs, 10 * kOneMinute);
    EXPECT_EQ(warnings(), 1);

    playUntil(136);
    EXPECT_FALSE(view().isOnBreak);
    EXPECT_EQ(view().timeToNextBreakMs, 119 * kOneMinute);

    playUntil(254);  // the warning was armed again for the second break
    EXPECT_EQ(warnings(), 2);
    EXPECT_EQ(s().timer.state().totalElapsedMs, 254 * kOneMinute);
    EXPECT_TRUE(s().bridge.emissionsNamed(events::kLevelChange).empty());
}

TEST_F(CashClockTest, CyclesWithoutBreaksOrWithoutLength) {
    cycle(0, 15);
    s().cashClock.handleStart();
    playUntil(200);
    EXPECT_EQ(view().timeToNextBreakMs, 0);
    EXPECT_FALSE(view().isOnBreak);
    EXPECT_EQ(warnings(), 0);

    // Needed before the next start, because handleStart on a running session pauses it.
    s().cashClock.handleReset();
    cycle(30, 0);
    s().cashClock.handleStart();
    playUntil(29.5);
    EXPECT_EQ(warnings(), 1);
    playUntil(30.5);
    EXPECT_FALSE(view().isOnBreak) << "a break of no length never shows";
    // With no break length the cycle is just 30 minutes: the next boundary is at 60, and 60 - 30.5
    // = 29.5.
    EXPECT_EQ(view().timeToNextBreakMs, 29.5 * kOneMinute);
    playUntil(59.5);
    EXPECT_EQ(warnings(), 2);
}

TEST_F(CashClockTest, PausingDuringABreakKeepsItsRemainingTime) {
    s().cashClock.handleStart();
    playUntil(130);
    s().cashClock.handleStart();  // pause
    EXPECT_FALSE(s().timer.state().isRunning);
    // Longer than the 5 minutes left of the break (120 to 135), so the break would be over if
    // paused time counted.
    time.advance(30 * kOneMinute);
    EXPECT_TRUE(view().isOnBreak);
    EXPECT_EQ(view().timeToNextBreakMs, 5 * kOneMinute);
    s().cashClock.handleStart();  // resume, not a new session
    EXPECT_EQ(view().sessionElapsedMs, 130 * kOneMinute);
}

TEST_F(CashClockTest, AnIntervalOfOneMinuteWarnsAtOnceAndNeverAgain) {
    cycle(1, 1);
    s().cashClock.handleStart();
    time.advance(50);
    s().cashClock.frame();
    EXPECT_EQ(warnings(), 1);
    // Five full cycles of two minutes, in which the time to a break never exceeds one minute.
    playUntil(10);
    EXPECT_EQ(warnings(), 1);
}

TEST_F(CashClockTest, AFreshSessionAfterReset) {
    s().cashClock.handleStart();
    playUntil(5);
    s().cashClock.handleReset();
    EXPECT_FALSE(s().timer.state().isRunning);
    EXPECT_EQ(view().sessionElapsedMs, 0);
    EXPECT_EQ(view().timeToNextBreakMs, 0) << "nothing to show before the session starts";
    s().cashClock.handleStart();
    EXPECT_TRUE(s().timer.state().isRunning);
    EXPECT_EQ(s().timer.state().timeRemainingMs, 86'400'000);
}

// A restart in the middle of a session comes back paused at the session's time; starting again
// goes on from there and keeps the break cycle, it does not open a new session.
TEST_F(CashClockTest, ASessionResumesAfterARestart) {
    cycle(60, 10);
    s().cashClock.handleStart();
    playUntil(45);

    restart();
    s().settings.setGameMode(GameMode::Cash);
    EXPECT_FALSE(s().timer.state().isRunning);
    EXPECT_EQ(view().sessionElapsedMs, 45 * kOneMinute);
    EXPECT_EQ(view().timeToNextBreakMs, 15 * kOneMinute);

    s().cashClock.handleStart();
    EXPECT_TRUE(s().timer.state().isRunning);
    playUntil(50);
    EXPECT_EQ(view().sessionElapsedMs, 50 * kOneMinute);
    EXPECT_EQ(view().timeToNextBreakMs, 10 * kOneMinute);
}

}  // namespace
}  // namespace tablemark::test
