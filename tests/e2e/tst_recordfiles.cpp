#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/appcontext.h"
#include "engine/notices.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "host/hostuserfiles.h"
#include "records/database/playerdatabasestore.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "support/scratchvolume.h"
#include "support/waitfor.h"
#include "ui/history/sessiondetail.h"
#include "ui/text/stringlookup.h"

namespace tablemark::test {
namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The whole program on a club folder whose player database cannot be read: the operator is told
// which file, nothing overwrites it, and starting afresh from the notice sets it aside.
TEST(RecordFilesTest, AnUnreadableDatabaseIsKeptAndTheOperatorChoosesToStartAfresh) {
    QTemporaryDir temp;
    const QString file = temp.path() + "/player-database.json";
    const QByteArray corrupt = "{\"dbPlayers\":[{\"id\":\"a\",\"name\":\"Anna\"},";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(corrupt);
    }
    AppContext app(temp.path());
    app.language().setLang("en");
    ASSERT_TRUE(waitFor([&] { return app.notices().showing(); }));
    EXPECT_TRUE(app.notices().text().contains("player-database.json"))
        << app.notices().text().toStdString();
    EXPECT_TRUE(app.notices().lasting());
    EXPECT_EQ(app.notices().actionText(), "Start afresh");
    EXPECT_TRUE(waitFor([&] { return app.staff().isReady(); })) << "the other records load";

    // An edit is refused with the same offer, and the file stays as it was.
    app.notices().dismiss();
    EXPECT_FALSE(app.database().addDbPlayer({"Boris", {}, {}, {}}));
    ASSERT_TRUE(app.notices().showing());
    EXPECT_TRUE(app.notices().text().startsWith("Not saved")) << app.notices().text().toStdString();
    app.database().flushSaves();
    QCoreApplication::processEvents();
    EXPECT_EQ(bytesOf(file), corrupt);

    app.notices().trigger();
    ASSERT_TRUE(waitFor([&] { return app.database().isReady(); }));
    EXPECT_FALSE(QFile::exists(file));
    const QStringList aside =
        QDir(temp.path()).entryList({"player-database.unreadable-*.json"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(bytesOf(temp.path() + "/" + aside.first()), corrupt);
    ASSERT_TRUE(waitFor([&] { return app.notices().text().contains(aside.first()); }));
    EXPECT_TRUE(app.database().addDbPlayer({"Boris", {}, {}, {}}));
}

// A save the host refuses reaches the operator with the host's words.
TEST(RecordFilesTest, ARefusedSaveIsShownWithTheHostsError) {
    QTemporaryDir temp;
    AppContext app(temp.path());
    app.language().setLang("en");
    ASSERT_TRUE(waitFor([&] { return app.staff().isReady(); }));
    const QString huge(11 * 1024 * 1024, QLatin1Char('x'));
    app.staff().addStaff({"Dana", StaffRole::Dealer, {}, PaymentType::Hourly, 100, huge});
    ASSERT_TRUE(waitFor([&] { return app.notices().showing(); }));
    EXPECT_TRUE(app.notices().text().contains("Staff data too large"))
        << app.notices().text().toStdString();
    EXPECT_FALSE(QFile::exists(temp.path() + "/staff-database.json"));
}

// A finish the host refuses reaches the operator as a lasting notice with the host's words, and
// the players stay on the floor.
TEST(RecordFilesTest, ARefusedFinishIsShownAndTheFloorStays) {
    QTemporaryDir temp;
    {
        // A history already at the host's limit.
        QFile history(temp.path() + "/game-history.json");
        ASSERT_TRUE(history.open(QIODevice::WriteOnly));
        history.write("{\"sessions\":[{\"id\":\"old\",\"notes\":\"" +
                      QByteArray(HistoryStore::kDocumentLimit - 100, 'n') + "\"}]}");
    }
    AppContext app(temp.path());
    app.language().setLang("en");
    ASSERT_TRUE(waitFor([&] {
        return app.history().isReady() && app.database().isReady() && app.staff().isReady();
    }));
    app.players().addPlayer("Anna");
    app.players().eliminatePlayer(app.players().players()[0].id);
    ASSERT_EQ(app.finisher().finish({}), TournamentFinisher::Refusal::None);
    ASSERT_TRUE(waitFor([&] { return !app.finisher().isBusy(); }));
    bool shown = false;
    for (int i = 0; i < 5 && app.notices().showing(); ++i) {
        shown = shown || (app.notices().text().startsWith("The game was not saved") &&
                          app.notices().text().contains("History data too large"));
        app.notices().dismiss();
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(app.players().players().size(), 1u);
}

// A finished game exported into a folder that turns read-only: the operator reads why, and
// nothing, not even part of a file, is left there; once it can be written the workbook is there
// whole.
TEST(RecordFilesTest, AnExportIntoAReadOnlyFolderSaysWhyAndLeavesNothing) {
    ScratchVolume volume(4096);
    if (!volume.usable()) {
        GTEST_SKIP() << "mounting a scratch volume needs root";
    }
    QTemporaryDir temp;
    AppContext app(temp.path());
    app.language().setLang("en");
    ASSERT_TRUE(waitFor([&] { return app.history().isReady(); }));
    SessionInputs in;
    in.config.name = "Friday";
    Player p;
    p.id = "p";
    p.name = "Anna";
    in.players = {p};
    app.history().addSession(buildSessionRecord(in, 1'750'000'000'000, "s1"));

    HostUserFiles files;
    SessionDetail detail(app.history(), app.strings(), files, app.notices());
    detail.setSessionId("s1");
    const QString file = volume.path() + "/friday.xlsx";
    ASSERT_TRUE(volume.setReadOnly(true));
    detail.exportTo(QUrl::fromLocalFile(file));
    ASSERT_TRUE(waitFor([&] { return app.notices().text().startsWith("Could not save"); }))
        << app.notices().text().toStdString();
    EXPECT_TRUE(QDir(volume.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    ASSERT_TRUE(volume.setReadOnly(false));
    app.notices().dismiss();
    detail.exportTo(QUrl::fromLocalFile(file));
    ASSERT_TRUE(waitFor([&] { return app.notices().text().contains("saved"); }))
        << app.notices().text().toStdString();
    EXPECT_TRUE(bytesOf(file).startsWith("PK"));
    EXPECT_EQ(QDir(volume.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"friday.xlsx"});
}

}  // namespace
}  // namespace tablemark::test
