/*
 * Drives a CommandRegistry that hands its storage commands to a StorageWorker with its own thread,
 * and checks the tables that name, check and route the commands. A call passes the argument check
 * first; a storage command then runs on the worker and its reply comes back to the caller's thread
 * once that thread lets events through. The fixture therefore calls and then waits, while the
 * table tests compare static data and need neither a worker nor a folder. The last test reads the
 * program's own sources, so it depends on the source folder being present when the tests run.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <QDirIterator>

#include "bridge/projectormode.h"
#include "bridge/recordfiles.h"
#include "host/commandregistry.h"
#include "host/storagecommands.h"
#include "host/storageworker.h"
#include "support/waitfor.h"

namespace tablemark {
namespace {

using test::waitFor;

class CommandRegistryTest : public ::testing::Test {
protected:
    // The data folder is the temporary folder itself. The null arguments leave out the desktop
    // opener and, in the registry, the window side, so commands that need them can only fail here.
    CommandRegistryTest()
        : worker(std::make_shared<StorageCommands>(temp.path(), nullptr)),
          registry(worker, nullptr) {}

    // Calls a command and waits for its reply.
    CallResult callAndWait(const QString& command, const Json& args) {
        // Stays empty until the callback runs, so the check right after the call catches an answer
        // given synchronously, for refused calls too. On a timeout the wait itself fails the test;
        // the "no reply" result only gives the caller something to return.
        std::optional<CallResult> reply;
        registry.call(command, args, [&](const CallResult& r) { reply = r; });
        EXPECT_FALSE(reply.has_value()) << "a reply never arrives inside the call";
        EXPECT_TRUE(waitFor([&] { return reply.has_value(); }));
        return reply.value_or(CallResult::failure("no reply"));
    }

    // Declared first because the worker's commands are built from its path. Members are destroyed
    // in reverse order, so the folder also outlasts the worker, which still finishes queued saves
    // while it is being destroyed.
    QTemporaryDir temp;
    StorageWorker worker;
    CommandRegistry registry;
};

TEST_F(CommandRegistryTest, RefusesBadCallsBeforeAnythingRuns) {
    struct Case {
        const char* command;
        Json args;
        const char* errorPart;
    };
    // A null value counts as a missing key, while a value of the wrong type gets its own message.
    // The mode of open_projector is optional, yet a mode of 3 is still refused: optional keys are
    // type-checked when present.
    const Case cases[] = {
        {"delete_everything", Json::object(), "Command delete_everything not found"},
        {"save_game_history", Json::object(), "missing required key data"},
        {"save_game_history", Json{{"data", nullptr}}, "missing required key data"},
        {"save_game_history", Json{{"data", 42}}, "expected a text"},
        {"save_template", Json{{"data", "{}"}}, "missing required key name"},
        {"save_template", Json{{"name", Json::array()}, {"data", "{}"}}, "expected a text"},
        {"open_projector", Json{{"mode", 3}}, "expected a text"},
        {"save_game_history", Json::array({"data"}), "expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const CallResult r = callAndWait(QString::fromLatin1(c.command), c.args);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QString::fromLatin1(c.errorPart))) << r.error.toStdString();
    }
    // A save that had slipped past the check would have left one of these behind.
    EXPECT_FALSE(QFile::exists(temp.path() + "/game-history.json"));
    EXPECT_FALSE(QFile::exists(temp.path() + "/templates"));
}

TEST_F(CommandRegistryTest, EveryCommandOfTheRegistryIsKnown) {
    const char* names[] = {"save_template",
                           "load_template",
                           "list_templates",
                           "save_player_database",
                           "load_player_database",
                           "save_game_history",
                           "load_game_history",
                           "save_staff_database",
                           "load_staff_database",
                           "set_aside_record",
                           "save_pending_finish",
                           "load_pending_finish",
                           "clear_pending_finish",
                           "save_projector_background",
                           "load_projector_background",
                           "clear_projector_background",
                           "save_custom_sound",
                           "load_custom_sound",
                           "make_backup",
                           "list_backups",
                           "restore_backup",
                           "complete_restore",
                           "open_data_folder",
                           "open_external",
                           "open_projector",
                           "set_projector_mode",
                           "close_projector"};
    // The names in the list are all different, so an equal count together with the loop below
    // means the table holds no command that the list lacks, and no duplicates.
    EXPECT_EQ(commands::table().size(), std::size(names));
    for (const char* name : names) {
        // One argument object serves every command. This works only while a key that a command
        // does not use is no reason to refuse the call.
        const auto refusal = CommandRegistry::check(
            QString::fromLatin1(name),
            Json{{"name", "n"}, {"data", "d"}, {"url", "u"}, {"mode", "pip"}});
        EXPECT_FALSE(refusal.has_value()) << name;
    }
    EXPECT_FALSE(CommandRegistry::check("open_projector", Json::object()).has_value())
        << "mode is optional";
    // A command without required keys accepts null in place of an object.
    EXPECT_FALSE(CommandRegistry::check("load_game_history", nullptr).has_value());
}

TEST_F(CommandRegistryTest, SavesRunInArrivalOrderAndReplyOnTheCallersThread) {
    std::vector<int> replies;
    bool onCallerThread = true;
    QThread* const caller = QThread::currentThread();
    for (int i = 0; i < 20; ++i) {
        // The index is captured by value because the callback runs after the loop has moved on;
        // the rest is captured by reference and lives until the wait below is over.
        registry.call("save_game_history", Json{{"data", std::to_string(i)}},
                      [&, i](const CallResult& r) {
                          EXPECT_TRUE(r.ok);
                          // Accumulated with "and", so a single reply on another thread keeps the
                          // flag false to the end.
                          onCallerThread = onCallerThread && QThread::currentThread() == caller;
                          replies.push_back(i);
                      });
    }
    ASSERT_TRUE(waitFor([&] { return replies.size() == 20; }));
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(replies, expected);
    EXPECT_TRUE(onCallerThread);
    // The load is queued behind the saves, so it must see the text of the last one: i runs from 0
    // to 19.
    EXPECT_EQ(callAndWait("load_game_history", Json::object()).value, "19");
}

TEST_F(CommandRegistryTest, WorkSubmittedBeforeShutdownIsFinished) {
    const QString dir = temp.path() + "/late";
    {
        // The scope exists for its end: the destructor has to finish the queued save before it
        // returns, because the file is read straight afterwards without a wait. The empty callback
        // asks for no reply; the file is the evidence.
        StorageWorker shortLived(std::make_shared<StorageCommands>(dir, nullptr));
        shortLived.submit(Command::SaveStaffDatabase, Json{{"data", "last words"}}, {});
    }
    QFile f(dir + "/staff-database.json");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "last words");
}

TEST_F(CommandRegistryTest, WindowCommandsWithoutAWindowManagerFailCleanly) {
    const CallResult r = callAndWait("close_projector", Json::object());
    EXPECT_FALSE(r.ok);
}

// Each command on the wire has exactly one handler, registered by its concern for the thread the
// wire table says it runs on; the records' commands come from the record files table.
TEST(CommandTableTest, EveryCommandHasOneHandlerWhereItRuns) {
    for (const commands::Signature& sig : commands::table()) {
        int storage = 0;
        // Rows are counted rather than searched for, so a command registered twice gives 2 and
        // fails just as a missing one gives 0. A storage command must give 1 and 0, a window
        // command 0 and 1.
        for (const StorageCommandRow& row : StorageCommands::rows()) {
            storage += row.command == sig.command ? 1 : 0;
        }
        int window = 0;
        for (const desktopcommands::WindowCommandRow& row : desktopcommands::windowRows()) {
            window += row.command == sig.command ? 1 : 0;
        }
        const bool onStorage = sig.runner == commands::Runner::Storage;
        EXPECT_EQ(storage, onStorage ? 1 : 0) << sig.name;
        EXPECT_EQ(window, onStorage ? 0 : 1) << sig.name;
    }
    for (const RecordFile& record : recordFiles()) {
        // Compares addresses: the lookup must return the table's own entry. Two records with the
        // same name would fail here, since one of them could not be found.
        EXPECT_EQ(findRecordFile(QLatin1String(record.name)), &record);
        EXPECT_EQ(commands::signature(record.save).required.size(), 1u) << record.name;
    }
}

// The projector's modes cross to the host as text; the older "window" is the small window.
TEST(CommandTableTest, ProjectorModesReadBackFromTheirTexts) {
    using Mode = ProjectorMode::Mode;
    // The match is exact: "Half" with a capital is no mode, and neither is the empty text.
    const std::pair<const char*, std::optional<Mode>> cases[] = {
        {"fullscreen", Mode::Fullscreen}, {"half", Mode::Half},      {"pip", Mode::Pip},
        {"window", Mode::Pip},            {"sideways", std::nullopt}, {"", std::nullopt},
        {"Half", std::nullopt}};
    for (const auto& [text, mode] : cases) {
        EXPECT_EQ(ProjectorMode::fromText(QString::fromLatin1(text)), mode) << text;
    }
    // Goes the other way round: the text written for each mode must read back as that same mode,
    // which the alias "window" must not disturb.
    for (const Mode mode : {Mode::Fullscreen, Mode::Half, Mode::Pip}) {
        EXPECT_EQ(ProjectorMode::fromText(QString::fromLatin1(ProjectorMode::text(mode))), mode);
    }
}

// Command names live in one table: no other source of the program spells one out.
TEST(CommandTableTest, EachCommandNameIsWrittenOnlyInTheTable) {
    QDirIterator it(QStringLiteral(TABLEMARK_SOURCE_DIR "/src"), {"*.cpp", "*.h", "*.qml"},
                    QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith("bridge/commands.cpp")) {
            continue;
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray source = f.readAll();
        ++files;
        for (const commands::Signature& row : commands::table()) {
            // The quotes are part of the search, so a name counts only as a complete string
            // literal. A mention in a comment without quotes, or a longer literal that contains
            // the name, is not reported.
            EXPECT_FALSE(source.contains(QByteArray("\"") + row.name + "\""))
                << row.name << " in " << path.toStdString();
        }
    }
    // With a wrong source path the loop would run zero times and the test would pass without
    // checking anything.
    EXPECT_GT(files, 20) << "the sources were not found";
}

}  // namespace
}  // namespace tablemark
