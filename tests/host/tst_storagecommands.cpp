/*
 * Runs StorageCommands directly, without the registry or a worker thread, and compares the results
 * with the files on disk. Each command takes a JSON object and returns a CallResult holding either
 * a value or an error text, and the tests pin down many of those texts word for word. Files are
 * planted or read behind the commands' back to check formats, limits, names and failures. The
 * harder cases swap in a fake xdg-open, symbolic links, or a child process with a file size limit.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <algorithm>

#include "host/datadirectory.h"
#include "host/desktop/desktopcommands.h"
#include "host/storagecommands.h"

namespace tablemark {
namespace {

// The lookup result is dereferenced without a check, so the name must be one from the command
// table.
Command named(const char* name) {
    return commands::find(QString::fromLatin1(name))->command;
}

class StorageCommandsTest : public ::testing::Test {
protected:
    // The data folder is a subfolder that nobody has made yet, so tests can see the commands
    // create it. The opener records the URL instead of opening it and returns an empty text, which
    // means success.
    StorageCommandsTest()
        : dataDir(temp.path() + "/data"), commands(dataDir, [this](const QString& url) {
              opened.push_back(url);
              return QString();
          }) {}

    // Arguments skip the registry's check here, so a test may pass keys that a command does not
    // use.
    CallResult run(const char* command, Json args = Json::object()) {
        return commands.run(named(command), args);
    }
    QString file(const QString& name) { return dataDir + "/" + name; }
    // The marker keeps a missing file apart from an empty one in a failed comparison.
    QByteArray contents(const QString& name) {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Makes the parent folder first, so a file can be planted in templates before a command has
    // created that folder. A failed assertion leaves only this helper; the test itself goes on.
    void put(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file(name)).path());
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir temp;
    QString dataDir;
    // Declared before the commands, whose opener writes to it through the fixture.
    std::vector<QString> opened;
    StorageCommands commands;
};

TEST_F(StorageCommandsTest, MissingRecordsReadAsEmptyDocumentsAndCreateTheDataDirectory) {
    const std::pair<const char*, const char*> cases[] = {
        {"load_game_history", R"({"sessions":[]})"},
        {"load_staff_database", R"({"staff":[],"shifts":[]})"},
        {"load_player_database", R"({"dbPlayers":[],"gameHistory":{}})"},
    };
    for (const auto& [command, document] : cases) {
        const CallResult r = run(command);
        ASSERT_TRUE(r.ok) << command << r.error.toStdString();
        EXPECT_EQ(r.value, document);
    }
    // Reading alone was enough to create the folder.
    EXPECT_TRUE(QDir(dataDir).exists());

    // A missing picture has no empty document to stand for it: the command succeeds with null.
    const CallResult none = run("load_projector_background");
    ASSERT_TRUE(none.ok);
    EXPECT_TRUE(none.value.is_null());
}

// A full disk says so in the operator's words, and a bare "Unknown error" gives way to the
// system's reason.
TEST(WriteFailureTest, AFullDiskIsNamed) {
    EXPECT_EQ(writeFailure("Unknown error", ENOSPC), "no space left on the disk");
    EXPECT_EQ(writeFailure("No space left on device", ENOSPC), "no space left on the disk");
    EXPECT_EQ(writeFailure("Unknown error", EROFS), QString::fromLocal8Bit(std::strerror(EROFS)));
    // A message that already says something is kept, and so is "Unknown error" when the error
    // number is 0, as there is no system reason to put in its place.
    EXPECT_EQ(writeFailure("Permission denied", EACCES), "Permission denied");
    EXPECT_EQ(writeFailure("Unknown error", 0), "Unknown error");
}

TEST_F(StorageCommandsTest, RecordsRoundTripExactly) {
    // The name is Cyrillic, so the comparison with the raw file also checks that the text is
    // stored as UTF-8, unchanged.
    const std::string doc = R"({"sessions":[{"id":"s1","name":"Пятница"}]})";
    ASSERT_TRUE(run("save_game_history", {{"data", doc}}).ok);
    EXPECT_EQ(contents("game-history.json").toStdString(), doc);
    EXPECT_EQ(run("load_game_history").value, doc);

    // A later save replaces the whole file.
    ASSERT_TRUE(run("save_game_history", {{"data", "{}"}}).ok);
    // The second document is much shorter than the first, so any leftover of the old text would
    // show.
    EXPECT_EQ(run("load_game_history").value, "{}");
}

TEST_F(StorageCommandsTest, SizeLimitsAreCheckedBeforeAnythingElse) {
    struct Case {
        const char* command;
        qint64 limit;
        const char* error;
    };
    // The limits count bytes and are inclusive: a template of 1'048'576 bytes is saved and one of
    // 1'048'577 is refused.
    const Case cases[] = {
        {"save_template", 1'048'576, "Template data too large"},
        {"save_game_history", 10'485'760, "History data too large"},
        {"save_staff_database", 10'485'760, "Staff data too large"},
        {"save_player_database", 10'485'760, "Database data too large"},
        {"save_projector_background", 10'485'760, "Картинка слишком большая (макс 10 МБ)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::string data = "data:image/png;base64,";
        // Pads the text to exactly the limit. The image prefix at the front is needed by
        // save_projector_background, which would otherwise refuse the data for its form; the other
        // commands do not mind it.
        data.resize(static_cast<std::size_t>(c.limit), 'A');
        // An invalid template name would fail too: the size is checked first.
        const CallResult atLimit = run(c.command, {{"name", "limit"}, {"data", data}});
        EXPECT_TRUE(atLimit.ok) << atLimit.error.toStdString();
        data.push_back('A');
        // The name ".." is invalid as well, so getting the size message shows which check came
        // first.
        const CallResult over = run(c.command, {{"name", ".."}, {"data", data}});
        EXPECT_FALSE(over.ok);
        EXPECT_EQ(over.error, QString::fromUtf8(c.error));
    }
}

// Every name is a file of its own in the templates folder: a "/" is written as "∕", so names
// that differ only before a slash never share a file and none leaves the folder.
TEST_F(StorageCommandsTest, TemplateNamesNeverLeaveTheTemplatesDirectory) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: refused
    };
    // Only the slash is replaced, and ".json" is then appended to the whole name. Thus "a/b/."
    // becomes "a∕b∕." and ends as "a∕b∕..json". Refused are the empty name and the bare "." and
    // "..", while dots elsewhere in a name are kept.
    const Case cases[] = {
        {"x", "x.json"},
        {"../x", "..∕x.json"},
        {"a/x", "a∕x.json"},
        {"../../../etc/passwd", "..∕..∕..∕etc∕passwd.json"},
        {"/abs/olute", "∕abs∕olute.json"},
        {"a/b/.", "a∕b∕..json"},
        {"a/..", "a∕...json"},
        {"///", "∕∕∕.json"},
        {"Турнир выходного дня", "Турнир выходного дня.json"},
        {"with.dots", "with.dots.json"},
        {"", nullptr},
        {".", nullptr},
        {"..", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CallResult r = run("save_template", {{"name", c.name}, {"data", "{}"}});
        if (!c.file) {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.error, "Invalid template name");
            continue;
        }
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_TRUE(QFile::exists(file("templates/" + QString::fromUtf8(c.file))));
        // Loading by the original name must arrive at the same file, so both commands have to
        // convert names alike.
        EXPECT_EQ(run("load_template", {{"name", c.name}}).value, "{}");
    }
    // This is where "../x" would land if its slash were taken as a path separator.
    EXPECT_FALSE(QFile::exists(dataDir + "/x.json"));
    EXPECT_FALSE(QFile::exists(temp.path() + "/x.json"));
    // Of the thirteen names three are refused, so ten files mean that no two names share one. The
    // hidden filter is needed because names such as "../x" give files that start with a dot, which
    // a plain listing leaves out.
    EXPECT_EQ(QDir(file("templates")).entryList(QDir::Files | QDir::Hidden).size(), 10)
        << "ten names, ten files";
}

TEST_F(StorageCommandsTest, ListTemplatesKeepsOnlyJsonFiles) {
    const CallResult empty = run("list_templates");
    ASSERT_TRUE(empty.ok);
    EXPECT_EQ(empty.value, Json::array());

    // The suffix must be lower case and have a name before it, so "UPPER.JSON" and ".json" are
    // left out. Only the last ".json" is cut off, which turns "a..json" into "a.". The entry's
    // kind is not looked at: the folder "folder.json" is listed too.
    put("templates/Friday.json", "{}");
    put("templates/notes.txt", "x");
    put("templates/UPPER.JSON", "{}");
    put("templates/a..json", "{}");
    put("templates/.json", "{}");
    QDir().mkpath(file("templates/folder.json"));
    const CallResult r = run("list_templates");
    ASSERT_TRUE(r.ok);
    std::vector<std::string> names = r.value.get<std::vector<std::string>>();
    // Sorted here so that the test does not depend on the order of the listing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Friday", "a.", "folder"}));
}

TEST_F(StorageCommandsTest, LoadingAMissingTemplateGivesTheFileSystemError) {
    // Unlike a missing record, which reads as an empty document, a missing template is an error.
    const CallResult r = run("load_template", {{"name", "absent"}});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST_F(StorageCommandsTest, ARecordThatIsNotUtf8IsAnError) {
    // The bytes 0xFF and 0xFE never occur in valid UTF-8.
    put("staff-database.json", QByteArray("{\"staff\":\"\xff\xfe\"}"));
    const CallResult r = run("load_staff_database");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "stream did not contain valid UTF-8");
}

TEST_F(StorageCommandsTest, ProjectorPictureAcceptsOnlyImageDataUrls) {
    // The start of the text must match "data:image/" in lower case: "data:image" fails for want of
    // the slash.
    const std::pair<const char*, bool> cases[] = {
        {"data:image/png;base64,iVBORw0KGgo=", true},
        {"data:image/jpeg;base64,/9j/4AAQ", true},
        {"DATA:IMAGE/PNG;base64,iVBORw0KGgo=", false},
        {"data:text/plain;base64,aGVsbG8=", false},
        {"data:image", false},
        {"", false},
    };
    for (const auto& [data, accepted] : cases) {
        SCOPED_TRACE(data);
        const CallResult r = run("save_projector_background", {{"data", data}});
        EXPECT_EQ(r.ok, accepted);
        if (!accepted) {
            EXPECT_EQ(r.error, "Ожидается data URL изображения");
        }
    }
    // The JPEG was the last picture accepted; the four refused saves after it must have left it in
    // place.
    EXPECT_EQ(run("load_projector_background").value, "data:image/jpeg;base64,/9j/4AAQ");

    ASSERT_TRUE(run("clear_projector_background").ok);
    EXPECT_TRUE(run("load_projector_background").value.is_null());
    EXPECT_TRUE(run("clear_projector_background").ok) << "clearing nothing succeeds";
}

TEST_F(StorageCommandsTest, TheCustomSoundIsKeptAcrossRuns) {
    EXPECT_TRUE(run("load_custom_sound").value.is_null()) << "none kept yet";
    EXPECT_EQ(run("save_custom_sound", {{"data", "audio"}}).error, "Expected a data URL");
    // The text is a little over 23 MiB, beyond what the command takes; the exact limit is not
    // tested here.
    const std::string big = "data:audio/wav;base64," + std::string(23 * 1024 * 1024, 'A');
    EXPECT_EQ(run("save_custom_sound", {{"data", big}}).error, "Sound data too large");
    ASSERT_TRUE(run("save_custom_sound", {{"data", "data:audio/ogg;base64,T2dnUw=="}}).ok);
    ASSERT_TRUE(run("save_custom_sound", {{"data", "data:audio/wav;base64,UklGRg=="}}).ok);
    // Both sounds go to the same place whatever their media type, so the second replaces the
    // first.
    EXPECT_EQ(run("load_custom_sound").value, "data:audio/wav;base64,UklGRg==");
}

TEST_F(StorageCommandsTest, OpenExternalOnlyOpensWebLinks) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/rules", true},
        {"http://example.org", true},
        {"HTTPS://example.org", false},
        {"file:///etc/passwd", false},
        {"example.org", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& [url, accepted] : cases) {
        const CallResult r = run("open_external", {{"url", url}});
        EXPECT_EQ(r.ok, accepted) << url;
        if (!accepted) {
            EXPECT_EQ(r.error, "invalid url");
        }
    }
    // Refused URLs never reached the opener, and accepted ones reached it unchanged and in order.
    EXPECT_EQ(opened, (std::vector<QString>{"https://example.org/rules", "http://example.org"}));
}

// The data folder goes to the desktop's opener as a file URL; backups are listed with it.
TEST_F(StorageCommandsTest, TheDataFolderOpensAndItsBackupsAreListed) {
    ASSERT_TRUE(run("open_data_folder").ok);
    EXPECT_EQ(opened, std::vector<QString>{QUrl::fromLocalFile(dataDir).toString()});
    // Without a data folder and an opener the command must report a failure instead of calling the
    // empty function.
    EXPECT_FALSE(StorageCommands({}, {}).run(Command::OpenDataFolder, Json::object()).ok);

    put("game-history.json", R"({"sessions":[{"id":"a"}]})");
    const CallResult made = run("make_backup");
    ASSERT_TRUE(made.ok) << made.error.toStdString();
    EXPECT_EQ(made.value["skipped"], false);
    // Nothing has changed since the first backup, so no second one is made and the list below
    // holds one entry.
    EXPECT_EQ(run("make_backup").value["skipped"], true);
    const CallResult listed = run("list_backups");
    EXPECT_EQ(listed.value["folder"], dataDir.toStdString());
    ASSERT_EQ(listed.value["backups"].size(), 1u);
    EXPECT_EQ(listed.value["backups"][0]["name"], made.value["name"]);
    // The count comes from the saved history, which has the single session "a".
    EXPECT_EQ(listed.value["backups"][0]["sessions"], 1);

    // Changes the record after the backup, so that the restore has something to bring back.
    put("game-history.json", R"({"sessions":[]})");
    const CallResult restored = run("restore_backup", {{"name", made.value["name"]}});
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    EXPECT_EQ(contents("game-history.json"), R"({"sessions":[{"id":"a"}]})");
    // Restoring reports a name under keptAs, and it must not be that of the backup just restored.
    EXPECT_NE(restored.value["keptAs"], made.value["name"]);
}

TEST_F(StorageCommandsTest, AnUnusableDataDirectoryIsReportedWithItsPrefix) {
    // A plain file sits where the data folder should be, so creating the folder fails whatever the
    // user's permissions are.
    put("blocker", "a file where a folder should be");
    StorageCommands blocked(file("blocker"), {});
    const std::pair<const char*, const char*> cases[] = {
        {"load_game_history", "failed to create data dir: "},
        {"save_template", "failed to create templates dir: "},
        {"load_projector_background", "mkdir: "},
    };
    // All three commands get the same arguments, since keys they do not use are ignored.
    for (const auto& [command, prefix] : cases) {
        const CallResult r = blocked.run(named(command), {{"name", "x"}, {"data", "{}"}});
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.startsWith(QString::fromLatin1(prefix))) << r.error.toStdString();
    }
    // An empty path means that no data folder is known. This is caught as an error of its own,
    // with a prefix that again depends on the command.
    StorageCommands nowhere(QString(), {});
    EXPECT_TRUE(nowhere.run(Command::LoadGameHistory, Json::object())
                    .error.startsWith("failed to get app data dir: "));
    EXPECT_TRUE(nowhere.run(Command::LoadProjectorBackground, Json::object())
                    .error.startsWith("app_data_dir: "));
}

// Each failure of the projector picture's file names the step that failed.
TEST_F(StorageCommandsTest, ProjectorFileFailuresCarryTheirStep) {
    // A folder where the picture's file belongs: it can be neither written, read nor removed.
    QDir().mkpath(file("projector-bg.dat/inside"));
    const CallResult save =
        run("save_projector_background", {{"data", "data:image/png;base64,AA"}});
    EXPECT_FALSE(save.ok);
    EXPECT_TRUE(save.error.startsWith("save: ")) << save.error.toStdString();
    const CallResult read = run("load_projector_background");
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.error.startsWith("read: ")) << read.error.toStdString();
    const CallResult remove = run("clear_projector_background");
    EXPECT_FALSE(remove.ok);
    EXPECT_TRUE(remove.error.startsWith("remove: ")) << remove.error.toStdString();
}

// An opener that fails is a failure, with the opener's own reason.
TEST_F(StorageCommandsTest, AFailingOpenerIsReported) {
    // An opener reports failure by returning a text; the command puts "open: " in front of it.
    StorageCommands failing(dataDir, [](const QString&) { return QStringLiteral("no handler"); });
    const CallResult r = failing.run(Command::OpenExternal, {{"url", "https://example.org"}});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "open: no handler");
}

// The desktop opener waits for xdg-open's verdict: a failing exit is an error, success is none.
TEST_F(StorageCommandsTest, TheDesktopOpenerReadsTheExitStatus) {
    const QString bin = temp.path() + "/bin";
    QDir().mkpath(bin);
    // Writes a shell script called xdg-open. The second script is shorter than the first, so the
    // old content has to be truncated away.
    const auto fakeOpener = [&](const char* script) {
        QFile f(bin + "/xdg-open");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(script);
        // Closed before it is run: the text must be flushed to disk, and Linux refuses to execute
        // a file that is still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const QByteArray path = qgetenv("PATH");
    // The folder goes to the front of PATH so that the script is found before an installed
    // xdg-open. PATH belongs to the whole process, so it is put back before the results are
    // checked.
    qputenv("PATH", bin.toUtf8() + ":" + path);
    fakeOpener("#!/bin/sh\necho 'no method available for opening' >&2\nexit 3\n");
    const QString failed = desktopcommands::openWithDesktop("https://example.org");
    fakeOpener("#!/bin/sh\nexit 0\n");
    const QString opened = desktopcommands::openWithDesktop("https://example.org");
    qputenv("PATH", path);
    // The message joins the exit status with what the script wrote to stderr, without the line
    // break that echo adds.
    EXPECT_EQ(failed, "xdg-open exited with status 3: no method available for opening");
    EXPECT_EQ(opened, "");
}

// A save that breaks off part-way (the disk fills up, the process dies) leaves the previous
// document whole and reports the failure. The child process may write at most 1 MiB per file, so
// its 4 MiB save fails in the middle of the write.
// A file of the data folder replaced by a link is never read, written or kept through it: the
// record reads as unreadable with the reason, saves are refused, nothing reaches the target;
// setting the record aside renames the link itself, and the next save writes a file of its own.
TEST_F(StorageCommandsTest, LinksInPlaceOfFilesAreRefusedNotFollowed) {
    // The link's target lives in a separate folder, so anything written beside it through the link
    // would show up in the listing below.
    QTemporaryDir outside;
    const QString secret = outside.filePath("passwd");
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("root:x:0:0");
    }
    ASSERT_TRUE(run("load_game_history").ok);  // makes the data folder
    struct Case {
        const char* file;
        const char* load;
        const char* save;
        Json args;
    };
    // The same arguments serve the load and the save of a row; only the template commands need a
    // name.
    const Case cases[] = {
        {"game-history.json", "load_game_history", "save_game_history", {{"data", "{}"}}},
        {"projector-bg.dat", "load_projector_background", "save_projector_background",
         {{"data", "data:image/png;base64,AA=="}}},
        {"custom-sound.dat", "load_custom_sound", "save_custom_sound", {{"data", "data:x"}}},
        {"templates/Turbo.json", "load_template", "save_template",
         {{"name", "Turbo"}, {"data", "{}"}}},
    };
    QDir().mkpath(file("templates"));
    for (const Case& c : cases) {
        ASSERT_TRUE(QFile::link(secret, file(c.file))) << c.file;
        const CallResult loaded = run(c.load, c.args);
        EXPECT_FALSE(loaded.ok) << c.file;
        EXPECT_TRUE(loaded.error.contains("is a link")) << c.file << loaded.error.toStdString();
        const CallResult saved = run(c.save, c.args);
        EXPECT_FALSE(saved.ok) << c.file;
        EXPECT_TRUE(saved.error.contains("is a link")) << c.file << saved.error.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(file("game-history.json.bak"))) << "nothing kept through it";
    // A save that followed the link could have left a temporary or backup file next to the target,
    // even with the target itself intact.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{"passwd"});
    QFile target(secret);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "root:x:0:0");

    const CallResult aside = run("set_aside_record", {{"name", "game-history"}});
    ASSERT_TRUE(aside.ok) << aside.error.toStdString();
    // The command returns the new file name, relative to the data folder. It must still be a link,
    // which shows that the link was renamed and its target not copied.
    EXPECT_TRUE(QFileInfo(file(QString::fromStdString(aside.value.get<std::string>()))).isSymLink());
    ASSERT_TRUE(run("save_game_history", {{"data", R"({"sessions":[]})"}}).ok);
    EXPECT_FALSE(QFileInfo(file("game-history.json")).isSymLink());
    EXPECT_EQ(contents("game-history.json"), R"({"sessions":[]})");
}

TEST_F(StorageCommandsTest, ASaveThatBreaksOffLeavesThePreviousDocumentWhole) {
    // The sizes lie on either side of the child's 1 MiB limit: 512 KiB is saved normally by the
    // parent, 4 MiB cannot be written in full.
    const std::string before(512 * 1024, 'a');
    const std::string after(4 * 1024 * 1024, 'b');
    ASSERT_TRUE(run("save_game_history", {{"data", before}}).ok);
    ASSERT_TRUE(run("save_template", {{"name", "Friday"}, {"data", before}}).ok);

    // The limit holds for a whole process and cannot be raised again without privileges, so it is
    // set in a child and the tests that follow are unaffected.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default this signal ends a process that exceeds the file size limit. Ignored, it lets
        // the write return an error, which is the path under test.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024 * 1024, 1024 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool historyFailed = !commands.run(Command::SaveGameHistory, {{"data", after}}).ok;
        const bool templateFailed =
            !commands.run(Command::SaveTemplate, {{"name", "Friday"}, {"data", after}}).ok;
        // Ends the child at once, without destructors or exit handlers, so the temporary folder
        // stays for the parent to look at and output buffers copied by the fork are not printed
        // twice. The exit code carries the result, 0 when both saves failed.
        _exit(historyFailed && templateFailed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The exit status has a meaning only if the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a failed write is reported as a failure";
    EXPECT_EQ(contents("game-history.json"), QByteArray::fromStdString(before));
    EXPECT_EQ(contents("templates/Friday.json"), QByteArray::fromStdString(before));
}

}  // namespace
}  // namespace tablemark
