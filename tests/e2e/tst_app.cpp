#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/sqlitestorage.h"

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

TEST(AppTest, OpensItsWindowAndQuitsCleanlyKeepingItsStateInTheDataDirectory) {
    QTemporaryDir temp;
    const QString dataDir = temp.path() + "/club";
    const ProcessRun run = runTablemark(dataDir, {"--quit-after", "1500"});
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    EXPECT_FALSE(run.stderrText.contains("qrc:/")) << "no QML warnings: " << run.stderrText.toStdString();

    ASSERT_TRUE(QFile::exists(dataDir + "/ui-state.sqlite"));
    SqliteStorage storage(dataDir + "/ui-state.sqlite");
    ASSERT_TRUE(storage.isAvailable());
    EXPECT_TRUE(storage.read("poker-timer").ok);
}

TEST(AppTest, RestoresWhatItStoredOnTheNextStart) {
    QTemporaryDir temp;
    {
        SqliteStorage storage(temp.path() + "/ui-state.sqlite");
        storage.write("poker-timer",
                      R"({"state":{"currentLevelIndex":2,"timeRemainingMs":480000,)"
                      R"("totalElapsedMs":2520000,"totalElapsedBeforePause":2520000},"version":0})");
    }
    const ProcessRun run = runTablemark(temp.path(), {"--quit-after", "800"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    SqliteStorage storage(temp.path() + "/ui-state.sqlite");
    const auto item = storage.read("poker-timer");
    ASSERT_TRUE(item.value.has_value());
    EXPECT_NE(item.value->find(R"("timeRemainingMs":480000)"), std::string::npos)
        << "a start that changes nothing leaves the stored clock as it was";
}

TEST(AppTest, AnUnusableDataDirectoryStopsTheStartWithOneClearLine) {
    QTemporaryDir temp;
    QFile blocker(temp.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ProcessRun run = runTablemark(temp.path() + "/file/data", {"--quit-after", "100"});
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_NE(run.exitCode, 0);
    const QList<QByteArray> lines = run.stderrText.trimmed().split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith("tablemark: cannot create the data directory"))
        << run.stderrText.toStdString();
}

}  // namespace
}  // namespace tablemark
