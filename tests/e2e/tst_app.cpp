#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "bridge/bridge.h"
#include "engine/persist/sqlitestorage.h"

namespace tablemark {
namespace {

struct ProcessRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray stderrText;
};

ProcessRun runTablemark(const QString& dataDir, const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TABLEMARK_DATA_DIR", dataDir);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TABLEMARK_BINARY), args);
    if (!process.waitForFinished(30'000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitCode(), process.exitStatus(), process.readAllStandardError()};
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
    QFile blocker(temp.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString dataDir = temp.path() + "/file/data";
    const ProcessRun run = runTablemark(dataDir, {"--start-clock", "--quit-after", "1000"});
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    const QString log = QString::fromUtf8(run.stderrText);
    EXPECT_TRUE(log.contains("[notice]") && log.contains(dataDir)) << log.toStdString();
    EXPECT_FALSE(QFile::exists(dataDir));
}

}  // namespace
}  // namespace tablemark
