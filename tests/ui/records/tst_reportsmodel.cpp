/*
 * Checks how the reports screen model moves between periods and which figures it shows for them.
 * The fixture fixes the clock and loads the history, player and staff stores as empty. Finished
 * tournaments go into the history, and the model is then asked for its label, game count, profit
 * and ratings as the period changes.
 */
#include <QDateTime>

#include "records/database/playerdatabasestore.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "support/storefixture.h"
#include "ui/reports/reportsscreenmodel.h"
#include "ui/text/stringlookup.h"

namespace tablemark::test {
namespace {

// The reports tab's backend over loaded records, on the 15th of March 2026.
class ReportsModelTest : public StoreTest {
protected:
    void SetUp() override {
        time.set(QDateTime(QDate(2026, 3, 15), QTime(12, 0)).toMSecsSinceEpoch());
        // The element type is spelled out because three different pointer types cannot be deduced
        // to one list type.
        for (RecordDocumentStore* store :
             std::initializer_list<RecordDocumentStore*>{&history, &database, &staff}) {
            store->loadFromDisk();
            records.answer(records.calls().size() - 1, std::string("{}"));
        }
    }
    // Stores a tournament with a single player, dated 20:00 on the given day. One buy-in of 1000
    // comes in and prizes goes out, so 1500 makes a loss of 500. With an empty dbPlayer the winner
    // is not linked to the player database.
    void finish(const char* name, QDate day, qint64 prizes, const QString& dbPlayer = {}) {
        SessionInputs in;
        in.config.name = name;
        in.config.buyIn = 1000;
        in.config.currency = "₴";
        Player p;
        p.id = "p";
        p.isEliminated = true;
        p.finishPosition = 1;
        if (!dbPlayer.isEmpty()) {
            p.dbPlayerId = dbPlayer;
        }
        in.players = {p};
        in.finalPayouts = {{1, prizes}};
        history.addSession(buildSessionRecord(in, QDateTime(day, QTime(20, 0)).toMSecsSinceEpoch(),
                                              QString::fromLatin1(name)));
    }

    FakeBridge records;
    StringLookup strings{s().language};
    HistoryStore history{records, time};
    PlayerDatabaseStore database{records, s().ids, time};
    StaffStore staff{records, s().ids, time};
};

TEST_F(ReportsModelTest, TheMonthAndItsArrows) {
    ReportsScreenModel report(history, staff, database, strings, time);
    EXPECT_EQ(report.kind(), ReportsScreenModel::Period::Month);
    EXPECT_EQ(report.label(), "Март 2026");
    EXPECT_FALSE(report.canGoForward()) << "the current month is the last";
    report.forward();
    EXPECT_EQ(report.label(), "Март 2026");
    report.back();
    report.back();
    report.back();
    EXPECT_EQ(report.label(), "Декабрь 2025") << "from January to December of the year before";
    report.forward();
    EXPECT_EQ(report.label(), "Январь 2026");
    // Changing the kind leaves January and lands on the week of the current day: 15 March 2026 is
    // a Sunday, so the week runs from Monday the 9th.
    report.setKind(ReportsScreenModel::Period::Week);
    EXPECT_EQ(report.label(), "09.03 — 15.03") << "a Sunday ends its week";
}

TEST_F(ReportsModelTest, ALossShowsRedAndAnEmptyPeriodShowsNothing) {
    const QString anna = database.addDbPlayer({"Anna", {}, {}, {}})->id;
    finish("Loss", QDate(2026, 3, 2), 1500, anna);
    ReportsScreenModel report(history, staff, database, strings, time);
    EXPECT_EQ(report.gameCount(), 1);
    EXPECT_FALSE(report.profitable());
    EXPECT_EQ(report.profitText(), "-500₴");
    EXPECT_EQ(report.ratingTitle(), "Рейтинг (март 2026)");
    // The two ratings have different sources: this one finds Anna through the session in the
    // history, the overall one needs game records in the database.
    EXPECT_EQ(report.ratingLines().size(), 1);
    EXPECT_EQ(report.overallLines().size(), 0) << "no game records in the database itself";

    report.back();
    EXPECT_EQ(report.gameCount(), 0);

    // One custom date alone is all time.
    report.setKind(ReportsScreenModel::Period::Custom);
    // The game is of 2 March, before this start date, and still counts while the end is open. Once
    // the range is complete, 10 to 12 March, it falls outside.
    report.setCustomStart(QDate(2026, 3, 10));
    EXPECT_EQ(report.gameCount(), 1);
    EXPECT_EQ(report.ratingTitle(), "Рейтинг (за всё время)");
    report.setCustomEnd(QDate(2026, 3, 12));
    EXPECT_EQ(report.gameCount(), 0);
    EXPECT_EQ(report.label(), "10.03 — 12.03");
}

}  // namespace
}  // namespace tablemark::test
