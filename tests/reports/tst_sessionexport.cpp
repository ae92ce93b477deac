/*
 * Builds small made-up games, exports them as workbooks and checks what a spreadsheet reader gets
 * back. Data goes from SessionInputs through buildSessionRecord() and sessionworkbook::build() to
 * readBack(), which writes an xlsx file and returns its sheets as a Json array. evening() is the
 * shared game; tests that need an odd value change the finished record, which does not pass
 * through buildSessionRecord() again. Many cell addresses are written out, so a row or column
 * added to a sheet shifts the expectations after it. The last two tests stand apart: one converts
 * the file with LibreOffice, the other checks only the file name.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <string_view>

#include "engine/persist/jsonvalues.h"
#include "records/session/sessionrecord.h"
#include "reports/export/sessionworkbook.h"
#include "reports/export/xlsxfile.h"
#include "reports/workbookreadback.h"

namespace tablemark::test {
namespace {

// The name doubles as the id, so names must differ within one game. Everyone is marked eliminated,
// the winner too, and a player without a place passes nullopt.
Player player(const char* name, std::optional<int> place, const char* method = "none") {
    Player p;
    p.id = name;
    p.name = name;
    p.finishPosition = place;
    p.isEliminated = true;
    // The string_view compares the text, where == on two char pointers would compare addresses.
    // With "none" the player keeps no payment and counts as unpaid; otherwise one payment of 1000
    // covers the buy-in that the games here use.
    if (std::string_view(method) != "none") {
        setPayments(p, {{1000, method, std::nullopt}});
    }
    return p;
}

// Five players with a bounty, side sales, card and cash, an unpaid one and a dealer's shift.
SessionRecord evening(bool extras = true) {
    // With extras false the same five players and payments remain, but the bounty, side sales,
    // comment and dealer are left out, and with them the sheet and columns that exist only for
    // those.
    SessionInputs in;
    in.config.name = "Friday/\"Turbo\" ёлка";
    in.config.currency = "₴";
    in.config.buyIn = 1000;
    in.config.bountyEnabled = extras;
    in.config.bountyAmount = 100;
    in.config.clubPercent = 10;
    in.players = {player("Anna", 1, "card"), player("Boris", 2, "cash"), player("Carl", 3),
                  player("Dora", std::nullopt, "cash"), player("Eve", 4)};
    if (extras) {
        in.players[0].bountyWins = 2;
        in.players[1].extras = {{SideSaleCategory::Drinks, 120}, {SideSaleCategory::Food, 80}};
        in.players[2].extras = {{SideSaleCategory::Hookah, 300}};
        in.players[2].comment = "=1+1";
    }
    // The payouts add up to 4500 in both variants. Without a bounty that is exactly the pool after
    // the 10% fee (5000 - 500); with one, 500 more is set aside, the main pool is 4000 and the
    // prizes exceed it by 500.
    in.finalPayouts = {{1, 2700}, {2, 1800}};
    if (extras) {
        StaffRecord dealer;
        dealer.name = "Dina";
        dealer.role = StaffRole::Dealer;
        dealer.startedAt = 1'750'000'000'000;
        // Times are in milliseconds, so this is three hours after the start. The hours and
        // earnings below are given outright and must be kept in step with it by hand.
        dealer.endedAt = dealer.startedAt + 3 * 3'600'000;
        dealer.hours = 3;
        dealer.earnings = 450;
        in.staffRecords = {dealer};
    }
    // 3725.4 seconds, which is 1 hour, 2 minutes and 5 seconds with a fraction left over to show
    // the rounding.
    in.totalElapsedMs = 3'725'400;
    return buildSessionRecord(in, 1'750'000'000'000, "s1");
}

// Uses at(), which throws on a missing key, so a cell that was never written ends the test instead
// of reading as null. The reference points into the sheet and is good only as long as that Json
// lives.
const Json& cell(const Json& sheet, const char* at) {
    return sheet.at("cells").at(at);
}

TEST(SessionExportTest, TheReportSheetHoldsTheMoneyWithItsStyles) {
    const Json book = readBack(sessionworkbook::build(evening()));
    // Report, players and staff, in that order. This is an ASSERT because the sheets are then
    // reached by index.
    ASSERT_EQ(book.size(), 3u);
    const Json& report = book[0];
    EXPECT_EQ(report["name"], "Отчёт");
    const std::vector<std::string> merged = report["merged"];
    // The row numbers follow from the sections above each header: finances start at 4, payments at
    // 17 and profit at 33.
    for (const char* range : {"A1:E1", "A2:E2", "A4:E4", "A17:E17", "A33:E33"}) {
        EXPECT_NE(std::find(merged.begin(), merged.end(), range), merged.end())
            << range << ": the title rows and every section header are merged over A to E";
    }
    EXPECT_EQ(cell(report, "A1")["value"], "TORMELLE POKER CLUB");
    EXPECT_EQ(cell(report, "A1")["fill"], "16213E");
    EXPECT_EQ(cell(report, "A1")["font"]["colour"], "FFFFFF");
    EXPECT_EQ(cell(report, "A1")["font"]["size"], 16);
    // The date comes from a second evening(), which is built from the same fixed instant and so
    // gives the same text.
    EXPECT_EQ(cell(report, "A2")["value"],
              "Friday/\"Turbo\" ёлка  |  " + evening().date.toStdString() + "  |  1:02:05")
        << "the duration as the history shows it, whole seconds rounded down";
    EXPECT_EQ(report["heights"]["1"], 30);
    EXPECT_GE(report["widths"]["A"].get<double>(), 22) << "22 characters and the cell padding";
    EXPECT_LT(report["widths"]["A"].get<double>(), 23);

    // Label and value rows, in order, with the font of each value.
    struct Line {
        const char* row;
        const char* label;
        // Json rather than a string, so that a count must come back as a number (5) and a sum of
        // money as text with its currency ("1000₴").
        Json value;
        const char* colour;
    } lines[] = {
        {"5", "Игроков", 5, "212121"},
        {"6", "Ребаев", 0, "212121"},
        {"9", "Бай-ин", "1000₴", "212121"},
        {"10", "Общий фонд", "5000₴", "212121"},
        {"11", "Клубный сбор", "500₴", "E94560"},
        {"12", "Чистый фонд", "4500₴", "212121"},
        {"13", "Баунти фонд", "500₴", "212121"},
        {"14", "Основной фонд", "4000₴", "212121"},
        {"15", "Призовой фонд", "4000₴", "2E7D32"},
        {"18", "Наличкой", "2000₴", "2E7D32"},
        {"19", "На карту", "1000₴", "1565C0"},
        {"20", "Не оплачено", "2000₴", "C62828"},
        {"21", "Всего собрано", "3000₴", "212121"},
        {"24", "Напитки", "120₴", "212121"},
        {"27", "Итого", "500₴", "212121"},
        {"30", "Dina", "Дилер", "212121"},
    };
    // The figures follow from evening(): five buy-ins make 5000, less 10% is 4500, less 5 x 100
    // for bounties is 4000. Boris and Dora paid 2000 in cash, Anna 1000 by card, and Carl and Eve
    // owe 2000. Side sales are 120 + 80 + 300 = 500.
    for (const Line& l : lines) {
        const std::string a = std::string("A") + l.row;
        const std::string b = std::string("B") + l.row;
        EXPECT_EQ(report["cells"][a]["value"], l.label) << a;
        EXPECT_EQ(report["cells"][b]["value"], l.value) << b;
        EXPECT_EQ(report["cells"][b]["font"]["colour"], l.colour) << b;
        EXPECT_EQ(report["cells"][a]["border"], "thin") << a;
    }
    EXPECT_EQ(cell(report, "B5")["type"], "n") << "counts are numbers";
    EXPECT_EQ(cell(report, "B5")["format"], "General") << "no number format";
    EXPECT_EQ(cell(report, "A4")["value"], "ФИНАНСОВАЯ СВОДКА");
    EXPECT_EQ(cell(report, "A4")["fill"], "0F3460");
    EXPECT_EQ(cell(report, "A4")["border"], "medium");
    EXPECT_EQ(cell(report, "A17")["fill"], "1B5E20");
    EXPECT_EQ(cell(report, "A23")["fill"], "F57F17");
    EXPECT_EQ(cell(report, "A29")["fill"], "0D47A1");
    EXPECT_EQ(cell(report, "C30")["value"], "3ч");
    EXPECT_EQ(cell(report, "D30")["value"], "450₴");
    EXPECT_EQ(cell(report, "D31")["value"], "450₴");
    EXPECT_EQ(cell(report, "D31")["font"]["colour"], "C62828");
    // Profit, item by item: the fee, the side sales, the bounty money nobody won (500 set
    // aside, 200 won), less the prizes paid above the main pool and the staff.
    EXPECT_EQ(cell(report, "A33")["value"], "ПРИБЫЛЬ");
    EXPECT_EQ(cell(report, "A33")["fill"], "1B5E20");
    const std::pair<const char*, const char*> items[] = {{"Клубный сбор", "+500₴"},
                                                         {"Доп. продажи", "+500₴"},
                                                         {"Баунти без победителя", "+300₴"},
                                                         {"Оверлей", "-500₴"},
                                                         {"Персонал", "-450₴"}};
    // The items must fill rows 34 to 38 without a gap and in this order, which puts the total on
    // row 39.
    int row = 34;
    for (const auto& [label, amount] : items) {
        const std::string at = std::to_string(row++);
        EXPECT_EQ(report["cells"]["A" + at]["value"], label) << at;
        EXPECT_EQ(report["cells"]["B" + at]["value"], amount) << at;
    }
    EXPECT_EQ(cell(report, "A39")["value"], "ИТОГО ПРИБЫЛЬ");
    // 500 + 500 + 300 - 500 - 450 = 350, with the plus sign written out.
    EXPECT_EQ(cell(report, "B39")["value"], "+350₴");
    EXPECT_EQ(cell(report, "B39")["fill"], "C8E6C9");
    EXPECT_EQ(cell(report, "B39")["font"]["size"], 14);
    EXPECT_EQ(cell(report, "B39")["align"], "right");
    EXPECT_EQ(report["dimensions"], "A1:E40");
}

TEST(SessionExportTest, ThePlayersAndStaffSheets) {
    const Json book = readBack(sessionworkbook::build(evening()));
    const Json& players = book[1];
    EXPECT_EQ(players["name"], "Игроки");
    const std::vector<const char*> headers{"№",          "Имя",       "Место",      "Ребаи",
                                           "Адд-оны",    "Баунти",    "Должен (₴)", "Приз (₴)",
                                           "Баланс (₴)", "Оплата",    "Напитки",    "Еда",
                                           "Кальян",     "Доп.итого", "Комментарий"};
    // One letter a column is enough here: fifteen headers run from A to O.
    for (std::size_t c = 0; c < headers.size(); ++c) {
        const std::string at = std::string(1, static_cast<char>('A' + c)) + "1";
        EXPECT_EQ(players["cells"][at]["value"], headers[c]) << at;
        EXPECT_EQ(players["cells"][at]["fill"], "0F3460") << at;
    }
    // By place, the player without one last; zebra fills; the payment cells' colours.
    EXPECT_EQ(cell(players, "B2")["value"], "Anna");
    // Dora was entered fourth, yet Eve with place 4 comes before her, so Dora is on row 6, the
    // last of the five.
    EXPECT_EQ(cell(players, "B6")["value"], "Dora");
    EXPECT_EQ(cell(players, "C6")["value"], "—");
    EXPECT_EQ(cell(players, "A2")["fill"], "FAFAFA");
    EXPECT_EQ(cell(players, "A3")["fill"], "F5F5F5");
    // Anna's first prize of 2700 and two bounties of 100.
    EXPECT_EQ(cell(players, "H2")["value"], 2900) << "prize and knockouts";
    EXPECT_EQ(cell(players, "J2")["value"], "Карта");
    EXPECT_EQ(cell(players, "J2")["fill"], "BBDEFB");
    EXPECT_EQ(cell(players, "J3")["fill"], "C8E6C9");
    EXPECT_EQ(cell(players, "J4")["value"], "—");
    EXPECT_EQ(cell(players, "I4")["font"]["colour"], "C62828");
    EXPECT_EQ(cell(players, "K3")["value"], 120);
    EXPECT_TRUE(cell(players, "K2")["value"].is_null()) << "no sale is an empty cell";
    EXPECT_EQ(cell(players, "K2")["fill"], "FAFAFA") << "that keeps the row's style";
    EXPECT_EQ(cell(players, "O4")["value"], "=1+1");
    EXPECT_EQ(cell(players, "O4")["type"], "s") << "a typed formula stays a text";
    EXPECT_TRUE(cell(players, "O4")["font"]["italic"]);
    // Totals, then the payment lines under "Баланс" and "Оплата".
    EXPECT_EQ(cell(players, "B8")["value"], "ИТОГО");
    EXPECT_EQ(cell(players, "B8")["fill"], "ECEFF1");
    EXPECT_EQ(cell(players, "F8")["value"], 2);
    EXPECT_EQ(cell(players, "N8")["value"], 500);
    EXPECT_EQ(cell(players, "I10")["value"], "Наличкой:");
    EXPECT_EQ(cell(players, "J10")["value"], "2000₴");
    EXPECT_EQ(cell(players, "I12")["value"], "Не оплачено:");
    EXPECT_EQ(cell(players, "J12")["fill"], "FFCDD2");
    EXPECT_EQ(players["dimensions"], "A1:O12");

    const Json& staff = book[2];
    EXPECT_EQ(staff["name"], "Персонал");
    EXPECT_EQ(cell(staff, "G1")["value"], "ЗП (₴)");
    EXPECT_EQ(cell(staff, "B2")["value"], "Дилер");
    EXPECT_EQ(cell(staff, "E2")["value"], 3);
    EXPECT_EQ(cell(staff, "F2")["value"], "Почасовая");
    EXPECT_EQ(cell(staff, "F4")["value"], "Итого:");
    EXPECT_EQ(cell(staff, "G4")["value"], 450);
    EXPECT_EQ(cell(staff, "G4")["font"]["size"], 14);
}

// Two players out in one hand-for-hand hand at different tables: the record pays each half of
// their places' prizes (the odd unit to the better placed) and the workbook reads "2–3" for both.
TEST(SessionExportTest, ATieOfAHandForHandHandIsShared) {
    SessionInputs in;
    in.config.name = "Bubble";
    in.config.currency = "₴";
    in.config.buyIn = 1000;
    in.players = {player("Anna", 1), player("Boris", 2), player("Carl", 3)};
    // The same hand number with different table numbers is what makes the two share; their places
    // 2 and 3 are still entered separately.
    in.players[1].outInHand = 4;
    in.players[1].outAtTable = 1;
    in.players[2].outInHand = 4;
    in.players[2].outAtTable = 2;
    // Places 2 and 3 hold 1001 + 600 = 1601, an odd sum, so the halves are 801 for Boris and 800
    // for Carl.
    in.finalPayouts = {{1, 2000}, {2, 1001}, {3, 600}};
    const SessionRecord record = buildSessionRecord(in, 1'750'000'000'000, "s1");
    // Looked up by name, so the check does not depend on the order of the record's players. A name
    // that is not there would read as 0 and fail.
    std::map<QString, qint64> won;
    for (const SessionPlayer& row : record.players) {
        won[row.player.name] = row.totalWon;
    }
    EXPECT_EQ(won["Anna"], 2000);
    EXPECT_EQ(won["Boris"], 801);
    EXPECT_EQ(won["Carl"], 800);

    const Json book = readBack(sessionworkbook::build(record));
    const Json& players = book[1];
    std::string prize;
    // The prize column is found by its header, because its letter depends on the optional columns
    // before it: with a bounty column it is H, without one it moves left.
    for (char c = 'A'; c <= 'J'; ++c) {
        const auto header = players["cells"].find(std::string(1, c) + "1");
        if (header != players["cells"].end() && (*header)["value"] == "Приз (₴)") {
            prize = std::string(1, c);
        }
    }
    // With no letter the addresses below would be just "3" and "4", so the test stops here.
    ASSERT_FALSE(prize.empty());
    EXPECT_EQ(cell(players, "B3")["value"], "Boris");
    EXPECT_EQ(cell(players, "C3")["value"], "2–3");
    EXPECT_EQ(cell(players, "C4")["value"], "2–3");
    // A place held alone stays a number, while a shared one is text.
    EXPECT_EQ(cell(players, "C2")["value"], 1);
    EXPECT_EQ(cell(players, (prize + "3").c_str())["value"], 801);
    EXPECT_EQ(cell(players, (prize + "4").c_str())["value"], 800);
}

// A deal has its own section on the report sheet: the method, each player's amount and the save;
// the players' sheet has the deal's amounts as their prizes.
TEST(SessionExportTest, ADealIsShownWithItsAmounts) {
    SessionInputs in;
    in.config.name = "Deal";
    in.config.currency = "₴";
    in.config.buyIn = 1000;
    in.players = {player("Anna", 1), player("Boris", 2), player("Carl", 3)};
    in.finalPayouts = {{1, 1500}, {2, 900}, {3, 600}};
    Deal deal;
    deal.method = DealMethod::ChipChop;
    deal.save = 100;
    // The two amounts and the save use up the first two prizes: 1140 + 1160 + 100 = 2400 = 1500 +
    // 900.
    deal.shares = {{"Anna", "Anna", 3000, 1140}, {"Boris", "Boris", 5000, 1160}};
    in.deal = deal;
    const Json book =
        readBack(sessionworkbook::build(buildSessionRecord(in, 1'750'000'000'000, "s1")));
    // Each text in column A with the value beside it in B, so that the checks need no row numbers.
    // A label with nothing beside it, such as a section header, gets a null.
    std::map<std::string, Json> byLabel;
    for (auto it = book[0]["cells"].begin(); it != book[0]["cells"].end(); ++it) {
        if (it.key()[0] == 'A' && it.value()["value"].is_string()) {
            const std::string row = it.key().substr(1);
            const auto value = book[0]["cells"].find("B" + row);
            byLabel[it.value()["value"]] =
                value != book[0]["cells"].end() ? (*value)["value"] : Json();
        }
    }
    // Checked with count(), since operator[] on the map would add a missing label with a null
    // value.
    ASSERT_TRUE(byLabel.count("СДЕЛКА"));
    EXPECT_EQ(byLabel["Способ"], "Чип-чоп");
    EXPECT_EQ(byLabel["Anna"], "1140₴");
    EXPECT_EQ(byLabel["Boris"], "1160₴");
    EXPECT_EQ(byLabel["Оставлено на игру"], "100₴");
}

// Of the fifteen columns, the bounty, the three kinds of sale, their total and the comment go when
// no player has them, which leaves nine. The staff sheet goes with the staff.
TEST(SessionExportTest, APlainEveningHasTwoSheetsAndNineColumns) {
    const Json book = readBack(sessionworkbook::build(evening(false)));
    ASSERT_EQ(book.size(), 2u);
    const Json& players = book[1];
    EXPECT_EQ(cell(players, "H1")["value"], "Баланс (₴)");
    EXPECT_EQ(cell(players, "I1")["value"], "Оплата");
    EXPECT_FALSE(players["cells"].contains("J1"));
    EXPECT_EQ(cell(players, "H10")["value"], "Наличкой:") << "the payment lines under Баланс";
}

TEST(SessionExportTest, ALossTurnsTheProfitRed) {
    // The plain evening has no overlay, sales or bounty, so the result is the fee less the pay:
    // 500 - 800 = -300.
    SessionRecord s = evening(false);
    s.summary.clubFee = 500;
    StaffRecord dealer;
    dealer.name = "Dina";
    dealer.earnings = 800;
    dealer.hours = 5;
    s.staffRecords = {dealer};
    const Json report = readBack(sessionworkbook::build(s))[0];
    std::string profitHeader;
    std::string total;
    // Both rows are found by their text, because the report without the optional sections is
    // shorter. Dropping the column letter of the address gives the row, as "A39" would give "B39".
    for (const auto& [at, c] : report["cells"].items()) {
        if (c["value"] == "ПРИБЫЛЬ") {
            EXPECT_EQ(c["fill"], "B71C1C");
            profitHeader = at;
        }
        if (c["value"] == "ИТОГО ПРИБЫЛЬ") {
            total = "B" + at.substr(1);
        }
    }
    EXPECT_FALSE(profitHeader.empty());
    EXPECT_EQ(report["cells"][total]["value"], "-300₴");
    EXPECT_EQ(report["cells"][total]["fill"], "FFCDD2");
}

// A stored game's settings are outside input: of a wrong type, they read as absent.
TEST(SessionExportTest, WrongTypedSettingsReadAsAbsent) {
    // The settings are spoiled after the record is built, so only what the workbook itself reads
    // from them can change.
    SessionRecord s = evening();
    s.config["bountyEnabled"] = "yes";
    s.config["buyIn"] = Json::array({1000});
    const Json book = readBack(sessionworkbook::build(s));
    EXPECT_EQ(cell(book[0], "B9")["value"], "0₴") << "the buy-in";
    EXPECT_NE(cell(book[1], "F1")["value"], "Баунти") << "no knockout column";
}

TEST(SessionExportTest, ANulInANameDoesNotCutTheCell) {
    SessionRecord s = evening();
    // The length is passed because the text would otherwise end at the NUL. The cell is expected
    // to hold a replacement character in its place.
    s.players[0].player.name = QString::fromUtf8("An\0na", 5);
    const Json players = readBack(sessionworkbook::build(s))[1];
    EXPECT_EQ(cell(players, "B2")["value"], "An\uFFFDna");
}

TEST(SessionExportTest, ALongCommentIsCutAndEndsWithAnEllipsis) {
    SessionRecord s = evening();
    // Carl is third in the record and by place, so his comment lands in O4.
    s.players[2].player.comment = QString(40'000, QLatin1Char('x'));
    const Json players = readBack(sessionworkbook::build(s))[1];
    const std::string cut = cell(players, "O4")["value"];
    // Measured as a QString because the std::string counts UTF-8 bytes, of which the ellipsis
    // alone takes three. The ellipsis is part of the allowed length, not added to it.
    const QString text = QString::fromStdString(cut);
    EXPECT_EQ(text.size(), xlsxfile::kMaxCellCharacters);
    EXPECT_TRUE(text.endsWith(QChar(0x2026)));
}

// The workbook opens in LibreOffice: converted headless to a PDF without error.
TEST(SessionExportTest, TheWorkbookOpensInLibreOffice) {
    QTemporaryDir dir;
    const QString workbook = dir.filePath("session.xlsx");
    ASSERT_EQ(xlsxfile::write(sessionworkbook::build(evening()), workbook), "");
    QProcess office;
    // A profile of its own inside the temporary folder keeps the run apart from the user's
    // settings and from a LibreOffice that is already open.
    office.start("libreoffice",
                 {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless",
                  "--convert-to", "pdf", "--outdir", dir.path(), workbook});
    ASSERT_TRUE(office.waitForFinished(120'000)) << "LibreOffice did not finish";
    EXPECT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
    QFile pdf(dir.filePath("session.pdf"));
    // The exit code alone is not enough: the PDF must exist, start with its signature and be more
    // than a few bytes long.
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << office.readAllStandardOutput().toStdString();
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 5000);
    // Kept for a look when asked: TABLEMARK_EXPORT_PREVIEW=<file.pdf>.
    const QString keep = qEnvironmentVariable("TABLEMARK_EXPORT_PREVIEW");
    if (!keep.isEmpty()) {
        // QFile::copy() does not overwrite, so an earlier preview has to go first.
        QFile::remove(keep);
        QFile::copy(pdf.fileName(), keep);
    }
}

TEST(SessionExportTest, TheFileNameKeepsLettersDigitsAndSpaces) {
    struct Case {
        const char* name;
        const char* date;
        const char* file;
    } cases[] = {
        {"Friday/\"Turbo\" ёлка", "2025-06-15", "FridayTurbo лка 2025-06-15.xlsx"},
        {"Кубок Києва №3 ґ", "2025-06-15", "Кубок Києва 3 ґ 2025-06-15.xlsx"},
        {"///", "2025-06-15", " 2025-06-15.xlsx"},
        {"Friday", "../2025/06-15", "Friday 202506-15.xlsx"},
    };
    // Name and date are both filtered: slashes and dots go from the date while its hyphens stay,
    // so "../2025/06-15" cannot lead to another folder. A name with nothing left still yields a
    // file name, starting with the space before the date.
    for (const Case& c : cases) {
        SessionRecord s = evening();
        s.config["name"] = c.name;
        s.date = c.date;
        EXPECT_EQ(sessionworkbook::fileName(s), QString::fromUtf8(c.file)) << c.name;
    }
}

}  // namespace
}  // namespace tablemark::test
