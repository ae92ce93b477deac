/*
 * Runs BackupFolder on a real temporary directory and compares the files on disk before and after
 * copies, checks and restores. The fixture writes and reads those files, and the tests pass in
 * times counted from one fixed moment, so the order of copies doesn't depend on the clock. Most
 * tests follow one pattern: write files, make a copy, change the files, then restore or list. Two
 * tests instead start a helper program on the same directory and kill it with SIGKILL. They share
 * only the files with it, so they wait for it to end before looking at what it left.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <map>
#include <random>

#include "bridge/bridge.h"
#include "host/backups/backupfolder.h"

namespace tablemark {
namespace {

// Milliseconds in a day, 86,400,000. The LL keeps the arithmetic in 64 bits: 30 days is already
// 2,592,000,000, more than a 32-bit int holds.
constexpr qint64 kDay = 24LL * 3600 * 1000;
// 16 December 2026, 06:00 UTC.
constexpr qint64 kStart = 1'797'400'800'000;

// Builds a history document with the given number of games: history(2) gives
// {"sessions":[{"id":"s0"},{"id":"s1"}]}. Different counts give different bytes, which is how the
// tests make the folder count as changed.
Json history(int sessions) {
    // Starting from an explicit array makes history(0) an empty list rather than null.
    Json list = Json::array();
    for (int i = 0; i < sessions; ++i) {
        list.push_back({{"id", "s" + std::to_string(i)}});
    }
    return {{"sessions", list}};
}

class BackupFolderTest : public ::testing::Test {
protected:
    // Writes a file below the data folder, creating its parent folders and replacing what was
    // there. A failed ASSERT_TRUE leaves only this helper; the calling test is marked failed but
    // carries on.
    void put(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Text passed to put() is wrapped in QByteArray by the callers, since a bare literal would
    // convert equally well to QByteArray or Json and the call would be ambiguous.
    void put(const QString& name, const Json& document) {
        put(name, QByteArray::fromStdString(document.dump()));
    }
    // A file that can't be opened reads as "<missing>", which tells it apart from an empty file.
    QByteArray contents(const QString& name) const {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // An evening's files: `sessions` games, three players, one member of staff, two templates.
    void seed(int sessions) {
        put("game-history.json", history(sessions));
        // Only the lengths of these arrays matter: three empty objects are listed as three
        // players.
        put("player-database.json",
            Json{{"dbPlayers", Json::array({Json::object(), Json::object(), Json::object()})},
                 {"gameHistory", Json::object()}});
        put("staff-database.json",
            Json{{"staff", Json::array({Json::object()})}, {"shifts", Json::array()}});
        put("templates/Turbo.json", QByteArray(R"({"id":"t1","name":"Turbo","levels":[]})"));
        put("templates/Deep.json", QByteArray(R"({"id":"t2","name":"Deep","levels":[]})"));
    }

    // The order of these members matters: dir and backups are both built from temp.path(), so temp
    // has to come first. It is also destroyed last, taking the directory with it.
    QTemporaryDir temp;
    QDir dir{temp.path()};
    BackupFolder backups{temp.path()};
};

TEST_F(BackupFolderTest, ACopyHoldsTheRecordsAndTemplatesAndAnUnchangedFolderIsNotCopiedAgain) {
    EXPECT_TRUE(backups.make(kStart).skipped) << "nothing to copy yet";
    EXPECT_TRUE(BackupFolder({}).make(kStart).skipped) << "no data directory, nothing to copy";
    EXPECT_TRUE(backups.list().empty());

    seed(2);
    // Put here so that the exact file list checked below shows that a file which is no record
    // stays out of the copy.
    put("ui-state.sqlite", QByteArray("not a record"));
    const BackupFolder::Made first = backups.make(kStart);
    ASSERT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    EXPECT_FALSE(first.skipped);
    const std::vector<BackupSummary> listed = backups.list();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, first.name);
    EXPECT_EQ(listed[0].createdAtMs, kStart);
    EXPECT_EQ(listed[0].sessions, 2);
    EXPECT_EQ(listed[0].players, 3);
    EXPECT_EQ(listed[0].staff, 1);
    EXPECT_EQ(listed[0].templates, 2);
    const QDir copy(dir.filePath("backups/" + first.name));
    EXPECT_EQ(copy.entryList(QDir::Files, QDir::Name),
              (QStringList{"backup.json", "game-history.json", "player-database.json",
                           "staff-database.json"}));
    EXPECT_EQ(QDir(copy.filePath("templates")).entryList(QDir::Files, QDir::Name),
              (QStringList{"Deep.json", "Turbo.json"}));

    // A later time alone is no reason for a copy; with the same contents the call is skipped.
    EXPECT_TRUE(backups.make(kStart + 1000).skipped);
    // Only one template changes, from no levels to one, which shows that templates count in the
    // comparison as well as the records.
    put("templates/Deep.json", QByteArray(R"({"id":"t2","name":"Deep","levels":[1]})"));
    const BackupFolder::Made second = backups.make(kStart + 2000);
    EXPECT_FALSE(second.skipped);
    EXPECT_EQ(backups.list().size(), 2u);
    // The list runs from newest to oldest, and the tests below rely on that order.
    EXPECT_EQ(backups.list().front().name, second.name);
}

TEST_F(BackupFolderTest, TheThirtyFirstCopyRemovesTheOldest) {
    std::vector<QString> names;
    for (int i = 0; i < 31; ++i) {
        // Each day gets a different number of games; with equal contents the copies after the
        // first would be skipped and the limit never reached.
        put("game-history.json", history(i + 1));
        const BackupFolder::Made made = backups.make(kStart + i * kDay);
        ASSERT_TRUE(made.error.isEmpty()) << made.error.toStdString();
        names.push_back(made.name);
    }
    const std::vector<BackupSummary> listed = backups.list();
    ASSERT_EQ(listed.size(), 30u);
    EXPECT_EQ(listed.front().name, names.back());
    // names[0] is the one removed, so the oldest copy left is names[1].
    EXPECT_EQ(listed.back().name, names[1]);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("backups/" + names[0])));
    // Counting hidden folders too means that a leftover working folder, whose name starts with a
    // dot, would raise the count above 30.
    EXPECT_EQ(QDir(dir.filePath("backups"))
                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)
                  .size(),
              30);
}

TEST_F(BackupFolderTest, TwoCopiesInOneSecondKeepBothAndTheOrderOfMaking) {
    put("game-history.json", history(1));
    const QString a = backups.make(kStart).name;
    put("game-history.json", history(2));
    // kStart is a whole second, so 400 ms later is still the same second. A name made from the
    // time down to the second would be the same for both copies.
    const QString b = backups.make(kStart + 400).name;
    EXPECT_NE(a, b);
    ASSERT_EQ(backups.list().size(), 2u);
    EXPECT_EQ(backups.list()[0].name, b);
    EXPECT_EQ(backups.list()[0].sessions, 2);
}

TEST_F(BackupFolderTest, RestoringBringsTheFilesBackAndKeepsTheReplacedOnesAsACopy) {
    seed(2);
    const QString evening = backups.make(kStart).name;
    const QByteArray historyThen = contents("game-history.json");
    const QByteArray turboThen = contents("templates/Turbo.json");

    // Later: another game, a new template, Turbo changed, the staff file gone.
    put("game-history.json", history(5));
    put("templates/Sunday.json", QByteArray(R"({"id":"t3","name":"Sunday","levels":[]})"));
    put("templates/Turbo.json", QByteArray(R"({"id":"t1","name":"Turbo","levels":[9]})"));
    QFile::remove(dir.filePath("staff-database.json"));
    // Kept for the second half of the test, where restoring the replaced files has to bring
    // exactly these bytes back.
    const QByteArray historyNow = contents("game-history.json");

    const BackupFolder::Restored restored = backups.restore(evening, kStart + kDay);
    ASSERT_TRUE(restored.error.isEmpty()) << restored.error.toStdString();
    EXPECT_EQ(contents("game-history.json"), historyThen);
    EXPECT_EQ(contents("templates/Turbo.json"), turboThen);
    // A restore replaces the whole set rather than merging: a template the copy doesn't hold is
    // removed, and a record missing from the folder comes back.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("templates/Sunday.json")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("staff-database.json")));

    // The replaced files are the newest copy, and restoring that one undoes the restore.
    const std::vector<BackupSummary> listed = backups.list();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].name, restored.keptAs);
    EXPECT_EQ(listed[0].sessions, 5);
    // The staff file was gone when the restore began, so it counts as 0, and the three templates
    // are Deep, Turbo and Sunday.
    EXPECT_EQ(listed[0].staff, 0);
    EXPECT_EQ(listed[0].templates, 3);
    ASSERT_TRUE(backups.restore(restored.keptAs, kStart + 2 * kDay).error.isEmpty());
    EXPECT_EQ(contents("game-history.json"), historyNow);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("templates/Sunday.json")));
    // Undoing the restore also brings back the absence of a file: the staff file wasn't in the
    // kept copy, so it goes again. That is why the removal loop below needn't name it.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("staff-database.json")));

    // Into a folder whose files are all gone: nothing was replaced, so no copy is named.
    for (const char* name : {"game-history.json", "player-database.json", "templates/Turbo.json",
                             "templates/Deep.json", "templates/Sunday.json"}) {
        QFile::remove(dir.filePath(name));
    }
    const BackupFolder::Restored intoEmpty = backups.restore(evening, kStart + 3 * kDay);
    ASSERT_TRUE(intoEmpty.error.isEmpty()) << intoEmpty.error.toStdString();
    EXPECT_EQ(intoEmpty.keptAs, "");
    EXPECT_EQ(contents("game-history.json"), historyThen);
}

TEST_F(BackupFolderTest, ACopyThatCannotBeTrustedIsRefusedAndNothingIsReplaced) {
    seed(2);
    const QString good = backups.make(kStart).name;
    // The history changes before each make(), because an unchanged folder would be skipped and
    // yield no new copy to spoil.
    put("game-history.json", history(3));
    const QString damaged = backups.make(kStart + 1000).name;
    // Overwrites a file inside the finished copy, so it no longer matches what the copy's own list
    // recorded: three games then, nine now.
    put("backups/" + damaged + "/game-history.json", history(9));
    // A list changed to name a file no copy holds.
    put("game-history.json", history(5));
    const QString misnamed = backups.make(kStart + 2000).name;
    const QString list = "backups/" + misnamed + "/backup.json";
    Json manifest = Json::parse(contents(list).toStdString());
    manifest["files"][0]["path"] = "ui-state.sqlite";
    put(list, manifest);
    put("game-history.json", history(4));
    const QByteArray current = contents("game-history.json");

    // Besides the two spoiled copies, these are a path that does lead to a whole copy, a working
    // folder's name, a copy that doesn't exist and an empty name. The path can only be refused for
    // its form, since what it leads to would pass.
    for (const QString& name :
         {damaged, misnamed, QString("../backups/" + good), QString(".partial-" + good),
          QString("2020-01-01_00-00-00"), QString()}) {
        const BackupFolder::Restored r = backups.restore(name, kStart + kDay);
        EXPECT_FALSE(r.error.isEmpty()) << name.toStdString();
        // The current history has four games, a count found in none of the copies, so a
        // replacement from any of them would show.
        EXPECT_EQ(contents("game-history.json"), current) << name.toStdString();
    }
    // check() answers with a message naming the file at fault, or with empty text when the copy is
    // whole.
    EXPECT_NE(backups.check(damaged).indexOf("game-history.json"), -1);
    EXPECT_NE(backups.check(misnamed).indexOf("ui-state.sqlite"), -1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("ui-state.sqlite")));
    EXPECT_EQ(backups.check(good), "");
}

// A restore the disk cuts short says where the files as they were are kept.
TEST_F(BackupFolderTest, ARestoreCutShortNamesTheBackupOfTheReplacedFiles) {
    seed(2);
    const QString evening = backups.make(kStart).name;
    put("game-history.json", history(7));
    const QByteArray later = contents("game-history.json");
    // The templates folder is in the way: a file stands where it should be.
    QDir(dir.filePath("templates")).removeRecursively();
    // With a plain file under this name no template can be written back, while the history can
    // still be read and copied first. The restore therefore fails after the replaced files have
    // been kept.
    put("templates", QByteArray("not a folder"));

    const BackupFolder::Restored r = backups.restore(evening, kStart + kDay);
    ASSERT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(r.keptAs.isEmpty());
    EXPECT_NE(r.error.indexOf("kept in the backup " + r.keptAs), -1) << r.error.toStdString();
    std::map<QString, QByteArray> kept;
    // The second argument receives the copy's files by path, so the kept history can be compared
    // byte for byte with the one from before the restore.
    ASSERT_EQ(backups.check(r.keptAs, &kept), "");
    EXPECT_EQ(kept["game-history.json"], later);
}

TEST_F(BackupFolderTest, FoldersCutShortAreNeitherListedNorKept) {
    seed(1);
    put("backups/.partial-2026-12-16_07-00-00/game-history.json", history(1));
    put("backups/2026-12-16_08-00-00/game-history.json", history(1));  // no list of files
    EXPECT_TRUE(backups.list().empty());
    ASSERT_TRUE(backups.make(kStart).error.isEmpty());
    // Only the new copy is listed: a folder without backup.json doesn't count, even with a record
    // in it.
    EXPECT_EQ(backups.list().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("backups/.partial-2026-12-16_07-00-00")));
}

// A copy killed at any moment leaves only whole copies listed; the next copy clears the rest.
TEST_F(BackupFolderTest, AKillDuringACopyLeavesNoHalfCopyListed) {
    seed(1);
    // Large templates, so that a kill lands inside a copy often.
    for (const char* name : {"templates/A.json", "templates/B.json", "templates/C.json"}) {
        put(name, QByteArray(4 * 1024 * 1024, 'x'));
    }
    // A fixed seed repeats the same waits in each run, though where a kill lands still depends on
    // the machine's speed.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> wait(20, 400);
    // Microseconds, unlike the milliseconds of the wait above: up to 3 ms into a copy.
    std::uniform_int_distribution<int> inside(0, 3000);
    int killedInside = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        child.start(QStringLiteral(BACKUP_CRASH_CHILD), {temp.path()});
        ASSERT_TRUE(child.waitForStarted());
        if (round % 2 == 0) {
            QThread::msleep(static_cast<unsigned long>(wait(random)));
        } else {
            // Every other kill lands while a copy is being written, at a random point of it.
            QElapsedTimer waited;
            waited.start();
            // Polls for the working folder, whose leading dot makes QDir::Hidden necessary. The
            // limit of 5 seconds keeps a child that never starts a copy from hanging the test.
            while (QDir(dir.filePath("backups"))
                       .entryList({".partial-*"}, QDir::Dirs | QDir::Hidden)
                       .isEmpty() &&
                   waited.elapsed() < 5000) {
                QThread::usleep(100);
            }
            QThread::usleep(static_cast<unsigned long>(inside(random)));
        }
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        // The child has to be gone before the folder is read, or it could still be changing what
        // is checked below.
        child.waitForFinished();
        const QStringList hidden =
            QDir(dir.filePath("backups")).entryList({".partial-*"}, QDir::Dirs | QDir::Hidden);
        // A working folder left behind shows that the kill came before the copy was finished.
        killedInside += hidden.isEmpty() ? 0 : 1;
        for (const BackupSummary& copy : backups.list()) {
            EXPECT_EQ(backups.check(copy.name), "")
                << "round " << round << " " << copy.name.toStdString();
        }
    }
    // Without this the test could pass with each kill landing between copies, having tried
    // nothing.
    EXPECT_GT(killedInside, 0) << "no kill landed inside a copy";
    // 99 games differ from anything the child writes, so this copy isn't skipped and the clearing
    // up does run.
    put("game-history.json", history(99));
    ASSERT_TRUE(backups.make(kStart + 400 * kDay).error.isEmpty());
    EXPECT_TRUE(QDir(dir.filePath("backups"))
                    .entryList({".partial-*"}, QDir::Dirs | QDir::Hidden)
                    .isEmpty());
    EXPECT_LE(backups.list().size(), static_cast<std::size_t>(BackupFolder::kKept));
}

// The records and templates of the data folder, by path.
std::map<QString, QByteArray> recordsIn(const QDir& dir) {
    std::map<QString, QByteArray> files;
    // Neither listing goes into subfolders, so the copies under backups stay out of the
    // comparison.
    QStringList names = dir.entryList({"*.json"}, QDir::Files);
    for (const QString& name : QDir(dir.filePath("templates")).entryList({"*.json"}, QDir::Files)) {
        names << "templates/" + name;
    }
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        // The journal belongs to a restore in progress and is no record; counting it would make
        // equal sets of records look different.
        if (name != BackupFolder::kJournal && f.open(QIODevice::ReadOnly)) {
            files[name] = f.readAll();
        }
    }
    return files;
}

// A restore killed at any moment is finished or undone at the next start: the records are then
// wholly those of one time, never some of each.
TEST_F(BackupFolderTest, ARestoreKilledAnywhereIsFinishedOrUndoneAtTheNextStart) {
    seed(1);
    put("templates/A.json", QByteArray(3 * 1024 * 1024, 'a'));
    // The two states differ in each way a restore has to handle: the history changes, Deep and A
    // exist only in the first, B only in the second. A mix of both equals neither.
    const auto one = recordsIn(dir);
    // This copy has one session and the next has two, which is how the child tells them apart when
    // it restores them in turn.
    ASSERT_TRUE(backups.make(kStart).error.isEmpty());
    QFile::remove(dir.filePath("templates/Deep.json"));
    QFile::remove(dir.filePath("templates/A.json"));
    put("game-history.json", history(2));
    put("templates/B.json", QByteArray(3 * 1024 * 1024, 'b'));
    const auto two = recordsIn(dir);
    ASSERT_TRUE(backups.make(kStart + 1000).error.isEmpty());

    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> wait(30, 400);
    std::uniform_int_distribution<int> inside(0, 2000);
    int cutShort = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        child.start(QStringLiteral(BACKUP_CRASH_CHILD), {temp.path(), "restore"});
        ASSERT_TRUE(child.waitForStarted());
        if (round % 2 == 0) {
            QThread::msleep(static_cast<unsigned long>(wait(random)));
        } else {
            // Every other kill lands once a restore has begun, however slowly the child started.
            QElapsedTimer waited;
            waited.start();
            // The journal's presence is the sign that a restore has begun; the random wait then
            // picks a point within the next 2 ms.
            while (!QFileInfo::exists(dir.filePath(BackupFolder::kJournal)) &&
                   waited.elapsed() < 5000) {
                QThread::usleep(100);
            }
            QThread::usleep(static_cast<unsigned long>(inside(random)));
        }
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();

        // Has to be read before the recovery call, which is expected to remove the journal.
        const bool journaled = QFileInfo::exists(dir.filePath(BackupFolder::kJournal));
        const BackupFolder::Recovered recovered = backups.completeInterruptedRestore();
        using Outcome = BackupFolder::Recovered::Outcome;
        EXPECT_NE(recovered.outcome, Outcome::Failed) << recovered.error.toStdString();
        // Holds in both directions: a journal must lead to a finished or undone restore, and
        // without one there must be nothing to do.
        EXPECT_EQ(recovered.outcome != Outcome::None, journaled) << "round " << round;
        cutShort += journaled ? 1 : 0;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(BackupFolder::kJournal)));
        const auto now = recordsIn(dir);
        // Compares paths and bytes of the full sets, so a single file from the other time, or one
        // too many, fails the round.
        EXPECT_TRUE(now == one || now == two) << "round " << round << ": records of two times";
    }
    EXPECT_GT(cutShort, 0) << "no kill landed inside a restore";
    // Recovery leaves nothing behind for a second call to act on.
    EXPECT_EQ(backups.completeInterruptedRestore().outcome, BackupFolder::Recovered::Outcome::None);
}

// Files of the data folder replaced by links are neither followed nor copied: a record, a
// template or the backups folder pointing elsewhere is refused with the reason, and what the
// link points to is left as it was.
TEST_F(BackupFolderTest, LinksInTheDataFolderAreRefusedNotFollowed) {
    QTemporaryDir outside;
    const QString secret = outside.filePath("secret.txt");
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("root:x:0:0");
    }
    struct Case {
        const char* link;
        QString target;
    };
    for (const Case& c : {Case{"game-history.json", secret}, Case{"templates/Evil.json", secret},
                          Case{"backups", outside.path()}}) {
        // Puts back the record that the round before replaced with a link and then removed.
        seed(1);
        if (QString(c.link) == "backups") {
            // QFile::remove can't delete a folder, so a backups folder has to be cleared this way
            // before a link can take its name.
            QDir(dir.filePath("backups")).removeRecursively();
        }
        QFile::remove(dir.filePath(c.link));
        // The target comes first and the link's own name second; the call fails if that name is
        // already taken, hence the removal above.
        ASSERT_TRUE(QFile::link(c.target, dir.filePath(c.link))) << c.link;
        const BackupFolder::Made made = backups.make(kStart);
        EXPECT_TRUE(made.error.contains("is a link")) << c.link << ": " << made.error.toStdString();
        EXPECT_TRUE(backups.list().empty()) << c.link;
        // Removes the link itself, not what it points to, so the next case starts with the outside
        // folder as it was.
        QFile::remove(dir.filePath(c.link));
    }
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"secret.txt"})
        << "nothing was written where the links point";
}

}  // namespace
}  // namespace tablemark
