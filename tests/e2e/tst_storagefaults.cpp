/*
 * Runs the application against data folders that cannot be made, cannot be written or hold a
 * damaged page, and checks what is restored, what the banner or notice says and whether saving
 * works afterwards. One AppContext stands for one run of the program. An earlier context writes
 * the evening and goes out of scope, the folder is then spoilt from outside, and a new context on
 * the same path shows what a restart finds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/appcontext.h"
#include "engine/notices.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/settingsstore.h"
#include "support/foldersnapshot.h"
#include "support/scratchvolume.h"
#include "support/waitfor.h"
#include "ui/frame/savingmodel.h"

namespace tablemark::test {
namespace {

// A club evening so far: English, blue, and `players` registered.
void playAnEvening(const QString& dataDir, int players) {
    // The context ends with this function, so callers that open the folder again start from what
    // reached the disk, not from memory.
    AppContext app(dataDir);
    app.language().setLang("en");
    app.settings().setAccentColor(Accent::Blue);
    for (int i = 0; i < players; ++i) {
        app.players().addPlayer(QStringLiteral("Player-%1-MARK").arg(i));
    }
}

TEST(StorageFaultsTest, AnUnusableDataFolderStartsInMemoryAndTheBannerSaysWhy) {
    QTemporaryDir temp;
    const QString dataDir = unmakeableFolder(temp.path());

    AppContext app(dataDir);
    app.language().setLang("en");
    app.players().addPlayer("Alice");
    EXPECT_EQ(app.players().players().size(), 1u) << "the game runs in memory";
    EXPECT_TRUE(app.saving().failing());
    EXPECT_EQ(
        app.saving().problem().toStdString(),
        ("Changes are not being saved: the data folder cannot be made or found (" + dataDir + ")")
            .toStdString());
    EXPECT_TRUE(app.saving().advice().contains("TABLEMARK_DATA_DIR"));
}

TEST(StorageFaultsTest, AReadOnlyDataFolderRestoresEverythingAndSavingResumesWhenWritable) {
    ScratchVolume volume(8192);
    if (!volume.usable()) {
        GTEST_SKIP() << "mounting a scratch volume needs root";
    }
    const QString dataDir = volume.path() + "/club";
    playAnEvening(dataDir, 3);
    ASSERT_TRUE(volume.setReadOnly(true));
    // Taken once the volume is read-only, so the comparison below covers the start of the
    // application as well as the later change.
    const auto before = snapshot(dataDir);
    {
        // The inner scope closes this run before the next one opens the folder. Four players found
        // there, three from the evening and Dora, must have come from the file.
        AppContext app(dataDir);
        EXPECT_EQ(app.players().players().size(), 3u);
        EXPECT_EQ(app.settings().state().accentColor, Accent::Blue);
        EXPECT_TRUE(app.saving().failing());
        EXPECT_TRUE(app.saving().problem().startsWith(
            "Changes are not being saved: the data folder or its file cannot be written"))
            << app.saving().problem().toStdString();
        EXPECT_TRUE(app.saving().advice().contains(dataDir));

        app.players().addPlayer("Dora");
        QTest::qWait(700);  // a retry while the volume stays read-only
        EXPECT_TRUE(app.saving().failing());
        EXPECT_EQ(snapshot(dataDir), before) << "nothing is written";

        ASSERT_TRUE(volume.setReadOnly(false));
        // Nothing is changed after the volume becomes writable, so the pending change has to be
        // saved by a retry of the application's own.
        EXPECT_TRUE(waitFor([&] { return !app.saving().failing(); }));
        EXPECT_TRUE(app.saving().problem().isEmpty());
    }
    AppContext after(dataDir);
    EXPECT_EQ(after.players().players().size(), 4u) << "the change made meanwhile was kept";
}

TEST(StorageFaultsTest, ADamagedFileIsReportedWithWhatWasLostAndWhereItsCopyIs) {
    QTemporaryDir temp;
    const QString dataDir = temp.path() + "/club";
    playAnEvening(dataDir, 200);
    const QString path = dataDir + "/ui-state.sqlite";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    // Integer division turns the byte offset into a page number: offset 20000 gives page 4, which
    // starts at 16384. A missing name gives -1 / 4096, which is 0, so the assertion below catches
    // that too. Page 0 must be spared because it holds SQLite's header and schema.
    const qsizetype page = bytes.indexOf("Player-150-MARK") / 4096;
    ASSERT_GT(page, 0);
    file.seek(page * 4096);
    file.write(QByteArray(4096, '\0'));
    file.close();

    AppContext app(dataDir);
    EXPECT_TRUE(app.players().players().empty());
    EXPECT_EQ(app.settings().state().accentColor, Accent::Blue) << "what reads is restored";
    EXPECT_FALSE(app.saving().failing()) << "the fresh file takes changes";
    ASSERT_TRUE(app.notices().showing());
    const QString notice = app.notices().text();
    EXPECT_TRUE(notice.startsWith("The saved data was damaged. Could not be read: the players"))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(path + ".damaged-")) << notice.toStdString();
    EXPECT_TRUE(app.notices().lasting());
}

}  // namespace
}  // namespace tablemark::test
