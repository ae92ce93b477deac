/*
 * Checks what the room's screen shows and when it is sent. Tests drive the shared stores (clock,
 * tournament, players, cash, settings) with a hand-moved time source, then read the result at two
 * stages: the feed turns the stores into a plain snapshot, and faceOf turns that snapshot into
 * finished texts and colours. The feed, which also emits snapshots to the bridge, is built on
 * first use and shared by the whole test. Sending tests inspect the fake bridge's emissions and
 * run the event loop, since store changes go out later than the call that made them. Two tests
 * need no stores and check the second-turn arithmetic and the text helpers directly.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "bridge/events.h"
#include "engine/seating/seating.h"
#include "engine/text/format.h"
#include "projector/projectorface.h"
#include "projector/projectorfeed.h"
#include "support/storefixture.h"
#include "support/waitfor.h"

namespace tablemark::test {
namespace {

// The other amounts follow from the small blind: 100 gives a big blind of 200 and an ante of 25.
// Expected texts below rely on these ratios, so changing one breaks them, such as "200 / 400" with
// ante "50" for a small blind of 200.
Level blind(const char* id, qint64 sb, qint64 seconds = 600) {
    return Level{id, LevelType::Blind, sb, sb * 2, sb / 4, seconds, std::nullopt};
}
// A row without blinds, for breaks and for the registration-close marker alike. It carries a name,
// "p", yet the next-rows test expects the type's own word on the screen.
Level pause(const char* id, LevelType type = LevelType::Break, qint64 seconds = 300) {
    return Level{id, type, 0, 0, 0, seconds, QStringLiteral("p")};
}

class SnapshotTest : public StoreTest {
protected:
    // Built on the first call, so a test may prepare the stores before any feed exists. A test
    // about sending must call this itself before it acts, or nothing listens to the stores.
    ProjectorFeed& feed() {
        if (!m_feed) {
            m_feed = std::make_unique<ProjectorFeed>(s().timer, s().tournament, s().players,
                                                     s().cash, s().settings, s().bridge, s().time);
        }
        return *m_feed;
    }
    // Each call takes a new snapshot. Two calls around a change therefore differ, and a test that
    // compares several fields of one moment should keep the result.
    ProjectorSnapshot snap() { return feed().snapshot(); }
    ProjectorFace face() { return faceOf(snap()); }
    // The index counts every row from 0, breaks and markers included, so it is not the round
    // number shown to the room.
    void at(int index, qint64 remainingMs) { s().timer.skipToLevel(index, remainingMs); }

    // Belongs to the derived fixture, so it is destroyed before whatever the base fixture owns,
    // which keeps the feed from outliving the stores it was given.
    std::unique_ptr<ProjectorFeed> m_feed;
};

TEST_F(SnapshotTest, ClockTimeAndColours) {
    // Paused: the stored time.
    at(2, 90'000);
    EXPECT_EQ(snap().timeRemainingMs, 90'000);
    EXPECT_FALSE(snap().isRunning);
    struct Case {
        qint64 ms;
        CountdownTone tone;
        const char* text;
    };
    // The text rounds up to a whole second while the colour compares milliseconds, both limits
    // included: 30 001 ms reads "00:31" and is still Warning, 30 000 turns to Alarm. Zero goes
    // back to Normal, so a finished clock does not stay red.
    const Case cases[] = {{60'500, CountdownTone::Normal, "01:01"},
                          {60'000, CountdownTone::Warning, "01:00"},
                          {30'001, CountdownTone::Warning, "00:31"},
                          {30'000, CountdownTone::Alarm, "00:30"},
                          {0, CountdownTone::Normal, "00:00"}};
    for (const Case& c : cases) {
        at(2, c.ms);
        const ProjectorFace f = face();
        EXPECT_EQ(f.tone, c.tone) << c.ms;
        EXPECT_EQ(f.clockText, c.text) << c.ms;
        EXPECT_EQ(f.ringColor, c.tone == CountdownTone::Alarm     ? "#ef4444"
                               : c.tone == CountdownTone::Warning ? "#eab308"
                                                                  : "#22c55e")
            << c.ms;
    }
    // Running: live time from the start mark.
    at(2, 90'000);
    s().clock.handleStart();
    // 90 000 - 2 500 leaves 87 500 ms. Stepping the wall clock back an hour must not add to that,
    // so running time has to be measured on a clock that corrections do not touch.
    s().time.advance(2'500);
    // A correction of the computer's clock moves nothing.
    s().time.stepWall(-3'600'000);
    EXPECT_EQ(snap().timeRemainingMs, 87'500);
    // Progress is the share of the level still left, not the share played: 87.5 s of a 900 s
    // level, about 0.097.
    EXPECT_NEAR(face().progress, 87.5 / 900, 1e-9);
}

TEST_F(SnapshotTest, NextBreak) {
    s().tournament.setLevels({blind("a", 100), blind("b", 200), pause("p1"), blind("c", 300),
                              pause("p2"), blind("d", 400)});
    at(0, 100'000);
    // The rest of "a" plus the whole of "b"; the break at index 2 starts when they end.
    EXPECT_EQ(snap().nextBreakMs, 100'000 + 600'000);
    at(2, 200'000);  // during a break: when the next one starts, this break's rest included
    EXPECT_EQ(snap().nextBreakMs, 200'000 + 600'000);
    // Index 5 lies after the last break, so there is none to count to: the snapshot says 0 and the
    // face turns it into "--", as it does for a structure with no breaks at all.
    at(5, 50'000);
    EXPECT_EQ(snap().nextBreakMs, 0);
    EXPECT_EQ(face().nextBreak, "--");
    s().tournament.setLevels({blind("a", 100), blind("b", 200)});
    at(0, 1000);
    EXPECT_EQ(face().nextBreak, "--");
}

TEST_F(SnapshotTest, LateRegistrationWithAndWithoutAMarker) {
    std::vector<Level> rows;
    for (int i = 0; i < 8; ++i) {
        rows.push_back(blind(qPrintable(QString("r%1").arg(i)), 100 * (i + 1)));
    }
    s().tournament.setLevels(rows);
    // Four late levels means indexes 0 to 3. With 100 s left at index 1, levels 2 and 3 are added
    // whole; at index 3 only its own rest counts, and from index 4 nothing is left.
    s().tournament.updateConfig([](TournamentConfig& c) { c.lateRegistrationLevels = 4; });
    s().players.addPlayer("Анна");
    // The add-on exists from the start, so the blank count at index 4 and the "1" at index 7 come
    // from the state of registration and not from the data.
    s().players.addAddon(s().players.players()[0].id);
    at(1, 100'000);
    EXPECT_EQ(snap().lateRegRemainingMs, 100'000 + 2 * 600'000);
    at(3, 5'000);
    EXPECT_EQ(snap().lateRegRemainingMs, 5'000);
    at(4, 600'000);
    ProjectorFace f = face();
    EXPECT_EQ(snap().lateRegRemainingMs, 0);
    EXPECT_TRUE(snap().registrationOpen) << "without a marker it stays open";
    EXPECT_TRUE(f.lateReg.isEmpty());
    EXPECT_TRUE(f.addons.isEmpty());
    EXPECT_FALSE(f.registrationClosed);

    // A marker at position 6 with no late levels.
    rows.insert(rows.begin() + 6, pause("close", LevelType::RegistrationClose, 60));
    s().tournament.setLevels(rows);
    s().tournament.updateConfig([](TournamentConfig& c) { c.lateRegistrationLevels = 0; });
    at(5, 10'000);
    EXPECT_EQ(snap().lateRegRemainingMs, 10'000 + 60'000) << "counted to the marker row's end";
    at(6, 30'000);
    f = face();
    EXPECT_EQ(f.centre, ProjectorFace::Centre::RegistrationClose);
    EXPECT_TRUE(snap().registrationOpen) << "open through the marker row, as on the players screen";
    EXPECT_EQ(snap().lateRegRemainingMs, 30'000);
    // Ties the snapshot to the engine's own rule for the same rows, so the room and the rest of
    // the program cannot disagree about when registration ends.
    EXPECT_EQ(snap().registrationOpen, !registrationClosed(rows, 6));
    at(7, 600'000);
    f = face();
    EXPECT_FALSE(snap().registrationOpen);
    EXPECT_EQ(snap().registrationOpen, !registrationClosed(rows, 7));
    EXPECT_FALSE(f.registrationClosed) << "no late levels: never shown";
    EXPECT_EQ(f.addons, "1");
}

TEST_F(SnapshotTest, RightColumnPrizesGuaranteeAndAccent) {
    for (const char* name : {"А", "Б", "В", "Г", "Д"}) {
        s().players.addPlayer(name);
    }
    s().tournament.updateConfig([](TournamentConfig& c) { c.guarantee = 5000; });
    ProjectorFace f = face();
    EXPECT_FALSE(f.prizesShown);
    EXPECT_EQ(f.potCaption, "Гарант");
    EXPECT_EQ(f.pot, "5\u00a0000$");
    // Until the prizes are finalised the room sees what the pool would pay now, marked so.
    ASSERT_TRUE(f.prizesEstimated);
    ASSERT_FALSE(f.prizes.empty());
    EXPECT_EQ(f.prizes[0].place, "1");
    // Compared with the snapshot's own suggestion instead of a fixed sum, so the test holds
    // whatever the payout rules work out for five players.
    EXPECT_EQ(f.prizes[0].amount, format::number(snap().suggestedPayouts[0].amount));
    // The payouts are set before they are finalised, and those exact sums must then replace the
    // estimate: the suggestions go empty and the estimate mark goes off.
    s().tournament.setFinalPayouts({{1, 600}, {2, 400}});
    s().tournament.finalizePrizes();
    f = face();
    ASSERT_TRUE(f.prizesShown);
    EXPECT_FALSE(f.prizesEstimated);
    EXPECT_TRUE(snap().suggestedPayouts.empty());
    EXPECT_EQ(f.prizes[0].place, "1");
    EXPECT_EQ(f.prizes[0].rank, 1);
    // Prize amounts come without the currency sign, which the face gives in its own field, unlike
    // the pot, whose text ends with it.
    EXPECT_EQ(f.prizes[1].amount, "400");
    EXPECT_EQ(f.currency, "$");
    EXPECT_EQ(f.potCaption, "Призовий фонд");
    s().tournament.unfinalizePrizes();
    EXPECT_FALSE(face().prizesShown);

    s().settings.setAccentColor(Accent::Purple);
    EXPECT_EQ(face().accent, "#a855f7");
    s().settings.setAccentColor(Accent::Green);
    EXPECT_EQ(face().accent, "#22c55e");
}

TEST_F(SnapshotTest, NextRowsRoundsAndTheEmptyStructure) {
    s().tournament.setLevels({blind("a", 100), pause("p", LevelType::Break, 450), blind("b", 200),
                              pause("c", LevelType::RegistrationClose, 60), blind("d", 1000)});
    struct Case {
        int at;
        const char* status;
        std::vector<std::pair<const char*, const char*>> next;  // blinds, ante
    };
    // At most two rows follow, fewer near the end. Only blind rows count as rounds, so index 4 is
    // "Раунд 3" after "a" and "b"; breaks and the marker have an empty status and, as next rows,
    // an empty ante.
    const Case cases[] = {
        {0, "Раунд 1", {{"ПЕРЕРВА", ""}, {"200 / 400", "50"}}},
        {1, "", {{"200 / 400", "50"}, {"ЗАКРИТТЯ РЕЄСТРАЦІЇ", ""}}},
        {3, "", {{"1\u00a0000 / 2\u00a0000", "250"}}},
        {4, "Раунд 3", {}},
    };
    for (const Case& c : cases) {
        at(c.at, 1000);
        const ProjectorFace f = face();
        EXPECT_EQ(f.status, QString::fromUtf8(c.status)) << c.at;
        ASSERT_EQ(f.nextRows.size(), c.next.size()) << c.at;
        for (std::size_t i = 0; i < c.next.size(); ++i) {
            EXPECT_EQ(f.nextRows[i].blinds, QString::fromUtf8(c.next[i].first)) << c.at;
            EXPECT_EQ(f.nextRows[i].ante, QString::fromUtf8(c.next[i].second)) << c.at;
        }
    }
    at(0, 1000);
    // 450 s is 7.5 minutes, which rounds to 8.
    EXPECT_EQ(face().nextRows[0].duration, "8 хв") << "450 s, halves up";
    s().tournament.setLevels({});
    EXPECT_TRUE(faceOf(snap()).empty);
    EXPECT_TRUE(faceOf(ProjectorSnapshot{}).empty) << "the initial snapshot";
}

TEST_F(SnapshotTest, TheFeedSendsWhatChangesAndEachTurnOfTheSecond) {
    feed();
    // Creating the feed sends nothing while the projector is closed; opening it is what starts the
    // traffic.
    EXPECT_TRUE(s().bridge.emissions().empty());
    s().settings.setProjectorOpen(true);
    EXPECT_EQ(s().bridge.emissionsNamed(events::kTimerSync).size(), 1u) << "at once";
    EXPECT_EQ(s().bridge.emissionsNamed(events::kProjectorBg).size(), 1u);
    // Opening sends the background once at once and once more later, so the event loop has to run
    // before the second can be counted.
    EXPECT_TRUE(
        waitFor([&] { return s().bridge.emissionsNamed(events::kProjectorBg).size() == 2; }));
    // A stopped clock with nothing changing sends nothing more.
    QTest::qWait(300);
    EXPECT_EQ(s().bridge.emissionsNamed(events::kTimerSync).size(), 1u);

    // A change of the stores goes out once, after the action's changes together.
    s().players.addPlayer("Анна");
    // Both players are added before the event loop runs again, so one snapshot carries them
    // together: the count goes from 1 to 2, not 3, and its total is already 2 entries.
    s().players.addPlayer("Борис");
    EXPECT_TRUE(waitFor([&] { return s().bridge.emissionsNamed(events::kTimerSync).size() == 2; }));
    EXPECT_EQ(s().bridge.emissionsNamed(events::kTimerSync).back().payload["totalEntries"], 2);
    // Spaces at the ends are dropped and inner runs shrink to one before the message reaches the
    // room.
    s().settings.setRoomMessage("  Колор-ап   на перерві ");
    EXPECT_TRUE(waitFor([&] {
        return s().bridge.emissionsNamed(events::kTimerSync).back().payload["roomMessage"] ==
               "Колор-ап на перерві";
    }));

    // Cash mode is in the next snapshot; the background goes out again when it changes.
    s().settings.setGameMode(GameMode::Cash);
    EXPECT_TRUE(waitFor([&] {
        return s().bridge.emissionsNamed(events::kTimerSync).back().payload["gameMode"] == "cash";
    }));
    s().tournament.updateConfig(
        [](TournamentConfig& c) { c.backgroundImage = "data:image/png;base64,AA"; });
    s().tournament.updateConfig([](TournamentConfig& c) { c.backgroundImage.clear(); });
    const auto backgrounds = s().bridge.emissionsNamed(events::kProjectorBg);
    EXPECT_EQ(backgrounds.back().payload["background"], "") << "an empty picture clears it";

    s().settings.setProjectorOpen(false);
    // Counted after closing, so anything sent by the closing itself is not blamed on the player
    // added next.
    const std::size_t sent = s().bridge.emissionsNamed(events::kTimerSync).size();
    s().players.addPlayer("Віра");
    QTest::qWait(300);
    EXPECT_EQ(s().bridge.emissionsNamed(events::kTimerSync).size(), sent) << "stopped";
}

// A running snapshot is sent when the second it shows turns, not in between.
TEST(ProjectorFeedTest, TheNextSnapshotWaitsForTheTurnOfTheSecond) {
    struct Case {
        const char* mode;
        qint64 remainingMs;
        qint64 sessionMs;
        int until;
    };
    // The countdown rounds up, so its text turns on reaching a whole second: 89 999 waits 999 ms
    // to reach 89 000, and 89 001 waits just 1. The cash session counts up, so 12 250 waits 750 ms
    // for 13 000. Exactly on a second, or at zero, the wait is a full 1 000 and never 0, which
    // would make a timer spin.
    const Case cases[] = {
        {"tournament", 90'000, 0, 1000},  // "01:30" until 89 000 ms
        {"tournament", 89'999, 0, 999},   // still "01:30"
        {"tournament", 89'001, 0, 1},    {"tournament", 0, 0, 1000},
        {"cash", 0, 12'250, 750},        {"cash", 0, 12'000, 1000},
    };
    for (const Case& c : cases) {
        ProjectorSnapshot s;
        s.gameMode = c.mode;
        s.timeRemainingMs = c.remainingMs;
        s.sessionElapsedMs = c.sessionMs;
        EXPECT_EQ(ProjectorFeed::untilNextSecond(s), c.until) << c.mode << " " << c.remainingMs;
    }
}

TEST_F(SnapshotTest, TheRoomSeesPauseLanguageNextLevelsAndStackInBigBlinds) {
    s().tournament.setLevels({blind("a", 100, 900), pause("p", LevelType::Break, 600),
                              blind("b", 200, 1200), blind("c", 300)});
    for (const char* name : {"А", "Б", "В", "Г"}) {
        s().players.addPlayer(name);
    }
    at(0, 120'000);
    EXPECT_FALSE(face().paused) << "a clock never run is not paused";
    // One call serves as start and pause, so the order matters: this one starts the clock and the
    // second stops it.
    s().clock.handleStart();
    s().time.advance(1'000);
    EXPECT_FALSE(face().paused);
    s().clock.handleStart();  // pauses a running clock
    EXPECT_TRUE(face().paused);

    ProjectorFace f = face();
    EXPECT_EQ(f.status, "Раунд 1");
    ASSERT_EQ(f.nextRows.size(), 2u) << "the next two levels only";
    EXPECT_EQ(f.nextRows[0].blinds, "ПЕРЕРВА");
    EXPECT_EQ(f.nextRows[0].duration, "10 хв");
    EXPECT_TRUE(f.nextRows[0].pause);
    EXPECT_EQ(f.nextRows[1].blinds, "200 / 400");
    EXPECT_EQ(f.nextRows[1].ante, "50");
    EXPECT_EQ(f.nextRows[1].duration, "20 хв");
    EXPECT_EQ(f.playersLeft, "4 / 4");
    // The first level's big blind is 200, twice its small blind. The average stack comes from the
    // snapshot, as it depends on the tournament's settings.
    EXPECT_EQ(f.avgStackBlinds, bigBlindsText(snap().avgStack, 200, "uk"));

    s().settings.setRoomLanguage("en");
    f = face();
    EXPECT_EQ(f.language, "en");
    EXPECT_EQ(f.status, "Round 1");
    EXPECT_EQ(f.nextRows[0].blinds, "BREAK");
    EXPECT_EQ(f.nextRows[0].duration, "10 min");
    s().settings.setRoomLanguage("fr");
    EXPECT_EQ(face().language, "en") << "not a room language: nothing changes";

    // On a break the stack is counted in the next level's big blind.
    at(1, 60'000);
    EXPECT_EQ(face().status, "") << "the centre says it is a break";
    // The break has no blinds to divide by, so the row after it, "b", lends its big blind of 2 ×
    // 200 = 400.
    EXPECT_EQ(face().avgStackBlinds, bigBlindsText(snap().avgStack, 400, "en"));
}

TEST(ProjectorFaceTest, StacksInBigBlindsAndTheRoomsClock) {
    struct Case {
        qint64 stack;
        qint64 bigBlind;
        const char* language;
        const char* text;
    };
    // One decimal at most, with the language's own separator: 2 990 / 400 = 7.475 becomes 7,5, a
    // whole result drops the decimal, and the large 6 172.8 is shown as 6 173. A zero stack or
    // zero big blind gives an empty text, so nothing is divided by zero.
    const Case cases[] = {
        {32'400, 400, "uk", "81 BB"},
        {3'000, 400, "uk", "7,5 BB"},
        {3'000, 400, "en", "7.5 BB"},
        {2'990, 400, "uk", "7,5 BB"},
        {10'000, 1'000, "uk", "10 BB"},
        {1'234'567, 200, "uk", "6\u00a0173 BB"},
        {0, 400, "uk", ""},
        {5'000, 0, "uk", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bigBlindsText(c.stack, c.bigBlind, c.language), QString::fromUtf8(c.text))
            << c.stack << " / " << c.bigBlind;
    }
    EXPECT_EQ(roomClockText(450'000), "07:30");
    // Rounds up like the level clock: 89 001 ms is 90 s. Negative time is held at zero.
    EXPECT_EQ(roomClockText(89'001), "01:30");
    EXPECT_EQ(roomClockText(3'900'000), "65:00") << "an hour and more stays in minutes";
    EXPECT_EQ(roomClockText(-5), "00:00");
}

// Before the start the room reads everyone's seat by name; once the clock has run it reads only
// the latest moves, newest first, for three minutes.
TEST_F(SnapshotTest, TheRoomReadsTheSeats) {
    // A failed ASSERT inside a lambda leaves only the lambda, so the test itself runs on after a
    // refused action and later checks may fail as a consequence.
    const auto act = [&](FloorAction action, ActionArgs args) {
        ASSERT_TRUE(s().floor.perform(action, args).done);
    };
    for (const char* name : {"Яна", "Анна", "борис"}) {
        ActionArgs a;
        a.name = QString::fromUtf8(name);
        act(FloorAction::RegisterPlayer, a);
    }
    EXPECT_TRUE(snap().seatList.empty()) << "no seating, no seats";
    ActionArgs tables;
    tables.count = 2;
    tables.seats = 9;
    act(FloorAction::SetTables, tables);
    std::vector<QString> names;
    for (const RoomSeat& r : snap().seatList) {
        names.push_back(r.name);
    }
    // The lower-case "борис" stands between the other two, so case is ignored; by plain character
    // codes it would come after "Яна".
    EXPECT_EQ(names, (std::vector<QString>{"Анна", "борис", "Яна"}));
    const RoomSeat anna = snap().seatList.front();
    // The draw decides who sits where, so the expected text is built from the seat found in the
    // snapshot.
    EXPECT_EQ(face().seatList.front().place,
              QStringLiteral("стіл %1, місце %2").arg(anna.table).arg(anna.seat));
    EXPECT_TRUE(snap().seatNews.empty()) << "the draw itself is the list, not news";

    ASSERT_TRUE(s().floor.perform(FloorAction::StartPause).done);
    EXPECT_TRUE(snap().seatList.empty());
    const Seating& room = *s().tournament.state().seating;
    // Points into the tournament's own seating, which the move below changes. What is needed is
    // copied into the action's arguments first, and later checks read those, not this pointer.
    const SeatedPlayer* yana = nullptr;
    for (const SeatedPlayer& p : room.players) {
        if (s().players.players()[static_cast<std::size_t>(s().players.indexOf(p.playerId))].name ==
            QStringLiteral("Яна")) {
            yana = &p;
        }
    }
    ASSERT_NE(yana, nullptr);
    ActionArgs move;
    move.playerId = yana->playerId;
    // The other of the two tables, with a seat taken from its free ones, so the move cannot be
    // refused for an occupied place.
    move.table = yana->table == 1 ? 2 : 1;
    move.seat = seating::freeSeats(room, *move.table).back();
    act(FloorAction::MovePlayer, move);
    ASSERT_EQ(snap().seatNews.size(), 1u);
    EXPECT_EQ(snap().seatNews[0], (RoomSeat{"Яна", *move.table, *move.seat}));
    s().settings.setRoomLanguage(QStringLiteral("en"));
    EXPECT_EQ(face().seatNews[0].place,
              QStringLiteral("table %1, seat %2").arg(*move.table).arg(*move.seat));
    // One millisecond past the limit, so the move has surely expired.
    s().time.advance(seating::kNewsShownMs + 1);
    EXPECT_TRUE(snap().seatNews.empty());
}

// Between tournaments the room sees the season running now ("1. Анна", her points) under its
// name; the seats, once drawn, take the panel back, and a started tournament shows neither.
TEST_F(SnapshotTest, BetweenTournamentsTheRoomSeesTheSeason) {
    int asked = 0;
    // The source counts its calls, which lets the test prove below that the standings are not even
    // asked for. It holds a reference to a local variable, so it must not stay in the feed beyond
    // this test body.
    feed().setSeasonSource([&] {
        ++asked;
        return RoomSeason{QStringLiteral("Зима"), {{1, "Анна", 412}, {2, "Борис", 390}}};
    });
    EXPECT_EQ(snap().seasonStandings.size(), 2u);
    ProjectorFace shown = face();
    ASSERT_EQ(shown.standings.size(), 2u);
    EXPECT_EQ(shown.standings[0].name, "1. Анна");
    EXPECT_EQ(shown.standings[0].place, "412");
    EXPECT_EQ(shown.seasonName, "Зима");

    // The face depends on the snapshot alone, so seats can be written in by hand without drawing
    // any.
    ProjectorSnapshot seated = snap();
    seated.seatList = {{"Анна", 1, 3}};
    EXPECT_TRUE(faceOf(seated).standings.empty()) << "the seats come first";

    ASSERT_TRUE(s().floor.perform(FloorAction::StartPause).done);
    // The snapshots above have already raised the count, so it starts again from zero here.
    asked = 0;
    EXPECT_TRUE(snap().seasonStandings.empty());
    EXPECT_EQ(asked, 0) << "a running tournament does not work the standings out";
    // The feed lives until the fixture is torn down, later than the local counter, so the source
    // that refers to it is replaced by one that captures nothing.
    feed().setSeasonSource([] { return RoomSeason{}; });
}

// A cash night on the room's screen: the players seated now among everyone tonight, each game's
// waiting list in order, and who is called to which table, in the room's language; the
// tournament's players are not the night's.
TEST_F(SnapshotTest, TheCashFaceShowsTheWaitingListsAndTheCalls) {
    // The operator's notice is added to the failure, since it can tell why the floor refused an
    // action.
    const auto act = [&](FloorAction action, ActionArgs args) {
        ASSERT_TRUE(s().floor.perform(action, args).done) << s().notices.text().toStdString();
    };
    ActionArgs entry;
    entry.name = QStringLiteral("Турнірний");
    // Registered before the switch to cash, so the counts of 1 below show that tournament players
    // are left out.
    act(FloorAction::RegisterPlayer, entry);
    ActionArgs mode;
    mode.mode = GameMode::Cash;
    act(FloorAction::SwitchMode, mode);
    ActionArgs table;
    table.table = 2;
    table.game = QStringLiteral("NLH");
    table.stakes = QStringLiteral("1/2");
    table.seats = 9;
    act(FloorAction::OpenCashTable, table);
    ActionArgs seat;
    seat.table = 2;
    seat.name = QStringLiteral("Гість");
    act(FloorAction::SeatCashPlayer, seat);
    for (const char* name : {"Іван", "Ольга", "Марта"}) {
        ActionArgs wait;
        wait.name = QString::fromUtf8(name);
        wait.game = QStringLiteral("NLH");
        wait.stakes = QStringLiteral("1/2");
        act(FloorAction::AddToWaitingList, wait);
    }
    ActionArgs call;
    call.table = 2;
    // Takes the first in line for the table's game and stakes, Іван. He leaves the shown waiting
    // list and appears among the calls, so the numbering on the screen starts again with Ольга.
    act(FloorAction::CallNextWaiting, call);

    const ProjectorSnapshot cash = snap();
    EXPECT_EQ(cash.gameMode, QStringLiteral("cash"));
    EXPECT_EQ(cash.playersIn, 1);
    // Only the seated guest counts; those waiting or called do not until they sit down.
    EXPECT_EQ(cash.totalEntries, 1);
    ASSERT_EQ(cash.cashWaiting.size(), 1u);
    EXPECT_EQ(cash.cashWaiting[0].game, QStringLiteral("NLH 1/2"));
    EXPECT_EQ(cash.cashWaiting[0].names,
              (std::vector<QString>{QStringLiteral("Ольга"), QStringLiteral("Марта")}));
    ASSERT_EQ(cash.cashCalls.size(), 1u);
    EXPECT_EQ(cash.cashCalls[0], (RoomCall{QStringLiteral("Іван"), 2, QStringLiteral("NLH 1/2")}));
    EXPECT_EQ(fieldio::fromJson<ProjectorSnapshot>(fieldio::toJson(cash)), cash)
        << "the network display reads the same fields";

    const ProjectorFace f = face();
    ASSERT_EQ(f.cashCalls.size(), 1u);
    EXPECT_EQ(f.cashCalls[0], QStringLiteral("Іван, стіл 2 NLH 1/2"));
    ASSERT_EQ(f.waiting.size(), 1u);
    EXPECT_EQ(f.waiting[0].names, QStringLiteral("1. Ольга   2. Марта"));
    s().settings.setRoomLanguage(QStringLiteral("ru"));
    EXPECT_EQ(face().cashCalls[0], QStringLiteral("Іван, стол 2 NLH 1/2"));

    ActionArgs sit;
    sit.table = 2;
    // The cash state keeps a called player in its waiting list until seated, so the first entry is
    // still Іван even though the snapshot lists him as a call. Seating by this id ends the call
    // and raises the players in from 1 to 2.
    sit.waitId = s().cash.state().waiting[0].id;
    act(FloorAction::SeatCashPlayer, sit);
    EXPECT_TRUE(snap().cashCalls.empty()) << "seated, the call is over";
    EXPECT_EQ(snap().playersIn, 2);
}

}  // namespace
}  // namespace tablemark::test
