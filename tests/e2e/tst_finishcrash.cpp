#include <gtest/gtest.h>

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "app/appcontext.h"
#include "engine/clock/timerstore.h"
#include "engine/players/playersstore.h"
#include "records/database/playerdatabasestore.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "support/waitfor.h"

namespace tablemark::test {
namespace {

// Runs the finishing child on `dir`; with `killAfterUs` set, kills it that long after it
// starts finishing. Answers the child's output.
QByteArray runChild(const char* mode, const QString& dir, std::optional<int> killAfterUs = {}) {
    QProcess child;
    child.start(QStringLiteral(FINISH_CRASH_CHILD), {QString::fromLatin1(mode), dir});
    EXPECT_TRUE(child.waitForStarted(10'000));
    if (killAfterUs) {
        EXPECT_TRUE(child.waitForReadyRead(20'000));
        QThread::usleep(static_cast<unsigned long>(*killAfterUs));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    }
    EXPECT_TRUE(child.waitForFinished(20'000));
    if (!killAfterUs) {
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    }
    return child.readAllStandardOutput();
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        QFile::copy(from + "/" + name, to + "/" + name);
    }
}

// What a start of the program finds after the kill, once a finish cut short is completed.
struct Found {
    std::size_t sessions = 0;
    std::size_t games = 0;
    bool shiftOpen = false;
    std::size_t players = 0;
    bool clockUsed = false;
};

Found startAgain(const QString& dir) {
    AppContext app(dir);
    const bool settled = waitFor([&] {
        return app.history().isReady() && app.database().isReady() && app.staff().isReady() &&
               !app.finisher().isBusy() && !QFile::exists(dir + "/pending-finish.json");
    });
    EXPECT_TRUE(settled) << "the pending finish was completed";
    Found found;
    found.sessions = app.history().sessions().size();
    for (const auto& [id, games] : app.database().state().gameHistory) {
        found.games += games.size();
    }
    found.shiftOpen = !app.staff().getActiveShifts().empty();
    found.players = app.players().players().size();
    found.clockUsed = app.timer().state().hasBeenUsed();
    return found;
}

// The real program killed with SIGKILL at many moments of a finish: the next start finds either
// the whole finish (the session, both game records, the shift closed, the floor cleared) or none
// of it (the six players, the open shift, nothing recorded), never a part.
TEST(FinishCrashTest, AKillAtAnyMomentLeavesTheWholeFinishOrNoneOfIt) {
    QTemporaryDir base;
    const QString evening = base.path() + "/evening";
    QDir().mkpath(evening);
    runChild("prepare", evening);

    // How long a finish takes here, so the kills are spread over it and a little beyond.
    const QString timing = base.path() + "/timing";
    copyFolder(evening, timing);
    const QByteArray out = runChild("finish", timing);
    const int tookMs = std::max(1, out.split(' ').last().trimmed().toInt());
    const int runs = 30;
    const int stepUs = std::max(200, tookMs * 1500 / runs);

    int whole = 0;
    int none = 0;
    for (int run = 0; run < runs; ++run) {
        const QString dir = base.path() + QStringLiteral("/run%1").arg(run);
        copyFolder(evening, dir);
        runChild("finish", dir, run * stepUs);
        const Found f = startAgain(dir);
        const bool isWhole =
            f.sessions == 1 && f.games == 2 && !f.shiftOpen && f.players == 0 && !f.clockUsed;
        const bool isNone = f.sessions == 0 && f.games == 0 && f.shiftOpen && f.players == 6;
        EXPECT_TRUE(isWhole || isNone)
            << "kill after " << run * stepUs << " µs: sessions " << f.sessions << ", games "
            << f.games << ", shift open " << f.shiftOpen << ", players " << f.players;
        whole += isWhole ? 1 : 0;
        none += isNone ? 1 : 0;
    }
    RecordProperty("whole", whole);
    RecordProperty("none", none);
    std::printf("finish takes %d ms; kills left %d whole and %d none\n", tookMs, whole, none);
}

}  // namespace
}  // namespace tablemark::test
