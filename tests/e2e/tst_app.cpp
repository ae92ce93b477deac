#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>

#include "bridge/bridge.h"
#include "engine/persist/sqlitestorage.h"
#include "support/foldersnapshot.h"

namespace tablemark {
namespace {

using test::snapshot;

struct ProcessRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray stderrText;
};

// Starts the program on `dataDir`, headless, without waiting for it to end.
std::unique_ptr<QProcess> startTablemark(const QString& dataDir, const QStringList& args) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TABLEMARK_DATA_DIR", dataDir);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(env);
    process->start(QStringLiteral(TABLEMARK_BINARY), args);
    return process;
}

ProcessRun runTablemark(const QString& dataDir, const QStringList& args) {
    const auto process = startTablemark(dataDir, args);
    if (!process->waitForFinished(30'000)) {
        process->kill();
        process->waitForFinished();
    }
    return {process->exitCode(), process->exitStatus(), process->readAllStandardError()};
}

// Polls `done` every 50 ms for up to 15 s; returns whether it came true.
bool pollUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 15'000) {
        QThread::msleep(50);
    }
    return done();
}

// The running clock's stored item, as the program last wrote it.
Json storedTimer(const QString& dataDir) {
    SqliteStorage storage(dataDir + "/ui-state.sqlite");
    const auto item = storage.read("poker-timer");
    if (!item.value) {
        return nullptr;
    }
    return Json::parse(*item.value, nullptr, false).value("state", Json());
}

TEST(AppTest, OpensItsWindowRunsTheClockAndKeepsItInTheDataDirectory) {
    QTemporaryDir temp;
    const QString dataDir = temp.path() + "/club";
    const ProcessRun run = runTablemark(dataDir, {"--start-clock", "--quit-after", "1500"});
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    EXPECT_FALSE(run.stderrText.contains("qrc:/"))
        << "no QML warnings: " << run.stderrText.toStdString();

    const Json timer = storedTimer(dataDir);
    ASSERT_TRUE(timer.is_object()) << "the running clock was stored";
    EXPECT_GE(timer.value("totalElapsedMs", 0), 1000);
    EXPECT_LT(timer.value("timeRemainingMs", 0), 15 * 60 * 1000);
}

// A second start picks the clock up where the first left it: its elapsed time goes on from
// there instead of starting again from nothing.
TEST(AppTest, RestoresWhatItStoredOnTheNextStart) {
    QTemporaryDir temp;
    ASSERT_EQ(runTablemark(temp.path(), {"--start-clock", "--quit-after", "1500"}).exitCode, 0);
    const qint64 first = storedTimer(temp.path()).value("totalElapsedMs", qint64{0});
    ASSERT_GE(first, 1000);

    const ProcessRun second = runTablemark(temp.path(), {"--start-clock", "--quit-after", "1500"});
    ASSERT_EQ(second.exitCode, 0) << second.stderrText.toStdString();
    const qint64 both = storedTimer(temp.path()).value("totalElapsedMs", qint64{0});
    EXPECT_GE(both, first + 1000) << "the second run went on from the first one's time";
}

// A data directory that cannot be made does not stop the evening: the program runs in memory,
// tells the operator why nothing is kept, and writes nothing anywhere else.
TEST(AppTest, AnUnusableDataDirectoryStillStartsAndSaysWhy) {
    QTemporaryDir temp;
    const QString dataDir = test::unmakeableFolder(temp.path());
    const ProcessRun run = runTablemark(dataDir, {"--start-clock", "--quit-after", "1000"});
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    const QString log = QString::fromUtf8(run.stderrText);
    EXPECT_TRUE(log.contains("[storage] changes are not being saved") && log.contains(dataDir))
        << log.toStdString();
    EXPECT_FALSE(QFile::exists(dataDir));
}

// Two copies on one folder would overwrite each other's changes: the second one says the first
// is running and leaves without touching anything.
TEST(AppTest, ASecondCopyOnTheSameFolderLeavesWithoutTouchingIt) {
    QTemporaryDir temp;
    const auto first = startTablemark(temp.path(), {"--quit-after", "20000"});
    // Started once its lock is taken and its stores are written.
    ASSERT_TRUE(pollUntil([&] {
        return QFile::exists(temp.path() + "/tablemark.lock") &&
               QFile::exists(temp.path() + "/ui-state.sqlite");
    }));
    QThread::msleep(1000);
    const auto before = snapshot(temp.path());
    ASSERT_FALSE(before.empty());

    const ProcessRun second = runTablemark(temp.path(), {"--quit-after", "300"});
    EXPECT_EQ(second.status, QProcess::NormalExit);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(second.stderrText.contains("already running on the data folder"))
        << second.stderrText.toStdString();
    EXPECT_EQ(snapshot(temp.path()), before) << "the folder is byte-identical";

    first->terminate();
    EXPECT_TRUE(first->waitForFinished(10'000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);

    // The lock goes with the first copy: a new start takes the folder.
    EXPECT_EQ(runTablemark(temp.path(), {"--quit-after", "300"}).exitCode, 0);
}

// A copy that crashed leaves its lock behind; the next start takes it over.
TEST(AppTest, ALockLeftByACrashedCopyIsTakenOver) {
    QTemporaryDir temp;
    const auto crashed = startTablemark(temp.path(), {"--quit-after", "20000"});
    ASSERT_TRUE(pollUntil([&] { return QFile::exists(temp.path() + "/ui-state.sqlite"); }));
    crashed->kill();
    crashed->waitForFinished();
    ASSERT_TRUE(QFile::exists(temp.path() + "/tablemark.lock"));

    const ProcessRun next = runTablemark(temp.path(), {"--quit-after", "300"});
    EXPECT_EQ(next.exitCode, 0) << next.stderrText.toStdString();
    EXPECT_FALSE(next.stderrText.contains("already running"));
}

// Logout, shutdown or a service manager sends SIGTERM: the program closes cleanly and the
// running clock's live moment is stored, not the last once-a-second write.
TEST(AppTest, ClosingTheMainWindowWithTheProjectorOpenEndsTheProgram) {
    QTemporaryDir temp;
    const ProcessRun run =
        runTablemark(temp.path(), {"--open-projector", "--start-clock", "--quit-after", "1500"});
    EXPECT_EQ(run.status, QProcess::NormalExit) << run.stderrText.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    const Json timer = storedTimer(temp.path());
    EXPECT_GE(timer.value("totalElapsedMs", qint64{0}), 1000) << "the clock was stored on closing";
    // The lock went with the process: the next start opens normally.
    EXPECT_EQ(runTablemark(temp.path(), {"--quit-after", "300"}).exitCode, 0);
}

// The level-change sound chosen in an earlier run that cannot be had at the next start: the room
// would hear the chime, so the operator is told (the notice is logged with the window's text).
TEST(AppTest, AChosenSoundThatCannotBeReadAtStartIsReported) {
    struct Case {
        const char* name;
        bool unreadable;  // the kept file is a folder; else there is none
        const char* logged;
    } cases[] = {{"missing", false, "the chosen sound's file is missing"},
                 {"unreadable", true, "the kept sound could not be read"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        {
            SqliteStorage storage(temp.path() + "/ui-state.sqlite");
            ASSERT_TRUE(storage.write(
                "poker-settings",
                R"({"state":{"sound":{"levelChangeSoundPreset":"custom"}},"version":0})"));
        }
        if (c.unreadable) {
            ASSERT_TRUE(QDir(temp.path()).mkpath("custom-sound.dat"));
        }
        const ProcessRun run = runTablemark(temp.path(), {"--quit-after", "1500"});
        EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
        EXPECT_TRUE(run.stderrText.contains(c.logged)) << run.stderrText.toStdString();
    }
}

TEST(AppTest, SigtermWhileRunningClosesCleanlyAndKeepsTheLiveClock) {
    QTemporaryDir temp;
    const auto app = startTablemark(temp.path(), {"--start-clock"});
    ASSERT_TRUE(pollUntil([&] {
        if (!QFile::exists(temp.path() + "/ui-state.sqlite")) {
            return false;
        }
        const Json timer = storedTimer(temp.path());
        return timer.is_object() && timer.value("totalElapsedMs", qint64{0}) >= 1000;
    }));
    QThread::msleep(1500);
    app->terminate();
    ASSERT_TRUE(app->waitForFinished(10'000));
    const QString log = QString::fromUtf8(app->readAllStandardError());
    EXPECT_EQ(app->exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(app->exitCode(), 0);
    EXPECT_TRUE(log.contains("[signals]")) << log.toStdString();

    // Stored at the moment of closing: a once-a-second write would sit on a whole second of
    // the clock's first write plus 1.5 s; the closing write lies past it.
    const Json timer = storedTimer(temp.path());
    EXPECT_GE(timer.value("totalElapsedMs", qint64{0}), 2500);
    EXPECT_EQ(timer.value("totalElapsedMs", qint64{0}) + timer.value("timeRemainingMs", qint64{0}),
              15 * 60 * 1000)
        << "remaining and elapsed are the same moment";
}

}  // namespace
}  // namespace tablemark
