/*
 * Builds a small cash night, turns it into a session record, writes that record as a workbook and
 * reads the workbook back to compare its cells. The amounts are chosen so that each report line
 * can be worked out by hand from two sittings and one table's rake. Cells are compared as
 * displayed texts, currency sign included.
 */
#include <gtest/gtest.h>

#include "engine/cash/cashmoney.h"
#include "records/cash/cashsessionrecord.h"
#include "reports/export/cashworkbook.h"
#include "reports/workbookreadback.h"

namespace tablemark::test {
namespace {

constexpr qint64 kExportStart = 1'750'000'000'000;
constexpr qint64 kExportMinute = 60'000;

// Two tables; Anna sat 2 h 05 min and won, Boris (a name that looks like a formula) lost his
// card buy-in; the NLH table made 40 of rake.
CashSessionRecord exportedNight() {
    // Times are in milliseconds, counted from one start. The first table has no closing time,
    // while the second closes after 90 minutes.
    CashState s;
    s.id = "n1";
    s.startedAt = kExportStart;
    s.tables = {{"t1", 1, "NLH", "1/2", 9, kExportStart, std::nullopt, 40},
                {"t2", 2, "PLO", "2/5", 6, kExportStart, kExportStart + 90 * kExportMinute, 0}};
    CashPlayer anna;
    anna.id = "a";
    anna.name = "Anna";
    anna.tableId = "t1";
    anna.seat = 1;
    anna.seatedAt = kExportStart;
    anna.leftAt = kExportStart + 125 * kExportMinute;
    anna.buyIns = {{kExportStart, 200, PaymentMethod::Cash},
                   {kExportStart + kExportMinute, 100, PaymentMethod::Cash}};
    anna.cashOut = 535;
    anna.ratePerHour = 12;
    // Copied from Anna, so the seat, start time and hourly rate of 12 carry over. One hour
    // therefore costs 12, beside Anna's 125 / 60 × 12 = 25.
    CashPlayer boris = anna;
    boris.id = "b";
    boris.name = "=1+1";
    boris.tableId = "t2";
    boris.leftAt = kExportStart + 60 * kExportMinute;
    boris.buyIns = {{kExportStart, 300, PaymentMethod::Card}};
    boris.cashOut = 0;
    s.players = {anna, boris};
    // The night ends five minutes after Anna leaves, so her 2:05 on the players sheet must come
    // from her own leaving time, not from the end of the night.
    return buildCashSessionRecord(s, "₴", kExportStart + 130 * kExportMinute, "n1");
}

// Finds the label in column A and returns the text of column B in the same row: a label at "A7"
// gives "B7". The first match wins, so labels should be unique on the sheet. A missing label
// records a failure and returns an empty text, letting the remaining checks run.
QString textBeside(const Json& sheet, const char* label) {
    for (const auto& [at, cell] : sheet.at("cells").items()) {
        if (at[0] == 'A' && cell.at("value") == label) {
            const std::string b = "B" + at.substr(1);
            return QString::fromStdString(sheet.at("cells").at(b).at("value").get<std::string>());
        }
    }
    ADD_FAILURE() << "no line " << label;
    return {};
}

// The night's workbook as a spreadsheet program reads it: the drawer and the club's take on the
// report sheet, the tables with their rake, and every sitting on the players sheet, texts kept
// as texts.
TEST(CashExportTest, TheNightsWorkbookHoldsTheDrawerTablesAndPlayers) {
    const CashSessionRecord r = exportedNight();
    const Json book = readBack(cashworkbook::build(r));
    ASSERT_EQ(book.size(), 2u);
    const Json& report = book[0];
    EXPECT_EQ(report.at("name"), "Отчёт");
    EXPECT_EQ(textBeside(report, "Игры"), "NLH 1/2, PLO 2/5");
    EXPECT_EQ(textBeside(report, "Бай-ины наличкой"), "300₴");
    EXPECT_EQ(textBeside(report, "Бай-ины картой"), "300₴");
    EXPECT_EQ(textBeside(report, "Кеш-ауты"), "535₴");
    EXPECT_EQ(textBeside(report, "Плата за время"), "37₴") << "25 and 12 by the minute";
    EXPECT_EQ(textBeside(report, "Рейк"), "40₴");
    EXPECT_EQ(textBeside(report, "ИТОГО"), "77₴");
    EXPECT_EQ(textBeside(report, "Разница"), "-12₴") << "12 more went out than came in";
    // Checks the record itself as well as the printed text: 600 bought in, less 535 cashed out,
    // less the take of 37 + 40, leaves -12.
    EXPECT_EQ(r.drawer.difference, 600 - 535 - 77);

    const Json& players = book[1];
    EXPECT_EQ(players.at("name"), "Игроки");
    const Json& cells = players.at("cells");
    // Sittings start at row 2 in the order of the record's players. Column L is the result with
    // its sign: 535 - 300 for Anna, 0 - 300 for Boris.
    EXPECT_EQ(cells.at("A2").at("value"), "Anna");
    EXPECT_EQ(cells.at("C2").at("value"), "NLH 1/2");
    EXPECT_EQ(cells.at("F2").at("value"), "2:05");
    EXPECT_EQ(cells.at("L2").at("value"), "+235₴");
    EXPECT_EQ(cells.at("A3").at("value"), "=1+1");
    EXPECT_EQ(cells.at("A3").at("type"), "s") << "a name is never a formula";
    EXPECT_EQ(cells.at("I3").at("value"), "300₴");
    EXPECT_EQ(cells.at("L3").at("value"), "-300₴");
    // The date is taken from the record, so the expected name does not depend on the machine's
    // time zone.
    EXPECT_EQ(cashworkbook::fileName(r), QStringLiteral("Кеш ") + r.date + QStringLiteral(".xlsx"));
}

}  // namespace
}  // namespace tablemark::test
