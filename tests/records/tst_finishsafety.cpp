/*
 * Runs whole finishes against real files in a temporary folder and checks that a failure, a
 * restart or a repeated press neither loses the evening nor records it twice. A Start stands for
 * one run of the program: its record stores go through the real host to disk, while players, clock
 * and tournament live in a MemoryStorage owned by the test. Ending one Start and building another
 * over the same folder and storage is therefore a restart. The finish writes its plan to
 * pending-finish.json, and that file is what a later start continues from.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "bridge/fakebridge.h"
#include "engine/clock/timerstore.h"
#include "engine/idgenerator.h"
#include "engine/persist/keyvaluestorage.h"
#include "engine/players/playersstore.h"
#include "engine/structure/tournamentstore.h"
#include "host/commandregistry.h"
#include "host/eventbus.h"
#include "host/hostbridge.h"
#include "host/storagecommands.h"
#include "host/storageworker.h"
#include "records/database/playerdatabasestore.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "support/waitfor.h"

namespace tablemark::test {
namespace {

// A file that is missing or cannot be opened reads as empty bytes, so comparisons treat "not
// there" and "empty" alike.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The last argument turns exceptions off: text that is not JSON gives a discarded value instead of
// a throw.
Json readJson(const QString& path) {
    return Json::parse(fileBytes(path).toStdString(), nullptr, false);
}

// One start of the program over a data folder: the real host, the three records, and the live
// tournament over an in-memory storage that outlives the start (as the window state file does).
struct Start {
    // Restores the floor from the live storage first, then loads the three records and waits for
    // them, because loading is answered later and a finish needs the stores ready. The references
    // to live and to the members declared earlier must stay valid for the stores' whole life.
    Start(const QString& dir, MemoryStorage& live)
        : worker(std::make_shared<StorageCommands>(dir, nullptr)),
          registry(worker, nullptr),
          bridge(registry, bus),
          timer(live, time),
          players(live, liveIds, time),
          tournament(live, templates, liveIds, time) {
        timer.restore();
        players.restore();
        tournament.restore();
        history.loadFromDisk();
        database.loadFromDisk();
        staff.loadFromDisk();
        EXPECT_TRUE(
            waitFor([&] { return history.isReady() && database.isReady() && staff.isReady(); }));
    }
    // Sends saves still waiting while the bridge and worker exist; members are destroyed after
    // this body, in reverse order of declaration. Tests rely on it when they close a Start and
    // read its data in the next one.
    ~Start() {
        history.flushSaves();
        database.flushSaves();
        staff.flushSaves();
    }

    // The order of the members matters: C++ constructs them as declared, so the worker, bridge, id
    // sources and time must stand above the stores that take them, and the finisher comes last
    // because it refers to the stores.
    StorageWorker worker;
    CommandRegistry registry;
    EventBus bus;
    HostBridge bridge;
    FakeBridge templates;
    SequenceIdGenerator liveIds{QStringLiteral("live-")};
    SequenceIdGenerator ids;
    ManualTimeSource time{1'750'000'000'000};
    TimerStore timer;
    PlayersStore players;
    TournamentStore tournament;
    HistoryStore history{bridge, time};
    PlayerDatabaseStore database{bridge, ids, time};
    StaffStore staff{bridge, ids, time};
    TournamentFinisher finisher{
        {players, tournament, timer, history, database, staff}, bridge, ids, time, nullptr};

    // Three players, two of them regulars, one out in 3rd; a dealer on shift; the clock run.
    void setUpEvening() {
        // Both regulars are entered in the database first, since their ids link the floor players
        // to it. The walk-in gets no such id, so a finish of three players yields two game
        // records.
        const QString anna = database.addDbPlayer({"Anna", {}, {}, {}})->id;
        const QString boris = database.addDbPlayer({"Boris", {}, {}, {}})->id;
        players.addPlayer("Anna", anna);
        players.addPlayer("Boris", boris);
        players.addPlayer("Walk-in");
        players.eliminatePlayer(players.players()[2].id);
        const QString dealer =
            staff.addStaff({"Dina", StaffRole::Dealer, {}, PaymentType::Hourly, 100, {}})->id;
        staff.startShift(dealer, "Evening");
        // Two hours on the clock do double duty: the timer counts as used, which shows later
        // whether a finish reset it, and the dealer's open shift comes to 2 * 100 = 200.
        timer.startTimer(tournament.levels().front().durationMs());
        time.advance(2 * 3'600'000);
        timer.tick(time.steadyNow());
        timer.pauseTimer();
        for (RecordDocumentStore* s :
             std::initializer_list<RecordDocumentStore*>{&history, &database, &staff}) {
            // Waits until the set-up is saved in each of the three stores, so that what a test
            // counts or compares afterwards comes from the finish alone.
            bool saved = false;
            s->whenSaved([&](const QString&) { saved = true; });
            EXPECT_TRUE(waitFor([&] { return saved; }));
        }
    }
    // Relies on the order of setUpEvening: the first two players are still in, and the third
    // already holds 3rd place.
    placeassignment::Assignment places() const {
        return {{players.players()[0].id, 1}, {players.players()[1].id, 2}};
    }
    // Finishes and waits for the outcome; answers the host's error, or "".
    QString finish() {
        // Both spies are attached before the call so that no outcome can slip past. The call
        // itself answers just whether the finish was accepted; success or failure arrives by
        // signal. If neither comes in time, the expectation above the return fails and the answer
        // is "".
        QSignalSpy finished(&finisher, &TournamentFinisher::finished);
        QSignalSpy failed(&finisher, &TournamentFinisher::failed);
        EXPECT_EQ(finisher.finish(places()), TournamentFinisher::Refusal::None);
        EXPECT_TRUE(waitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }));
        return failed.isEmpty() ? QString() : failed.front().front().toString();
    }
};

class FinishSafetyTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so folder and storage start empty.
    // They outlive the Starts made in a test body, which is what makes a restart possible.
    QTemporaryDir dir;
    MemoryStorage live;
    QString file(const char* name) const { return dir.path() + "/" + name; }
    // Includes the pending plan, so comparing two snapshots also shows a plan left behind with
    // content.
    std::map<QString, QByteArray> recordFiles() const {
        std::map<QString, QByteArray> files;
        for (const char* name : {"game-history.json", "player-database.json", "staff-database.json",
                                 "pending-finish.json"}) {
            files[name] = fileBytes(file(name));
        }
        return files;
    }
    qint64 gameRecordCount() const {
        qint64 count = 0;
        // Kept in a named variable because items() refers to the document while the loop runs. The
        // count adds up the lists of the linked players.
        const Json database = readJson(file("player-database.json"));
        for (const auto& [id, games] : database["gameHistory"].items()) {
            count += static_cast<qint64>(games.size());
        }
        return count;
    }
};

TEST_F(FinishSafetyTest, AFinishWritesEachRecordOnceAndThenClearsTheFloor) {
    Start app(dir.path(), live);
    app.setUpEvening();
    // Attached after the set-up, whose saves must not count.
    QSignalSpy historySaves(&app.history, &RecordDocumentStore::documentSent);
    QSignalSpy databaseSaves(&app.database, &RecordDocumentStore::documentSent);
    QSignalSpy staffSaves(&app.staff, &RecordDocumentStore::documentSent);

    ASSERT_EQ(app.finish(), "");

    EXPECT_EQ(historySaves.size(), 1);
    EXPECT_EQ(databaseSaves.size(), 1);
    EXPECT_EQ(staffSaves.size(), 1);
    const Json history = readJson(file("game-history.json"));
    ASSERT_EQ(history["sessions"].size(), 1u);
    const Json session = history["sessions"][0];
    EXPECT_EQ(session["players"].size(), 3u);
    EXPECT_EQ(session["staffRecords"].size(), 1u);
    EXPECT_EQ(gameRecordCount(), 2) << "the walk-in has no database entry";
    const Json shift = readJson(file("staff-database.json"))["shifts"][0];
    EXPECT_EQ(shift["endedAt"], session["finishedAt"]) << "one moment for the whole finish";
    EXPECT_EQ(shift["earnings"], 200);
    // The finished plan is removed by the host after the finish is told.
    EXPECT_TRUE(waitFor([&] { return !QFile::exists(file("pending-finish.json")); }));
    EXPECT_TRUE(app.players.players().empty());
    EXPECT_FALSE(app.timer.state().hasBeenUsed());
    EXPECT_FALSE(app.tournament.state().payoutFinalization.isFinalized);
}

// The old session's notes stop 2000 characters below the limit, so the history can still be saved
// as it is but not with the evening added. The refusal has to leave files, players and clock
// alone. Deleting the old session makes room, and the retry must then record the evening once.
TEST_F(FinishSafetyTest, AHistoryTooLargeToSaveLeavesEverythingAsItWasAndARetryRecordsOnce) {
    {
        Start app(dir.path(), live);
        app.setUpEvening();
        // An old session whose notes fill the history almost to the host's limit.
        SessionRecord old;
        old.id = "old";
        old.notes = QString(HistoryStore::kDocumentLimit - 2000, QLatin1Char('n'));
        app.history.addSession(old);
        bool saved = false;
        // A refused save leaves saved false, so the wait also proves that the large history did
        // fit.
        app.history.whenSaved([&](const QString& error) { saved = error.isEmpty(); });
        ASSERT_TRUE(waitFor([&] { return saved; }));
    }
    Start app(dir.path(), live);
    const auto before = recordFiles();
    const auto playersBefore = app.players.players();

    EXPECT_EQ(app.finish(), "History data too large");
    EXPECT_EQ(recordFiles(), before) << "no record file changed";
    EXPECT_EQ(app.players.players().size(), playersBefore.size());
    EXPECT_TRUE(app.timer.state().hasBeenUsed());
    EXPECT_EQ(app.history.sessions().size(), 1u) << "the refused session is not kept in memory";
    EXPECT_FALSE(app.finisher.isBusy());

    app.history.deleteSession("old");
    ASSERT_EQ(app.finish(), "");
    const Json sessions = readJson(file("game-history.json"))["sessions"];
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["players"].size(), 3u);
    EXPECT_EQ(gameRecordCount(), 2);
}

// The second call follows with no wait between, while the first finish is still under way, and is
// answered Busy. After the outcome the floor is empty, so a further call meets NoPlayers and
// nothing is added to the files.
TEST_F(FinishSafetyTest, ADoubleConfirmRecordsOneSession) {
    Start app(dir.path(), live);
    app.setUpEvening();
    QSignalSpy finished(&app.finisher, &TournamentFinisher::finished);
    EXPECT_EQ(app.finisher.finish(app.places()), TournamentFinisher::Refusal::None);
    EXPECT_EQ(app.finisher.finish(app.places()), TournamentFinisher::Refusal::Busy);
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(app.finisher.finish({}), TournamentFinisher::Refusal::NoPlayers)
        << "the emptied list is not finished again";
    EXPECT_EQ(readJson(file("game-history.json"))["sessions"].size(), 1u);
    EXPECT_EQ(gameRecordCount(), 2);
}

// A folder stands where the backup file has to go, which makes the database save fail. The history
// is written before the database, so at that point it already holds the session, and the floor and
// the pending plan stay for the retry. Once the folder is gone the same finish goes on: still one
// session, two game records and one shift.
TEST_F(FinishSafetyTest, ARefusedDatabaseSaveKeepsTheFloorAndARetryAddsNothingTwice) {
    {
        Start app(dir.path(), live);
        app.setUpEvening();
    }
    // The database's previous version cannot be kept, so the host refuses to overwrite it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("player-database.json.bak"));
    Start restarted(dir.path(), live);
    const QString error = restarted.finish();
    EXPECT_TRUE(error.contains("previous version")) << error.toStdString();
    EXPECT_EQ(restarted.players.players().size(), 3u) << "the floor is kept";
    EXPECT_TRUE(QFile::exists(file("pending-finish.json")));
    EXPECT_EQ(readJson(file("game-history.json"))["sessions"].size(), 1u);

    ASSERT_TRUE(QDir(file("player-database.json.bak")).removeRecursively());
    ASSERT_EQ(restarted.finish(), "");
    EXPECT_EQ(readJson(file("game-history.json"))["sessions"].size(), 1u);
    EXPECT_EQ(gameRecordCount(), 2);
    EXPECT_EQ(readJson(file("staff-database.json"))["shifts"].size(), 1u);
    EXPECT_TRUE(restarted.players.players().empty());
    // The finished plan is removed by the host after the finish is told.
    EXPECT_TRUE(waitFor([&] { return !QFile::exists(file("pending-finish.json")); }));
}

TEST_F(FinishSafetyTest, ARecoveredFinishThatFailsAgainIsContinuedNotPlannedAnew) {
    {
        Start app(dir.path(), live);
        app.setUpEvening();
    }
    // The history took the session, the database did not; the cause is still there at the
    // next start.
    ASSERT_TRUE(QDir(dir.path()).mkdir("player-database.json.bak"));
    {
        Start first(dir.path(), live);
        EXPECT_FALSE(first.finish().isEmpty());
    }
    ASSERT_TRUE(QFile::exists(file("pending-finish.json")));
    // Kept byte for byte: a plan made anew would differ in its ids, and the evening would then be
    // recorded a second time.
    const QByteArray plan = fileBytes(file("pending-finish.json"));

    Start again(dir.path(), live);
    QSignalSpy notCompleted(&again.finisher, &TournamentFinisher::interruptedNotCompleted);
    again.finisher.completeInterrupted();
    ASSERT_TRUE(waitFor([&] { return !notCompleted.isEmpty(); }));
    EXPECT_EQ(fileBytes(file("pending-finish.json")), plan) << "the plan stays as it was";

    // The operator presses "finish" again once the cause is gone: the recovered plan goes on.
    ASSERT_TRUE(QDir(file("player-database.json.bak")).removeRecursively());
    ASSERT_EQ(again.finish(), "");
    EXPECT_EQ(readJson(file("game-history.json"))["sessions"].size(), 1u);
    EXPECT_EQ(gameRecordCount(), 2) << "each regular's game once";
    EXPECT_TRUE(again.players.players().empty());
    EXPECT_TRUE(waitFor([&] { return !QFile::exists(file("pending-finish.json")); }));
}

// Leaves the folder as a finish would if it stopped at different points, then lets the next start
// complete it. Whatever was already written, the result must be one session, two game records and
// an ended shift. A new game begun meanwhile must keep its one player, while in the other two
// cases the floor is cleared.
TEST_F(FinishSafetyTest, AFinishCutShortIsCompletedAtTheNextStart) {
    struct Case {
        const char* name;
        bool historyHoldsIt;
        bool newGameBegun;
    } cases[] = {
        {"nothing written but the pending finish", false, false},
        {"the history written, the rest not", true, false},
        {"a new game was begun since", false, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        MemoryStorage state;
        {
            Start app(folder.path(), state);
            app.setUpEvening();
            // What a finish leaves when the program dies after writing its plan.
            FinishInputs in;
            in.players = app.players.players();
            in.assignment = app.places();
            in.config = app.tournament.state().config;
            in.levels = app.tournament.levels();
            in.payoutStructure = app.tournament.state().payoutStructure;
            in.clock = app.timer.state();
            in.staff = app.staff.state();
            const FinishPlan plan = planFinish(in, app.time.now(), app.ids);
            QFile journal(folder.path() + "/pending-finish.json");
            ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
            journal.write(QByteArray::fromStdString(fieldio::toJson(plan).dump()));
            journal.close();
            // Added after the plan is on disk, as in a real finish; closing this Start then saves
            // it.
            if (c.historyHoldsIt) {
                app.history.addSession(plan.session);
            }
            if (c.newGameBegun) {
                app.players.resetPlayers();
                app.players.addPlayer("Next game");
            }
        }
        Start app(folder.path(), state);
        QSignalSpy completed(&app.finisher, &TournamentFinisher::completedInterrupted);
        app.finisher.completeInterrupted();
        ASSERT_TRUE(waitFor([&] { return !completed.isEmpty(); })) << c.name;
        // The pending file is removed by a command of its own, after the signal.
        EXPECT_TRUE(waitFor([&] { return !QFile::exists(folder.path() + "/pending-finish.json"); }))
            << c.name;
        app.history.flushSaves();
        const auto json = [&](const char* name) { return readJson(folder.path() + "/" + name); };
        EXPECT_EQ(json("game-history.json")["sessions"].size(), 1u) << c.name;
        qint64 games = 0;
        const Json database = json("player-database.json");
        for (const auto& [id, list] : database["gameHistory"].items()) {
            games += static_cast<qint64>(list.size());
        }
        EXPECT_EQ(games, 2) << c.name;
        EXPECT_FALSE(json("staff-database.json")["shifts"][0]["endedAt"].is_null()) << c.name;
        EXPECT_FALSE(QFile::exists(folder.path() + "/pending-finish.json")) << c.name;
        EXPECT_EQ(app.players.players().size(), c.newGameBegun ? 1u : 0u) << c.name;
    }
}

}  // namespace
}  // namespace tablemark::test
