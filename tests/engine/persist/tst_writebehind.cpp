/*
 * Checks a writer that takes key-value changes on the caller's thread and hands them to a slower
 * storage from its own. The first three tests put it over a scripted storage whose writes can be
 * held or failed, so a write in progress is waited for and not guessed by sleeping. The last two
 * put it over a real SQLite file and then take away the disk space or the folder. The storage is
 * declared before the writer in each test, so the writer is destroyed first and can still write to
 * it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/persist/sqlitestorage.h"
#include "engine/persist/writebehindstorage.h"
#include "support/scratchvolume.h"
#include "support/waitfor.h"

namespace tablemark::test {
namespace {

// Short enough for several retries to fit in the 200 ms wait of the failing-storage test.
const WriteBehindStorage::Pacing kQuickRetries{10, 50};

// A storage driven by the test from its own thread: it can fail every write (a full disk whose
// file, once space returns, is made afresh and empty), and it can hold a write in progress.
class ScriptedStorage : public KeyValueStorage {
public:
    bool isAvailable() const override { return true; }
    ReadResult read(const std::string& key) override {
        const std::lock_guard lock(m_mutex);
        const auto it = m_items.find(key);
        // A missing key is still a successful read: the flag stays true and only the value is
        // empty.
        return {true, it == m_items.end() ? std::nullopt : std::optional(it->second)};
    }
    bool write(const std::string& key, const std::string& value) override {
        std::unique_lock lock(m_mutex);
        // Counted and announced before the wait, so waitUntilAWriteIsHeld() can see a write that
        // is stuck here. The wait gives up the mutex, which lets release() and the reading methods
        // in meanwhile.
        ++m_inWrite;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_holding; });
        // Counts attempts once they are let go, failed ones included, so a write still held is not
        // in writesOf().
        ++m_writes[key];
        if (m_failing) {
            return false;
        }
        m_items[key] = value;
        return true;
    }
    StorageFault fault() const override {
        const std::lock_guard lock(m_mutex);
        return m_failing ? StorageFault{StorageFault::Kind::DiskFull, "no space left"}
                         : StorageFault{};
    }
    // Recovery succeeds as soon as the test has ended the failure; the items were already emptied
    // by setFailing(false).
    bool recover() override {
        const std::lock_guard lock(m_mutex);
        return !m_failing;
    }

    void setFailing(bool failing) {
        const std::lock_guard lock(m_mutex);
        m_failing = failing;
        if (!failing) {
            m_items.clear();  // the file was made afresh
        }
    }
    void hold() {
        const std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    void waitUntilAWriteIsHeld() {
        std::unique_lock lock(m_mutex);
        // Nothing lowers m_inWrite, so this returns at once after the first write a storage has
        // seen. Use it on a new storage, with hold() called before that write.
        m_changed.wait(lock, [this] { return m_inWrite > 0; });
    }
    void release() {
        {
            // The flag changes under the mutex, so a write cannot test it and then fall asleep
            // past the notification.
            const std::lock_guard lock(m_mutex);
            m_holding = false;
        }
        m_changed.notify_all();
    }
    // Gives a copy taken under the lock, so the test can compare it while the writer's thread goes
    // on.
    std::map<std::string, std::string> items() const {
        const std::lock_guard lock(m_mutex);
        return m_items;
    }
    int writesOf(const std::string& key) const {
        const std::lock_guard lock(m_mutex);
        const auto it = m_writes.find(key);
        return it == m_writes.end() ? 0 : it->second;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, std::string> m_items;
    std::map<std::string, int> m_writes;
    bool m_failing = false;
    bool m_holding = false;
    int m_inWrite = 0;
};

// The storage lines of the log, from any thread, while it lives.
class StorageLog {
public:
    StorageLog() {
        // Set before the handler is installed, because handle() follows this pointer without a
        // check; the destructor undoes the two in reverse order. One static pointer means one log
        // at a time.
        s_current = this;
        m_previous = qInstallMessageHandler(&StorageLog::handle);
    }
    ~StorageLog() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    int count(const QString& text) const {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(m_lines.filter(text).size());
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        // Other messages are dropped while the log lives, not passed on to the previous handler.
        if (message.startsWith(QLatin1String("[storage]"))) {
            const std::lock_guard lock(s_current->m_mutex);
            s_current->m_lines << message;
        }
    }

    static inline StorageLog* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

TEST(WriteBehindTest, WritesOffTheCallersThreadKeepingOnlyTheLatestValuePerKey) {
    ScriptedStorage storage;
    WriteBehindStorage writer(storage, kQuickRetries);
    // Held before the first write, so that "0" is stuck in the storage while the later values
    // arrive.
    storage.hold();
    writer.write("poker-timer", "0");
    storage.waitUntilAWriteIsHeld();
    // The caller goes on while the first write hangs; the values pile up as one.
    for (int i = 1; i <= 100; ++i) {
        writer.put("poker-timer", Json(i));
    }
    // An item handed over as a maker is built on the writer's thread, and only the latest one.
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> made{0};
    std::atomic<bool> madeHere{false};
    for (int i = 0; i < 3; ++i) {
        // The maker runs after its loop turn is over, so i is captured by value; the counters are
        // captured by reference and outlive the flush.
        writer.putMade("poker-players", [&, i] {
            ++made;
            madeHere = madeHere || std::this_thread::get_id() == caller;
            return Json{{"players", i}};
        });
    }
    storage.release();

    ASSERT_TRUE(writer.flush(5000));
    EXPECT_EQ(storage.items().at("poker-timer"), "100");
    // One write for the held "0" and one for "100"; the values 1 to 99 were replaced before the
    // storage was free.
    EXPECT_EQ(storage.writesOf("poker-timer"), 2);
    EXPECT_EQ(storage.writesOf("poker-players"), 1);
    EXPECT_EQ(storage.items().at("poker-players"), R"({"players":2})");
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(madeHere);
    EXPECT_EQ(writer.read("poker-timer").value, "100");
}

TEST(WriteBehindTest, AFailingStorageIsReportedOnceAndSavingResumesByItselfWithEverything) {
    // Declared first and so destroyed last: messages logged while the writer closes still find it.
    StorageLog log;
    ScriptedStorage storage;
    WriteBehindStorage writer(storage, kQuickRetries);
    QSignalSpy reports(&writer, &WriteBehindStorage::faultChanged);
    writer.put("poker-settings", Json("blue"));
    // Settings are saved before the failure and not touched again. As setFailing(false) empties
    // the storage, they can only come back from what the writer remembers.
    ASSERT_TRUE(writer.flush(5000));

    storage.setFailing(true);
    for (int second = 0; second < 50; ++second) {
        writer.put("poker-timer", Json(second));
    }
    ASSERT_TRUE(waitFor([&] { return writer.fault().isFault(); }));
    EXPECT_EQ(writer.fault().kind, StorageFault::Kind::DiskFull);
    EXPECT_FALSE(writer.flush(100)) << "nothing pending counts as written";
    QTest::qWait(200);  // several failed retries
    EXPECT_EQ(log.count("changes are not being saved"), 1);
    // One signal for the fault however many retries failed; the return to normal below makes it
    // two.
    EXPECT_EQ(reports.count(), 1);

    // Space returns: without anything new to write, saving resumes, and the fresh file gets the
    // whole latest state, not only what changed while it failed.
    storage.setFailing(false);
    ASSERT_TRUE(waitFor([&] { return !writer.fault().isFault(); }));
    // Read right after the fault clears, so the fault may not be lifted before both keys are
    // written again.
    EXPECT_EQ(storage.items(), (std::map<std::string, std::string>{{"poker-settings", "\"blue\""},
                                                                   {"poker-timer", "49"}}));
    EXPECT_EQ(log.count("saving works again"), 1);
    EXPECT_EQ(reports.count(), 2);
}

TEST(WriteBehindTest, ClosingWritesWhatIsStillPending) {
    ScriptedStorage storage;
    {
        WriteBehindStorage writer(storage, kQuickRetries);
        storage.hold();
        writer.put("poker-timer", Json(1));
        // With 1 stuck in the storage, 2 has to wait its turn. The writer is destroyed straight
        // after the release, without a flush, so its destructor must see 2 written.
        storage.waitUntilAWriteIsHeld();
        writer.put("poker-timer", Json(2));
        storage.release();
    }
    EXPECT_EQ(storage.items().at("poker-timer"), "2");
}

TEST(WriteBehindTest, AFullDiskStopsSavingUntilSpaceReturnsThenEverythingIsWritten) {
    ScratchVolume volume(1024);
    if (!volume.usable()) {
        GTEST_SKIP() << "mounting a scratch volume needs root";
    }
    const QString path = volume.path() + "/ui-state.sqlite";
    const std::string players = Json{{"names", std::string(20'000, 'p')}}.dump();
    {
        SqliteStorage file(path);
        WriteBehindStorage writer(file, kQuickRetries);
        writer.put("poker-settings", Json("blue"));
        ASSERT_TRUE(writer.flush(5000));

        volume.fill();
        // Twenty large values, each different from the one before, keep the writer busy on the
        // full volume.
        for (int i = 0; i < 20; ++i) {
            writer.put("poker-players", Json{{"names", std::string(20'000, 'a' + i % 26)}});
        }
        writer.put("poker-players", Json::parse(players));
        ASSERT_TRUE(waitFor([&] { return writer.fault().isFault(); }));
        EXPECT_EQ(writer.fault().kind, StorageFault::Kind::DiskFull);

        volume.freeSpace();
        ASSERT_TRUE(waitFor([&] { return !writer.fault().isFault(); }));
        EXPECT_TRUE(writer.flush(5000));
    }
    // Opened after the inner scope has closed the writer and its storage, so the values come from
    // the file and not from memory.
    SqliteStorage reopened(path);
    EXPECT_EQ(reopened.read("poker-players").value, players);
    EXPECT_EQ(reopened.read("poker-settings").value, "\"blue\"");
}

TEST(WriteBehindTest, ADeletedDataFolderIsMadeAgainWithTheWholeState) {
    QTemporaryDir base;
    const QString folder = base.path() + "/club";
    const QString path = folder + "/ui-state.sqlite";
    {
        SqliteStorage file(path);
        WriteBehindStorage writer(file, kQuickRetries);
        writer.put("poker-settings", Json("blue"));
        writer.put("poker-timer", Json(1));
        ASSERT_TRUE(writer.flush(5000));

        ASSERT_TRUE(QDir(folder).removeRecursively());
        writer.put("poker-timer", Json(2));
        ASSERT_TRUE(waitFor([&] {
            // The file must exist before a second storage is opened on it, so the probe cannot be
            // what brings the folder back.
            return QFileInfo::exists(path) && SqliteStorage(path).read("poker-timer").value == "2";
        })) << "the folder and the file come back";
        EXPECT_TRUE(writer.flush(5000));
    }
    SqliteStorage reopened(path);
    // Only the timer was written after the folder went, so the settings here show that the whole
    // state was saved again.
    EXPECT_EQ(reopened.read("poker-settings").value, "\"blue\"");
    EXPECT_EQ(reopened.read("poker-timer").value, "2");
}

}  // namespace
}  // namespace tablemark::test
