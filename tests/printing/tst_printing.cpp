/*
 * Builds the tournament's printed papers from fixed Russian and Ukrainian text and checks what
 * comes out. A test fills plain structs, constructs a document from them and checks its page
 * count. It then turns the document into PDF bytes with pdfBytes, and pdfText passes these through
 * an outside tool to get searchable text back. Page counts, page sizes and rendered pixels need no
 * outside tool, so they are checked first; without pdftotext the rest of the test is skipped. The
 * amounts test compares strings only and draws nothing. Tests share no objects: those that extract
 * text make their own temporary folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "printing/amountwords.h"
#include "printing/payoutslips.h"
#include "printing/seatcards.h"
#include "printing/sessionsheet.h"
#include "printing/standingssheet.h"

namespace tablemark::printing {
namespace {

// Shared by the seat cards and the moves slip. The checks below look for these exact strings, so a
// change here must be carried into them.
SeatWords words() {
    SeatWords w;
    w.event = QStringLiteral("Пятничный турнир");
    w.time = QStringLiteral("18.12.2026 20:15");
    w.table = QStringLiteral("Стол");
    w.seat = QStringLiteral("Место");
    w.movesTitle = QStringLiteral("Пересадки");
    w.from = QStringLiteral("Откуда");
    w.to = QStringLiteral("Куда");
    w.player = QStringLiteral("Игрок");
    // %1 takes the page number and %2 the page count; the moves test expects "Страница 2 из 2"
    // from it.
    w.page = QStringLiteral("Страница %1 из %2");
    return w;
}

// Seats players nine to a table, with tables and seats counted from 1: i = 8 gives table 1, seat
// 9, and i = 9 would give table 2, seat 1.
std::vector<SeatCard> cards(int count) {
    std::vector<SeatCard> out;
    for (int i = 0; i < count; ++i) {
        out.push_back({QStringLiteral("Игрок %1").arg(i + 1), 1 + i / 9, 1 + i % 9});
    }
    return out;
}

// The text a PDF viewer would find in the file, through poppler's pdftotext.
QString pdfText(const QByteArray& pdf, const QString& dir) {
    // The name is fixed, so a second call with the same folder overwrites the first PDF. The file
    // stays there after the call, and the seat card test copies it from there.
    const QString file = dir + QStringLiteral("/doc.pdf");
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(pdf);
    // Closing flushes the bytes to disk; without it pdftotext could read a file that is cut short.
    out.close();
    QProcess p;
    // -layout keeps the text placed as on the page, and the final "-" sends it to standard output,
    // which is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Waits ten seconds at most. If the tool fails to start, the returned text is empty and the
    // callers' contains checks fail.
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF's pages as pictures (pdftoppm at `dpi`), kept under `name` in the folder named by
// TABLEMARK_PRINT_PICTURES, to look at, when asked for.
void keepPictures(const QByteArray& pdf, const QString& name) {
    const QString pictures = qEnvironmentVariable("TABLEMARK_PRINT_PICTURES");
    if (pictures.isEmpty()) {
        return;
    }
    // QFile creates the file but not its folder, so the folder named by the variable must already
    // exist.
    QFile out(pictures + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    out.open(QIODevice::WriteOnly);
    out.write(pdf);
    out.close();
    // Blocks until the pictures are written. The last argument is a prefix, to which pdftoppm adds
    // the page number and .png.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                       out.fileName(), pictures + QLatin1Char('/') + name});
}

// Eight cards to a sheet; the PDF holds each player's name, table and seat, in the order the
// floor hands them out, and its first sheet renders to a picture with ink on it.
TEST(Printing, SeatCardsFillSheetsOfEight) {
    // Nine is the smallest count that needs a second sheet, and it leaves a single card there.
    const SeatCards doc(cards(9), words());
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(SeatCards({}, words()).pageCount(), 1) << "an empty document is one blank sheet";
    const QByteArray pdf = pdfBytes(doc);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QImage first = pageImage(doc, 0, 595);
    const QImage second = pageImage(doc, 1, 595);
    int inkFirst = 0;
    int inkSecond = 0;
    // Samples every second pixel both ways and counts the dark ones, each true comparison adding
    // 1. The loop bounds come from the first image but serve both, so the two sheets must render
    // at the same size.
    for (int y = 0; y < first.height(); y += 2) {
        for (int x = 0; x < first.width(); x += 2) {
            inkFirst += qGray(first.pixel(x, y)) < 128;
            inkSecond += qGray(second.pixel(x, y)) < 128;
        }
    }
    // Eight cards against one should give roughly eight times the ink; asking for more than four
    // times leaves room for names and numbers of different widths.
    EXPECT_GT(inkFirst, 4 * inkSecond) << "eight cards on the first sheet, one on the second";
    EXPECT_GT(inkSecond, 0);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    QTemporaryDir dir;
    const QString text = pdfText(pdf, dir.path());
    EXPECT_TRUE(text.contains(QStringLiteral("Игрок 9"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Пятничный турнир")));
    // The word was given as "Стол" and contains is case-sensitive, so this also checks that the
    // card prints it in capitals.
    EXPECT_TRUE(text.contains(QStringLiteral("СТОЛ")));
    EXPECT_LT(text.indexOf(QStringLiteral("Игрок 1")), text.indexOf(QStringLiteral("Игрок 8")));
    // A picture of each sheet, to look at, when asked for.
    const QString pictures = qEnvironmentVariable("TABLEMARK_PRINT_PICTURES");
    if (!pictures.isEmpty()) {
        // Must run while dir is alive, since the temporary folder is deleted with it.
        QFile::copy(dir.path() + QStringLiteral("/doc.pdf"),
                    pictures + QStringLiteral("/seat-cards.pdf"));
        QProcess::execute(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
             dir.path() + QStringLiteral("/doc.pdf"), pictures + QStringLiteral("/seat-cards")});
    }
}

// Thirty moves a sheet, numbered on, each with where from and where to.
TEST(Printing, TheMovesSlipListsEveryMove) {
    std::vector<SlipMove> moves;
    for (int i = 0; i < 31; ++i) {
        // The first pair is where the player leaves, the second where they go. The third move (i =
        // 2) goes from table 5, seat 3 to table 3, seat 9. New tables run from 1 to 4, so "Стол 5"
        // can come only from the old place.
        moves.push_back({QStringLiteral("Гравець %1").arg(i + 1), 5, 1 + i % 9, 1 + i % 4, 9});
    }
    const MovesSlip doc(moves, words());
    EXPECT_EQ(doc.pageCount(), 2);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    QTemporaryDir dir;
    const QString text = pdfText(pdfBytes(doc), dir.path());
    EXPECT_TRUE(text.contains(QStringLiteral("Гравець 31"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Стол 5 · Место 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Страница 2 из 2")));
}

// Amounts in words, as the slips write them, in both languages.
TEST(Printing, AmountsReadInWords) {
    // Russian needs most of these cases: the thousand is feminine ("одна", "две"), and its ending
    // follows the number, so 21 takes "тысяча" but 11 takes "тысяч". Others cover zero, a
    // negative, zeros inside a number and a value beyond 32 bits.
    const struct {
        qint64 amount;
        const char* russian;
        const char* english;
    } cases[] = {
        {0, "Ноль", "Zero"},
        {1, "Один", "One"},
        {12, "Двенадцать", "Twelve"},
        {21, "Двадцать один", "Twenty-one"},
        {101, "Сто один", "One hundred one"},
        {1000, "Одна тысяча", "One thousand"},
        {2000, "Две тысячи", "Two thousand"},
        {5000, "Пять тысяч", "Five thousand"},
        {11'000, "Одиннадцать тысяч", "Eleven thousand"},
        {12'500, "Двенадцать тысяч пятьсот", "Twelve thousand five hundred"},
        {21'345, "Двадцать одна тысяча триста сорок пять",
         "Twenty-one thousand three hundred forty-five"},
        {1'002'003, "Один миллион две тысячи три", "One million two thousand three"},
        {3'000'000'000, "Три миллиарда", "Three billion"},
        {-40, "Минус сорок", "Minus forty"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(amountInWords(c.amount, "ru"), QString::fromUtf8(c.russian)) << c.amount;
        EXPECT_EQ(amountInWords(c.amount, "en"), QString::fromUtf8(c.english)) << c.amount;
    }
    // The lowest qint64 has no positive counterpart in the same type, so simply negating it would
    // overflow.
    EXPECT_TRUE(amountInWords(std::numeric_limits<qint64>::min(), "en")
                    .startsWith("Minus nine quintillion"));
}

SlipWords slipWords() {
    SlipWords w;
    w.event = QStringLiteral("Пятничный турнир");
    w.date = QStringLiteral("18.12.2026");
    w.title = QStringLiteral("Выплата приза");
    w.place = QStringLiteral("Место");
    w.player = QStringLiteral("Игрок");
    w.amount = QStringLiteral("Сумма");
    w.inWords = QStringLiteral("Прописью");
    w.byDeal = QStringLiteral("по сделке");
    w.paidBy = QStringLiteral("Выдал");
    w.received = QStringLiteral("Получил");
    return w;
}

// Slips three to an A4 sheet, or one to a page of an 80 mm roll; each states the place, the
// player, the amount in figures and in words, a deal's amount as one, and both signatures.
TEST(Printing, PayoutSlipsOnA4AndTheRoll) {
    // Four slips make two A4 sheets (three and one) but four roll pages. The last field marks an
    // amount that comes from a deal.
    const std::vector<PayoutSlip> slips{
        {"1", "Анна", "12 500 ₴", amountInWords(12'500, "ru"), true},
        {"2", "Борис", "7 500 ₴", amountInWords(7'500, "ru"), true},
        {"3", "Вера", "4 000 ₴", amountInWords(4'000, "ru"), false},
        {"4–5", "Глеб", "1 000 ₴", amountInWords(1'000, "ru"), false},
    };
    const PayoutSlips a4(slips, slipWords(), Paper::A4);
    const PayoutSlips roll(slips, slipWords(), Paper::Roll80);
    EXPECT_EQ(a4.pageCount(), 2);
    EXPECT_EQ(roll.pageCount(), 4);
    EXPECT_EQ(a4.pageSize(), QSizeF(595, 842));
    // 80 mm / 25.4 × 72 = 226.8 points; the A4 size above is in points too.
    EXPECT_NEAR(roll.pageSize().width(), 226.8, 0.1) << "80 mm";
    const QImage rollPage = pageImage(roll, 0, 227);
    EXPECT_GT(rollPage.height(), rollPage.width()) << "a roll's page is its width by the slip";

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    QTemporaryDir dir;
    for (const PayoutSlips* doc : {&a4, &roll}) {
        const QByteArray pdf = pdfBytes(*doc);
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        const QString text = pdfText(pdf, dir.path());
        // The strings come from the first and last slips, so on A4 they reach the second sheet.
        // The title is expected in capitals though slipWords gives it in mixed case.
        for (const char* expected :
             {"ВЫПЛАТА ПРИЗА", "Анна", "12 500 ₴ (по сделке)", "Двенадцать тысяч пятьсот", "Выдал",
              "Получил", "Глеб", "Одна тысяча"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                    << text.toStdString();
        }
        // The third slip is not part of the deal, so its amount must stand without the note.
        EXPECT_FALSE(text.contains(QStringLiteral("4 000 ₴ (по сделке)")));
        keepPictures(pdf, doc == &a4 ? QStringLiteral("payout-slips-a4")
                                     : QStringLiteral("payout-slips-roll"));
    }
}

// The session summary is one A4 page whatever the field: a big field's results get tighter,
// and beyond what the page holds the rest is counted, not cut off silently.
TEST(Printing, TheSessionSummaryKeepsToOnePage) {
    SessionSheet sheet;
    sheet.event = QStringLiteral("Пятничный турнир");
    sheet.subtitle = QStringLiteral("18.12.2026 · 3:45 · 120 игроков");
    sheet.moneyTitle = QStringLiteral("Деньги");
    sheet.money = {{"Общий фонд", "24 000 ₴"}, {"Клубный сбор", "2 400 ₴"}};
    sheet.payoutsTitle = QStringLiteral("Выплаты");
    sheet.deal = QStringLiteral("Сделка: ICM · на игру 500 ₴");
    sheet.payouts = {{"#1", "Анна", "10 000 ₴"}, {"#2", "Борис", "6 000 ₴"}};
    sheet.resultsTitle = QStringLiteral("Результаты");
    sheet.resultHeads = {"Место", "Игрок", "Внесено", "Выиграно", "Баланс"};
    for (int i = 0; i < 120; ++i) {
        sheet.results.push_back({QString::number(i + 1), QStringLiteral("Игрок %1").arg(i + 1),
                                 "200 ₴", "0 ₴", "-200 ₴"});
    }
    // %1 takes the number of results left out. The check for "и ещё 65" means that 55 of the 120
    // rows fit, so a change to the row height or to the blocks above can move that number.
    sheet.moreResults = QStringLiteral("… и ещё %1");
    sheet.profit = {"Прибыль клуба", "+2 400 ₴"};
    sheet.printed = QStringLiteral("Напечатано 18.12.2026 21:40");
    const SessionSummarySheet doc(sheet);
    EXPECT_EQ(doc.pageCount(), 1);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    QTemporaryDir dir;
    const QByteArray pdf = pdfBytes(doc);
    const QString text = pdfText(pdf, dir.path());
    // (pdftotext reads some signs of the font as spaces: the checks keep to words and figures.)
    for (const char* expected : {"Пятничный турнир", "Сделка", "ICM", "на игру 500 ₴", "Игрок 1 ",
                                 "Прибыль клуба", "2 400 ₴", "и ещё 65"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Игрок 120"))) << "not all 120 fit one page";
    keepPictures(pdf, QStringLiteral("session-summary"));

    // Keeps the first 20 rows and leaves moreResults set, so the line must vanish because nothing
    // is left out, not because its text is missing.
    sheet.results.resize(20);
    const QString few = pdfText(pdfBytes(SessionSummarySheet(sheet)), dir.path());
    EXPECT_TRUE(few.contains(QStringLiteral("Игрок 20")));
    EXPECT_FALSE(few.contains(QStringLiteral("и ещё")));
}

// Forty players a sheet, the heads on each, every sheet numbered.
TEST(Printing, StandingsRunOverSheets) {
    StandingsTable table;
    table.title = QStringLiteral("Рейтинг сезона · Зима 2026");
    table.subtitle = QStringLiteral("01.01.2026 – 31.03.2026 · лучшие 10 игр");
    table.heads = {"Место", "Игрок", "Игр", "Очки", "Лучшее", "Победы", "Призовые"};
    // 85 players fill two sheets of 40 and put 5 on a third. Each row holds seven values, in the
    // order of the heads.
    for (int i = 0; i < 85; ++i) {
        table.rows.push_back({QString::number(i + 1), QStringLiteral("Игрок %1").arg(i + 1), "10",
                              QString::number(500 - i), "1", "2", "1 000 ₴"});
    }
    table.page = QStringLiteral("Страница %1 из %2");
    const StandingsSheet doc(table);
    EXPECT_EQ(doc.pageCount(), 3);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    QTemporaryDir dir;
    const QByteArray pdf = pdfBytes(doc);
    const QString text = pdfText(pdf, dir.path());
    for (const char* expected :
         {"Рейтинг сезона", "Игрок 1 ", "Игрок 85", "Страница 3 из 3", "Призовые"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // The word occurs in no title or row, so each match is one printed line of heads, and three
    // sheets give three.
    EXPECT_EQ(text.count(QStringLiteral("Призовые")), 3) << "the heads on every sheet";
    keepPictures(pdf, QStringLiteral("standings"));
}

}  // namespace
}  // namespace tablemark::printing
