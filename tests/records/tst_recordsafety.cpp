/*
 * Runs the record stores over the real host and real files, to check what ends up on disk. Each
 * Host stands for one run of the program, and a test builds several on the same temporary folder
 * to see what the next run finds. Answers come back through the event loop, so the tests wait with
 * waitFor() for a status, a signal or a file before reading a result. The cases cover a corrupt
 * file, the backup copy, a save that is too large and an edit made before the load has answered.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "engine/idgenerator.h"
#include "engine/timesource.h"
#include "host/commandregistry.h"
#include "host/eventbus.h"
#include "host/hostbridge.h"
#include "host/storagecommands.h"
#include "host/storageworker.h"
#include "records/database/playerdatabasestore.h"
#include "records/staff/staffstore.h"
#include "support/waitfor.h"

namespace tablemark::test {
namespace {

// A file that cannot be opened reads as empty, so a test that needs the file to exist must check
// for that separately.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// A failed ASSERT here leaves only this helper, not the calling test. The file is closed when f
// goes out of scope, so the bytes are on disk on return.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The stores over the real host (registry, storage worker, files) on a temporary folder.
struct Host {
    explicit Host(const QString& dir)
        : worker(std::make_shared<StorageCommands>(dir, nullptr)),
          registry(worker, nullptr),
          bridge(registry, bus) {}
    // The order of these members matters: the registry is built from the worker, the bridge from
    // the registry and the bus, and the stores from the bridge, the ids and the time. Destruction
    // runs the other way, so the stores go before what they use.
    StorageWorker worker;
    CommandRegistry registry;
    EventBus bus;
    HostBridge bridge;
    SequenceIdGenerator ids;
    SystemTimeSource time;
    PlayerDatabaseStore database{bridge, ids, time};
    StaffStore staff{bridge, ids, time};

    // True once neither store is still loading. An unreadable document ends the wait too, so this
    // does not mean the stores are ready for edits.
    bool loaded() {
        database.loadFromDisk();
        staff.loadFromDisk();
        return waitFor([&] {
            return database.status() != RecordDocumentStore::Status::Loading &&
                   staff.status() != RecordDocumentStore::Status::Loading;
        });
    }
};

class RecordSafetyTest : public ::testing::Test {
protected:
    // One folder for each test, shared by the hosts the test creates one after another.
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.path() + "/" + name; }
};

TEST_F(RecordSafetyTest, AnUnreadableDatabaseIsKeptByteForByteUntilTheOperatorStartsAfresh) {
    const QByteArray corrupt = "{\"dbPlayers\":[{\"id\":\"a\",\"name\":\"Anna\"}";  // cut short
    write(file("player-database.json"), corrupt);
    {
        // The first run: it refuses the edit and has nothing to flush. The scope ends the host
        // before the file is compared.
        Host host(dir.path());
        QSignalSpy failed(&host.database, &RecordDocumentStore::loadFailed);
        ASSERT_TRUE(host.loaded());
        EXPECT_EQ(failed.size(), 1);
        EXPECT_FALSE(host.database.addDbPlayer({"Boris", {}, {}, {}}));
        host.database.flushSaves();
    }
    EXPECT_EQ(readAll(file("player-database.json")), corrupt);

    // The second run finds the same corrupt file, and this time the operator gives it up.
    Host host(dir.path());
    ASSERT_TRUE(host.loaded());
    QSignalSpy aside(&host.database, &RecordDocumentStore::setAside);
    host.database.startAfresh();
    ASSERT_TRUE(waitFor([&] { return host.database.isReady(); }));
    ASSERT_EQ(aside.size(), 1);
    const QString keptAs = aside[0][0].toString();
    EXPECT_TRUE(keptAs.startsWith("player-database.unreadable-")) << keptAs.toStdString();
    // The bytes live on under the new name.
    EXPECT_EQ(readAll(dir.path() + "/" + keptAs), corrupt);
    // The old name is free after setting aside; a file appears there again only with the next
    // save.
    EXPECT_FALSE(QFile::exists(file("player-database.json")));
    ASSERT_TRUE(host.database.addDbPlayer({"Boris", {}, {}, {}}));
    host.database.flushSaves();
    ASSERT_TRUE(waitFor([&] { return QFile::exists(file("player-database.json")); }));
}

TEST_F(RecordSafetyTest, TheFirstSaveOfARunKeepsThePreviousVersion) {
    {
        Host host(dir.path());
        ASSERT_TRUE(host.loaded());
        host.staff.addStaff({"First", StaffRole::Dealer, {}, PaymentType::Hourly, 100, {}});
        host.staff.flushSaves();
        // Attached after the flush, so the wait relies on the success being reported later and not
        // from within flushSaves().
        QSignalSpy saved(&host.staff, &RecordDocumentStore::saveSucceeded);
        ASSERT_TRUE(waitFor([&] { return saved.size() == 1; }));
    }
    // What the first run left behind, kept to compare with the backup the second run makes.
    const QByteArray firstRun = readAll(file("staff-database.json"));
    ASSERT_FALSE(firstRun.isEmpty());
    EXPECT_FALSE(QFile::exists(file("staff-database.json.bak"))) << "there was nothing to keep";

    Host host(dir.path());
    ASSERT_TRUE(host.loaded());
    QSignalSpy saved(&host.staff, &RecordDocumentStore::saveSucceeded);
    // Flushing after each change makes two separate saves in one run. If the second also made a
    // backup, the file would hold First and Second instead of First alone.
    host.staff.addStaff({"Second", StaffRole::Admin, {}, PaymentType::Daily, 900, {}});
    host.staff.flushSaves();
    host.staff.addStaff({"Third", StaffRole::Admin, {}, PaymentType::Daily, 900, {}});
    host.staff.flushSaves();
    ASSERT_TRUE(waitFor([&] { return saved.size() == 2; }));
    EXPECT_EQ(readAll(file("staff-database.json.bak")), firstRun)
        << "one generation: the file as the run found it";
    EXPECT_EQ(host.staff.staff().size(), 3u);
}

TEST_F(RecordSafetyTest, ASaveRefusedForSizeIsReportedAndLeavesTheFileAsItWas) {
    Host host(dir.path());
    ASSERT_TRUE(host.loaded());
    host.database.addDbPlayer({"Anna", {}, {}, {}});
    host.database.flushSaves();
    QSignalSpy saved(&host.database, &RecordDocumentStore::saveSucceeded);
    ASSERT_TRUE(waitFor([&] { return saved.size() == 1; }));
    // A good save first, so that there is a file the refused save could damage.
    const QByteArray before = readAll(file("player-database.json"));

    QSignalSpy failed(&host.database, &RecordDocumentStore::saveFailed);
    // The notes alone are as long as the limit, so the document around them is certain to exceed
    // it.
    const QString huge(static_cast<int>(kRecordDocumentLimit), QLatin1Char('x'));
    host.database.addDbPlayer({"Big", {}, {}, huge});
    host.database.flushSaves();
    ASSERT_TRUE(waitFor([&] { return failed.size() == 1; }));
    EXPECT_EQ(failed[0][0].toString(), "Database data too large");
    EXPECT_EQ(readAll(file("player-database.json")), before);
    EXPECT_EQ(host.database.dbPlayers().size(), 2u) << "the state stays in memory";
}

TEST_F(RecordSafetyTest, AnEditBeforeTheLoadAnswersIsLaidOverTheLoadedDocument) {
    write(file("player-database.json"),
          R"({"dbPlayers":[{"id":"a","name":"Anna","createdAt":1}],"gameHistory":{}})");
    Host host(dir.path());
    host.database.loadFromDisk();
    // The load has not answered yet: the edit waits for it.
    QSignalSpy saved(&host.database, &RecordDocumentStore::saveSucceeded);
    // Nothing has run the event loop since loadFromDisk(), so this edit is made while the load is
    // still open.
    ASSERT_TRUE(host.database.addDbPlayer({"Early", {}, {}, {}}));
    ASSERT_TRUE(waitFor([&] { return host.database.isReady(); }));
    ASSERT_TRUE(host.database.addDbPlayer({"Late", {}, {}, {}}));
    host.database.flushSaves();
    // One save for the early edit and one for the late one. The file is read only after both, so
    // it holds the final document.
    ASSERT_TRUE(waitFor([&] { return saved.size() == 2; }));
    // The order shows how the edits were applied: the loaded player, then the one that waited,
    // then the one added when ready.
    const Json doc = Json::parse(readAll(file("player-database.json")).toStdString());
    ASSERT_EQ(doc["dbPlayers"].size(), 3u);
    EXPECT_EQ(doc["dbPlayers"][0]["name"], "Anna");
    EXPECT_EQ(doc["dbPlayers"][1]["name"], "Early");
    EXPECT_EQ(doc["dbPlayers"][2]["name"], "Late");
}

}  // namespace
}  // namespace tablemark::test
