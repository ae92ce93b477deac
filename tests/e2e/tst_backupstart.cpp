/*
 * Runs the whole program context over temporary folders to check when the records are copied and
 * how a copy comes back. Closing one context and opening another on the same folder plays a
 * restart, so what one start leaves on disk is what the next one may copy. Copies are listed
 * through the bridge and restored through the settings panel, then judged by the stores' contents,
 * the counts in the list and the notice shown. Each test waits for the history, database and staff
 * records to be read before it edits them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/appcontext.h"
#include "bridge/commands.h"
#include "engine/notices.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/structure/tournamentstore.h"
#include "host/hostbridge.h"
#include "records/database/playerdatabasestore.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "support/waitfor.h"
#include "ui/settings/datapanel.h"
#include "ui/settings/settingsrows.h"

namespace tablemark::test {
namespace {

// The backups the host lists, once everything asked of it before has run.
Json listBackups(AppContext& app) {
    Json answer;
    bool answered = false;
    // The answer comes through a callback that writes to the two locals above, so the function
    // must not go on before it has run.
    app.bridge().call(commands::name(Command::ListBackups), Json::object(),
                      [&](const CallResult& r) {
                          answer = r.value;
                          answered = true;
                      });
    EXPECT_TRUE(waitFor([&] { return answered; }));
    return answer.value("backups", Json::array());
}

bool recordsReady(AppContext& app) {
    return app.history().isReady() && app.database().isReady() && app.staff().isReady();
}

// The program over one data folder, started several times as a club would.
TEST(BackupStartTest, AStartCopiesChangedRecordsAndARestoreBringsThemBack) {
    // Each block ends its context before the next one opens the folder, which makes every stage a
    // separate start.
    QTemporaryDir temp;
    {
        AppContext first(temp.path());
        ASSERT_TRUE(waitFor([&] { return recordsReady(first); }));
        EXPECT_TRUE(listBackups(first).empty()) << "a new folder has nothing to copy";
        ASSERT_TRUE(first.database().addDbPlayer({"Anna", {}, {}, {}}));
        first.tournament().saveCustomTemplate("Friday Turbo");
    }
    std::string evening;
    {
        AppContext second(temp.path());
        ASSERT_TRUE(waitFor([&] { return recordsReady(second); }));
        const Json copies = listBackups(second);
        // Anna and the template were saved during the first run, but the copy appears only now: it
        // is made at a start, from what the run before left.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0]["players"], 1);
        EXPECT_EQ(copies[0]["templates"], 1);
        // The name is what restore() takes to pick a copy, so it is kept beyond this block.
        evening = copies[0]["name"];
    }
    {
        // Nothing was edited in the second run, so this start adds no copy and the count stays at
        // one.
        AppContext unchanged(temp.path());
        ASSERT_TRUE(waitFor([&] { return recordsReady(unchanged); }));
        EXPECT_EQ(listBackups(unchanged).size(), 1u);
    }

    AppContext app(temp.path());
    app.language().setLang("en");
    ASSERT_TRUE(waitFor([&] { return recordsReady(app); }));
    ASSERT_TRUE(app.database().addDbPlayer({"Boris", {}, {}, {}}));
    ASSERT_EQ(app.tournament().state().customTemplates.size(), 1u);
    // The live records now differ from the copy both ways: Boris is extra and the template is
    // gone. The restore has to undo an addition as well as a deletion.
    app.tournament().deleteCustomTemplate(app.tournament().state().customTemplates[0].id);
    DataPanel panel({app.history(), app.database(), app.staff(), app.tournament()}, &app.finisher(),
                    app.bridge(), app.notices(), app.strings());
    ASSERT_TRUE(waitFor([&] { return panel.backups().size() == 1; }));
    EXPECT_TRUE(panel.latestText().startsWith("Latest backup: "))
        << panel.latestText().toStdString();
    EXPECT_TRUE(panel.restoreQuestion(QString::fromStdString(evening))
                    .contains(panel.backups()[0].value<BackupEntry>().when));

    // The restore goes on after the call returns, with busy() already true. The wait below also
    // asks for isReady(), because the database store has to read the replaced file again before
    // its players can be compared.
    panel.restore(QString::fromStdString(evening));
    EXPECT_TRUE(panel.busy());
    ASSERT_TRUE(waitFor([&] { return !panel.busy() && app.database().isReady(); }));
    ASSERT_EQ(app.database().dbPlayers().size(), 1u) << "the store reads the restored file";
    EXPECT_EQ(app.database().dbPlayers()[0].name, "Anna");
    ASSERT_TRUE(waitFor([&] { return app.tournament().state().customTemplates.size() == 1; }))
        << "the deleted template is in the library again";
    EXPECT_EQ(app.tournament().state().customTemplates[0].name, "Friday Turbo");
    ASSERT_TRUE(app.notices().showing());
    EXPECT_TRUE(app.notices().text().startsWith("The data was restored from the copy of"))
        << app.notices().text().toStdString();
    // Boris is kept in the copy made of the replaced files.
    ASSERT_TRUE(waitFor([&] { return panel.backups().size() == 2; }));
    const Json copies = listBackups(app);
    // The newest copy comes first. It counts Anna and Boris, while the evening's copy behind it
    // counts Anna alone.
    EXPECT_EQ(copies[0]["players"], 2);
    EXPECT_TRUE(app.notices().text().contains(QString::fromStdString(copies[0]["name"])));
}

// The records as they were before a finish are a copy of their own.
TEST(BackupStartTest, AFinishIsPrecededByACopyOfTheRecords) {
    QTemporaryDir temp;
    AppContext app(temp.path());
    ASSERT_TRUE(waitFor([&] { return recordsReady(app); }));
    ASSERT_TRUE(app.database().addDbPlayer({"Anna", {}, {}, {}}));
    // Boris plays without a database record, so the copy's player count below stays at one, for
    // Anna.
    app.players().addPlayer("Boris");
    app.players().eliminatePlayer(app.players().players()[0].id);
    // The only player is already out, so no places need to be given.
    ASSERT_EQ(app.finisher().finish({}), TournamentFinisher::Refusal::None);
    // The session is in the history by the time the copies are listed. A copy with 0 sessions can
    // then only hold the state from before the finish wrote it.
    ASSERT_TRUE(
        waitFor([&] { return !app.finisher().isBusy() && app.history().sessions().size() == 1; }));
    const Json copies = listBackups(app);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]["players"], 1);
    EXPECT_EQ(copies[0]["sessions"], 0) << "the copy holds the records before the game";
}

// The folder has no backups, so the name asked for below matches nothing and the restore has to
// fail.
TEST(BackupStartTest, ARestoreThatFailsIsANoticeAndChangesNothing) {
    QTemporaryDir temp;
    AppContext app(temp.path());
    app.language().setLang("en");
    ASSERT_TRUE(waitFor([&] { return recordsReady(app); }));
    ASSERT_TRUE(app.database().addDbPlayer({"Anna", {}, {}, {}}));
    DataPanel panel({app.history(), app.database(), app.staff(), app.tournament()}, &app.finisher(),
                    app.bridge(), app.notices(), app.strings());
    // The folder can still be empty right after the panel is built, so its texts are compared once
    // it is filled in.
    ASSERT_TRUE(waitFor([&] { return !panel.folder().isEmpty(); }));
    EXPECT_EQ(panel.folder(), temp.path());
    EXPECT_EQ(panel.latestText(), "No backups yet");
    panel.restore("2026-01-01_00-00-00");
    ASSERT_TRUE(waitFor([&] { return !panel.busy(); }));
    ASSERT_TRUE(app.notices().showing());
    EXPECT_TRUE(app.notices().text().startsWith("The backup was not restored: "))
        << app.notices().text().toStdString();
    // Anna is still there: the failed restore neither emptied nor replaced the live records.
    EXPECT_EQ(app.database().dbPlayers().size(), 1u);
}

}  // namespace
}  // namespace tablemark::test
