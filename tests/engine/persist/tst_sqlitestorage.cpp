/*
 * Runs SqliteStorage on real files to see what it saves, reports and refuses when the file or its
 * volume is in trouble. The helpers write a sound file through one storage, let it close, and then
 * read or replace its raw bytes as a plain file. A second storage opened on that path shows the
 * outcome through damage(), fault(), isWritable() and read(). The order matters: bytes are touched
 * only while no storage has the file open.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "engine/persist/sqlitestorage.h"
#include "support/scratchvolume.h"

namespace tablemark::test {
namespace {

// Passed when a storage is opened; the damage test looks for these names in unreadableKeys.
// poker-timer is not listed, yet it can be written and read.
const std::vector<std::string> kKeys{"poker-settings", "poker-players"};

// A players item big enough to spread over overflow pages, each player's name findable in the
// file.
std::string bigPlayersItem() {
    // 200 players come to about 8 KB of text, roughly two pages of 4096 bytes.
    Json players = Json::array();
    for (int i = 0; i < 200; ++i) {
        // The -MARK tail closes the number, so that a search for Player-12-MARK does not stop at
        // Player-120-MARK.
        players.push_back({{"name", "Player-" + std::to_string(i) + "-MARK"}, {"chips", 10000}});
    }
    return Json{{"state", {{"players", players}}}, {"version", 0}}.dump();
}

const std::string kSettingsItem = R"({"state":{"accentColor":"blue"},"version":0})";

// A storage file holding the settings and a large players item, closed (so checkpointed).
void writeClubFile(const QString& path) {
    // A failed ASSERT leaves only this helper; the test that called it carries on.
    SqliteStorage storage(path);
    ASSERT_TRUE(storage.write("poker-settings", kSettingsItem));
    ASSERT_TRUE(storage.write("poker-players", bigPlayersItem()));
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Zeroes the page of the file that holds `text`.
std::function<QByteArray(QByteArray)> zeroPageHolding(const char* text) {
    return [text](QByteArray file) {
        // Integer division finds the page where the text begins: a hit at byte 10000 gives page 2,
        // bytes 8192 to 12287. The zeros replace as many bytes as they take, so the file keeps its
        // length and the other pages their places. The text has to be one that bigPlayersItem()
        // writes.
        const qsizetype page = file.indexOf(text) / 4096;
        file.replace(page * 4096, 4096, QByteArray(4096, '\0'));
        return file;
    };
}

TEST(SqliteStorageTest, ADamagedFileIsCopiedAsideAndWhatStillReadsIsKept) {
    struct Case {
        const char* name;
        std::function<QByteArray(QByteArray)> damage;
        bool settingsKept;
        bool playersKept;
    };
    // No row keeps the players, since one lost page of their text costs the whole item. The
    // settings item is short and survives a zeroed players page. The cut rounds down to a page
    // border (byte 10000 becomes 8192), so what remains is whole pages.
    const Case cases[] = {
        {"not a database at all", [](QByteArray) { return QByteArray(9000, '\x5a'); }, false,
         false},
        {"a middle overflow page of the players zeroed", zeroPageHolding("Player-30-MARK"), true,
         false},
        {"the last overflow page of the players zeroed", zeroPageHolding("Player-199-MARK"), true,
         false},
        // SQLite reads nothing from a file shorter than its header says.
        {"cut short in the middle of the players",
         [](QByteArray file) { return file.left(file.indexOf("Player-120-MARK") / 4096 * 4096); },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + "/ui-state.sqlite";
        writeClubFile(path);
        const QByteArray damaged = c.damage(contents(path));
        overwrite(path, damaged);

        {
            // Opening alone does the rescue: damage() is set before any other call. The braces
            // close this storage so that the reopening below starts from the file.
            SqliteStorage storage(path, kKeys);
            ASSERT_TRUE(storage.damage().has_value()) << storage.fault().detail.toStdString();
            EXPECT_EQ(contents(storage.damage()->keptAs), damaged) << "copied before any write";
            EXPECT_TRUE(QFileInfo(storage.damage()->keptAs)
                            .fileName()
                            .startsWith("ui-state.sqlite.damaged-"));
            // Damage tells what was lost, a fault what is wrong now; after the rescue only the
            // first is left.
            EXPECT_TRUE(storage.isWritable());
            EXPECT_FALSE(storage.fault().isFault());

            // A lost item reads as ok with no value, the same as one never stored, so the loss
            // itself is told by unreadableKeys.
            const auto settings = storage.read("poker-settings");
            const auto players = storage.read("poker-players");
            EXPECT_TRUE(settings.ok && players.ok) << "the fresh file reads";
            EXPECT_EQ(settings.value.has_value(), c.settingsKept);
            EXPECT_EQ(players.value.has_value(), c.playersKept);
            const auto& lost = storage.damage()->unreadableKeys;
            EXPECT_EQ(std::count(lost.begin(), lost.end(), "poker-players"), c.playersKept ? 0 : 1);
            EXPECT_EQ(std::count(lost.begin(), lost.end(), "poker-settings"),
                      c.settingsKept ? 0 : 1);
            ASSERT_TRUE(storage.write("poker-timer", R"({"state":{},"version":0})"));
        }
        // What is written afterwards lasts, and the fresh file is not reported damaged again.
        SqliteStorage reopened(path, kKeys);
        EXPECT_FALSE(reopened.damage().has_value());
        EXPECT_TRUE(reopened.read("poker-timer").value.has_value());
        EXPECT_EQ(reopened.read("poker-settings").value.has_value(), c.settingsKept);
    }
}

TEST(SqliteStorageTest, AFolderInPlaceOfTheFileIsAFaultNotACrash) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/ui-state.sqlite";
    // A directory under the file's own name cannot be opened as a database.
    ASSERT_TRUE(QDir().mkpath(path));
    SqliteStorage storage(path, kKeys);
    EXPECT_FALSE(storage.isAvailable());
    EXPECT_EQ(storage.fault().kind, StorageFault::Kind::Unreachable);
    EXPECT_TRUE(storage.fault().detail.contains(path));
    EXPECT_FALSE(storage.write("poker-settings", kSettingsItem));
    // The folder is still in the way, so trying again fails as well.
    EXPECT_FALSE(storage.recover());
}

TEST(SqliteStorageTest, AReadOnlyVolumeStillRestoresEverythingAndWritesNothing) {
    ScratchVolume volume(4096);
    if (!volume.usable()) {
        GTEST_SKIP() << "mounting a scratch volume needs root";
    }
    const QString path = volume.path() + "/ui-state.sqlite";
    writeClubFile(path);
    // Taken while the volume is still writable, to compare with after the refused write and
    // recovery.
    const QByteArray before = contents(path);
    ASSERT_TRUE(volume.setReadOnly(true));

    SqliteStorage storage(path, kKeys);
    EXPECT_TRUE(storage.isAvailable());
    EXPECT_FALSE(storage.isWritable());
    EXPECT_EQ(storage.fault().kind, StorageFault::Kind::ReadOnly);
    EXPECT_EQ(storage.read("poker-settings").value, kSettingsItem);
    EXPECT_EQ(storage.read("poker-players").value, bigPlayersItem());
    EXPECT_FALSE(storage.write("poker-settings", "{}"));
    EXPECT_FALSE(storage.recover());
    EXPECT_EQ(contents(path), before);
    // The database is alone in the folder: no log file or copy was left beside it.
    EXPECT_EQ(QDir(volume.path()).entryList(QDir::Files), QStringList{"ui-state.sqlite"});

    // Writable again: the storage recovers and writes.
    ASSERT_TRUE(volume.setReadOnly(false));
    // The same storage object carries on without being reopened, and the write refused above now
    // succeeds.
    EXPECT_TRUE(storage.recover());
    EXPECT_TRUE(storage.write("poker-settings", "{}"));
}

TEST(SqliteStorageTest, TheWriteAheadLogStaysSmall) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/ui-state.sqlite";
    SqliteStorage storage(path);
    const std::string item = bigPlayersItem();
    qint64 largest = 0;
    for (int i = 0; i < 300; ++i) {
        // i % 7 adds 0 to 6 trailing spaces, so no two writes in a row carry the same text. The
        // log is measured after each write because a peak in between would not show at the end.
        ASSERT_TRUE(storage.write("poker-players", item + std::string(i % 7, ' ')));
        largest = std::max(largest, QFileInfo(path + "-wal").size());
    }
    // 300 items of about 8 KB are some 2.4 MB, so a log that was never cut back would pass this
    // limit.
    EXPECT_LT(largest, 1024 * 1024) << "the log is checkpointed and cut back";
}

}  // namespace
}  // namespace tablemark::test
