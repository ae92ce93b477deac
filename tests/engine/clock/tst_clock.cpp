#include <QCoreApplication>
#include <algorithm>
#include <functional>

#include "bridge/events.h"
#include "engine/clock/clockdriver.h"
#include "engine/clock/clockview.h"
#include "support/storefixture.h"

namespace tablemark::test {
namespace {

constexpr qint64 kMinute = 60'000;

class ClockTest : public StoreTest {
protected:
    void SetUp() override {
        s().tournament.setLevels({
            Level{"l1", LevelType::Blind, 25, 50, 0, 1200, std::nullopt},
            Level{"b1", LevelType::Break, 0, 0, 0, 600, QStringLiteral("Перерва")},
            Level{"l2", LevelType::Blind, 50, 100, 10, 1200, std::nullopt},
            Level{"rc", LevelType::RegistrationClose, 0, 0, 0, 60, QStringLiteral("Reg")},
        });
        s().clock.handleReset();
    }
    const TimerState& timer() { return s().timer.state(); }
    ClockView view() {
        return computeClockView(timer(), s().tournament.levels(), time.steadyNow());
    }
    std::vector<int> warnings() {
        std::vector<int> out;
        for (const auto& e : s().bridge.emissionsNamed(events::kTimerWarning)) {
            out.push_back(e.payload.at("seconds").get<int>());
        }
        return out;
    }
    std::vector<int> levelChanges() {
        std::vector<int> out;
        for (const auto& e : s().bridge.emissionsNamed(events::kLevelChange)) {
            out.push_back(e.payload.at("levelIndex").get<int>());
        }
        return out;
    }
    // Runs frames every 50 ms for `ms` milliseconds of wall-clock time.
    void runFor(qint64 ms) {
        for (qint64 t = 0; t < ms; t += 50) {
            time.advance(50);
            s().clock.frame();
        }
    }
};

TEST_F(ClockTest, StartPauseResumeFollowTheStateTable) {
    s().clock.handleStart();  // Ready -> Running (resume: the reset left the full first row)
    EXPECT_TRUE(timer().isRunning);
    EXPECT_FALSE(timer().tournamentStartedAt.has_value());

    time.advance(15 * kMinute);
    s().clock.handleStart();  // Running -> Paused at 5:00
    EXPECT_FALSE(timer().isRunning);
    EXPECT_EQ(timer().timeRemainingMs, 5 * kMinute);
    EXPECT_EQ(timer().totalElapsedBeforePause, 15 * kMinute);

    time.advance(2 * kMinute);
    EXPECT_EQ(view().timeRemainingMs, 5 * kMinute) << "a paused clock does not run down";
    s().clock.handleStart();
    time.advance(1000);
    EXPECT_EQ(view().timeRemainingMs, 5 * kMinute - 1000);
}

TEST_F(ClockTest, AFreshClockStartsTheCurrentRowAndMarksTheTournamentStart) {
    s().timer.resetTimer(0);  // as a game-mode switch leaves it
    s().clock.handleStart();
    EXPECT_TRUE(timer().isRunning);
    EXPECT_EQ(timer().timeRemainingMs, 1'200'000);
    EXPECT_EQ(timer().tournamentStartedAt, time.now());
}

// A data folder whose clock was never run (a new machine, a mode switch) opens on the first row's
// full time, not 00:00.
TEST_F(ClockTest, ANeverRunClockOpensOnItsRowsFullTime) {
    s().timer.resetTimer(0);
    s().timer.saveNow();
    EXPECT_EQ(restart().timer.state().timeRemainingMs, 1'200'000);
}

TEST_F(ClockTest, NextAndPreviousKeepRunningOrPausedState) {
    s().clock.handleNext();  // paused: the next row with its full time, still paused
    EXPECT_EQ(timer().currentLevelIndex, 1);
    EXPECT_EQ(timer().timeRemainingMs, 600'000);
    EXPECT_FALSE(timer().isRunning);

    s().clock.handleStart();
    time.advance(kMinute);
    s().clock.handleNext();  // running: the next row starts at once, elapsed keeps counting
    EXPECT_TRUE(timer().isRunning);
    EXPECT_EQ(timer().currentLevelIndex, 2);
    EXPECT_EQ(view().timeRemainingMs, 1'200'000);
    time.advance(kMinute);
    s().clock.frame();
    EXPECT_EQ(timer().totalElapsedMs, 2 * kMinute);

    s().clock.handlePrev();
    EXPECT_EQ(timer().currentLevelIndex, 1);
    s().clock.handlePrev();
    s().clock.handlePrev();
    EXPECT_EQ(timer().currentLevelIndex, 0);
    EXPECT_TRUE(levelChanges().empty()) << "manual moves announce nothing";
}

TEST_F(ClockTest, AnEmptyStructureIgnoresEveryControl) {
    s().tournament.setLevels({});
    const int writes = storage.writes();
    s().clock.handleStart();
    s().clock.handleNext();
    s().clock.handlePrev();
    s().clock.handleReset();
    EXPECT_EQ(storage.writes(), writes);
    EXPECT_FALSE(timer().isRunning);
    EXPECT_FALSE(view().currentLevel.has_value());
}

TEST_F(ClockTest, TheLoopAdvancesAtZeroAndAnnouncesTheNewRow) {
    s().clock.handleStart();
    runFor(20 * kMinute);
    ASSERT_EQ(levelChanges(), std::vector<int>{1});
    const Json payload = s().bridge.emissionsNamed(events::kLevelChange)[0].payload;
    EXPECT_EQ(payload.at("level").at("id"), "b1");
    EXPECT_EQ(payload.at("level").at("type"), "break");
    EXPECT_EQ(timer().currentLevelIndex, 1);
    EXPECT_EQ(view().timeRemainingMs, 600'000 - 0) << "the new row starts whole at the advance";
    EXPECT_EQ(view().blindLevelNumber, 1) << "breaks do not count as blind levels";
}

TEST_F(ClockTest, WarningsSoundOncePerRowAt60And30Seconds) {
    s().clock.handleStart();
    runFor(20 * kMinute - 61'000);
    EXPECT_TRUE(warnings().empty());
    runFor(1050);
    EXPECT_EQ(warnings(), std::vector<int>{60});
    runFor(29'000);
    EXPECT_EQ(warnings(), (std::vector<int>{60}));
    runFor(2000);
    EXPECT_EQ(warnings(), (std::vector<int>{60, 30}));
    runFor(25'000);
    EXPECT_EQ(warnings(), (std::vector<int>{60, 30})) << "each warning once per row";
}

// A row played again from its start gets its warnings again, whatever starts it afresh: a
// reset on the first row, a skip to the row the clock is on, a reset after the last row ended.
TEST_F(ClockTest, AReplayedRowWarnsAgain) {
    struct Case {
        const char* name;
        std::function<void(Stores&)> replay;
    };
    const Case cases[] = {
        {"reset on the first row", [](Stores& s) { s.clock.handleReset(); }},
        {"skip to the same row", [](Stores& s) { s.timer.skipToLevel(0, 20 * kMinute); }},
        {"mode switch",
         [](Stores& s) {
             s.settings.setGameMode(GameMode::Cash);
             s.timer.resetTimer(0);
             s.settings.setGameMode(GameMode::Tournament);
             s.clock.handleReset();
         }},
        {"template load",
         [](Stores& s) {
             s.tournament.restoreCustomTemplate(
                 0, CustomTemplate{"t", "Same", s.tournament.levels(), std::nullopt, std::nullopt});
             ActionArgs load;
             load.templateId = QStringLiteral("t");
             s.floor.perform(FloorAction::LoadTemplate, load);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s().bridge.clear();
        s().clock.handleReset();
        s().clock.handleStart();
        runFor(20 * kMinute - 25'000);
        ASSERT_EQ(warnings(), (std::vector<int>{60, 30}));
        c.replay(s());
        s().clock.handleStart();
        if (!timer().isRunning) {
            s().clock.handleStart();
        }
        runFor(20 * kMinute - 25'000);
        EXPECT_EQ(warnings(), (std::vector<int>{60, 30, 60, 30}));
    }
}

TEST_F(ClockTest, AShortRowWarnsOnItsFirstFrame) {
    s().clock.handleNext();
    s().clock.handleNext();
    s().clock.handleNext();  // the 60 s registration-close marker
    s().clock.handleStart();
    runFor(50);
    EXPECT_EQ(warnings(), std::vector<int>{60});
    runFor(30'000);
    EXPECT_EQ(warnings(), (std::vector<int>{60, 30}));

    s().tournament.updateLevel("rc", [](Level& l) { l.duration = 20; });
    s().clock.handleReset();
    s().clock.handleNext();
    s().clock.handleNext();
    s().clock.handleNext();
    s().clock.handleStart();
    s().bridge.clear();
    runFor(50);
    EXPECT_EQ(warnings(), (std::vector<int>{60, 30})) << "60 first, both in one frame";
}

TEST_F(ClockTest, TheClockStopsAfterTheLastRowAndRestartsIt) {
    s().clock.handleNext();
    s().clock.handleNext();
    s().clock.handleNext();
    s().clock.handleStart();
    runFor(61'000);
    EXPECT_FALSE(timer().isRunning);
    EXPECT_EQ(timer().timeRemainingMs, 0);
    EXPECT_EQ(timer().currentLevelIndex, 3);
    const qint64 elapsed = timer().totalElapsedBeforePause;

    s().clock.handleStart();  // Ended -> Running: the last row again, whole
    EXPECT_TRUE(timer().isRunning);
    EXPECT_EQ(timer().timeRemainingMs, 60'000);
    EXPECT_EQ(timer().totalElapsedBeforePause, elapsed);
}

TEST_F(ClockTest, AnIndexPastTheEndShowsTheLastRowAndEndsThere) {
    s().timer.skipToLevel(9, 5000);
    EXPECT_EQ(view().currentLevelIndex, 3);
    EXPECT_EQ(view().currentLevel->id, "rc");
    EXPECT_FALSE(view().nextLevel.has_value());
    EXPECT_EQ(view().blindLevelNumber, 2);

    s().clock.handleStart();
    runFor(5100);
    EXPECT_FALSE(timer().isRunning);
    EXPECT_TRUE(levelChanges().empty());
}

// A restart without a clean close (a crash, a power cut) comes back paused within a second of
// where the clock was: the running clock is stored once a second.
TEST_F(ClockTest, ARestartComesBackPausedWhereTheClockWas) {
    s().clock.handleStart();
    runFor(12 * kMinute);

    Stores& after = restart();
    const TimerState& state = after.timer.state();
    EXPECT_FALSE(state.isRunning);
    EXPECT_FALSE(state.startedAt.has_value());
    EXPECT_EQ(state.currentLevelIndex, 0);
    EXPECT_GE(state.timeRemainingMs, 8 * kMinute);
    EXPECT_LT(state.timeRemainingMs, 8 * kMinute + 1000);
    EXPECT_EQ(state.timeRemainingMs + state.totalElapsedMs, 20 * kMinute);
    const qint64 restoredRemaining = state.timeRemainingMs;

    after.clock.handleStart();  // a resume: the row goes on from where it was stored
    time.advance(kMinute);
    after.clock.frame();
    EXPECT_EQ(computeClockView(after.timer.state(), after.tournament.levels(), time.now())
                  .timeRemainingMs,
              restoredRemaining - kMinute);

    // A clean close keeps the last moment exactly.
    after.timer.saveNow();
    EXPECT_EQ(restart().timer.state().timeRemainingMs, restoredRemaining - kMinute);
}

// Stored numbers are outside input: whatever they say, the clock comes back sane, runs without
// overflow, and writes back nothing absurd.
TEST_F(ClockTest, AbsurdStoredValuesComeBackAsASaneClock) {
    struct Case {
        const char* name;
        const char* stored;
        int index;
        qint64 remaining;
        qint64 elapsed;
    };
    const Case cases[] = {
        {"an index below the rows",
         R"({"currentLevelIndex":-5,"timeRemainingMs":140345571018032000,"totalElapsedMs":1000,
             "totalElapsedBeforePause":1000})",
         0, 20 * kMinute, 1000},
        {"the largest index",
         R"({"currentLevelIndex":2147483647,"timeRemainingMs":5000,"totalElapsedMs":0,
             "totalElapsedBeforePause":0})",
         4, 5000, 0},
        // Read as none on a clock never run, which then shows its row's full time.
        {"a negative remaining time",
         R"({"currentLevelIndex":1,"timeRemainingMs":-90000,"totalElapsedMs":-5,
             "totalElapsedBeforePause":-5})",
         1, 10 * kMinute, 0},
        {"an elapsed time beyond any number",
         R"({"currentLevelIndex":2,"timeRemainingMs":60000,"totalElapsedMs":1e300,
             "totalElapsedBeforePause":-9223372036854775807})",
         2, 60000, 0},
        {"more time left than the row has",
         R"({"currentLevelIndex":2,"timeRemainingMs":36000000,"totalElapsedMs":9e15,
             "totalElapsedBeforePause":9e15})",
         2, 20 * kMinute, TimerStore::kMaxElapsedMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage.items()["poker-timer"] = std::string(R"({"version":0,"state":)") + c.stored + "}";
        restart();
        EXPECT_EQ(timer().currentLevelIndex, c.index);
        EXPECT_EQ(timer().timeRemainingMs, c.remaining);
        EXPECT_EQ(timer().totalElapsedMs, c.elapsed);
        EXPECT_EQ(timer().totalElapsedBeforePause, c.elapsed);

        s().clock.handleStart();
        runFor(6000);
        s().timer.saveNow();
        const Json stored = storedState("poker-timer");
        EXPECT_GE(stored["currentLevelIndex"].get<int>(), 0);
        EXPECT_LE(stored["currentLevelIndex"].get<int>(), 4);
        EXPECT_GE(stored["timeRemainingMs"].get<qint64>(), 0);
        EXPECT_LE(stored["timeRemainingMs"].get<qint64>(), 20 * kMinute);
        EXPECT_GE(stored["totalElapsedMs"].get<qint64>(), 0);
        EXPECT_LE(stored["totalElapsedMs"].get<qint64>(), TimerStore::kMaxElapsedMs + 6000);
    }
}

// Running time is measured on the steady clock: a correction of the computer's clock while a
// row runs changes neither what is left of it nor the time played.
TEST_F(ClockTest, AStepOfTheComputersClockNeitherStretchesNorCutsARow) {
    s().clock.handleStart();
    runFor(10'000);
    time.stepWall(-10 * kMinute);
    runFor(5'000);
    EXPECT_EQ(view().timeRemainingMs, 20 * kMinute - 15'000);
    EXPECT_EQ(timer().totalElapsedMs, 15'000);

    time.stepWall(50 * kMinute);
    runFor(5'000);
    EXPECT_EQ(view().timeRemainingMs, 20 * kMinute - 20'000);
    EXPECT_EQ(timer().totalElapsedMs, 20'000);
    EXPECT_TRUE(levelChanges().empty());

    // What is stored for a restart is the same moment.
    s().timer.saveNow();
    EXPECT_EQ(storedState("poker-timer")["timeRemainingMs"], 20 * kMinute - 20'000);
    EXPECT_EQ(storedState("poker-timer")["totalElapsedMs"], 20'000);
}

TEST_F(ClockTest, TheDriverRunsTheClockWhateverScreenIsShown) {
    // Nothing but the stores and the driver exist: no screen at all.
    ClockDriver driver([this] { return timer().isRunning && !s().settings.isCashMode(); },
                       [this] { s().clock.frame(); }, [] { return qint64{0}; });
    QObject::connect(&s().timer, &TimerStore::changed, &driver, &ClockDriver::reevaluate);
    QObject::connect(&s().settings, &SettingsStore::changed, &driver, &ClockDriver::reevaluate);
    EXPECT_FALSE(driver.isTicking());

    s().clock.handleStart();
    EXPECT_TRUE(driver.isTicking());
    time.advance(20 * kMinute);
    QCoreApplication::processEvents();
    EXPECT_EQ(timer().currentLevelIndex, 1);
    EXPECT_EQ(levelChanges(), std::vector<int>{1});

    s().settings.setGameMode(GameMode::Cash);
    EXPECT_FALSE(driver.isTicking()) << "the cash clock has its own driver";
    s().settings.setGameMode(GameMode::Tournament);
    s().clock.handleStart();
    EXPECT_FALSE(driver.isTicking());
}

// The driver sleeps until the next moment that matters instead of waking 20 times a second:
// about once a second for the displayed seconds, and exactly at the warning points and the end
// of the row. The clock's item is written at most once a second while it runs, at once on every
// state change, and never while it is paused.
TEST_F(ClockTest, WakesOnlyWhenSomethingChangesAndWritesAtMostOnceASecond) {
    // Plays the clock as the driver would: sleep the asked time, then one frame.
    const auto play = [&](qint64 untilMs) {
        int wakes = 0;
        std::vector<qint64> remainingAtWake;
        const qint64 end = time.now() + untilMs;
        while (time.now() < end) {
            const qint64 wait = s().clock.msToNextEvent();
            EXPECT_GE(wait, 0);
            time.advance(std::max<qint64>(wait, 1));
            s().clock.frame();
            ++wakes;
            remainingAtWake.push_back(liveRemainingMs(timer(), time.now()));
        }
        return std::pair{wakes, remainingAtWake};
    };

    const int writesBeforeStart = storage.writes();
    s().clock.handleStart();  // 20:00 on the first row
    EXPECT_EQ(storage.writes(), writesBeforeStart + 1) << "a state change writes at once";

    const int writesAtStart = storage.writes();
    const auto [wakes, seen] = play(10'000);
    EXPECT_GE(wakes, 10);
    EXPECT_LE(wakes, 11) << "about one wake a second, not two hundred";
    EXPECT_LE(storage.writes() - writesAtStart, 11) << "at most one write a second while running";
    const int writesBeforeFastFrames = storage.writes();
    runFor(10'000);  // frames 20 times a second, as an extra waker (the projector feed) may ask
    EXPECT_LE(storage.writes() - writesBeforeFastFrames, 11) << "still one write a second";

    // Sixty-five seconds before the end of the row: wakes at 60 s, at 30 s and at the end.
    s().clock.handleStart();  // pause
    s().timer.skipToLevel(0, 65'000);
    s().clock.handleStart();
    const auto [lastWakes, lastSeen] = play(65'000);
    for (const qint64 mark : {qint64{60'000}, qint64{30'000}}) {
        EXPECT_NE(std::find(lastSeen.begin(), lastSeen.end(), mark), lastSeen.end()) << mark;
    }
    EXPECT_EQ(timer().currentLevelIndex, 1) << "the row ended on time";
    EXPECT_EQ(liveRemainingMs(timer(), time.now()), 10 * kMinute);
    EXPECT_LE(lastWakes, 68);

    // Paused: nothing to wake for, nothing written.
    s().clock.handleStart();
    EXPECT_FALSE(timer().isRunning);
    EXPECT_EQ(s().clock.msToNextEvent(), -1);
    const int writesWhilePaused = storage.writes();
    for (int i = 0; i < 20; ++i) {
        time.advance(500);
        s().clock.frame();
    }
    EXPECT_EQ(storage.writes(), writesWhilePaused);
}

}  // namespace
}  // namespace tablemark::test
