#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "printing/seatcards.h"

namespace tablemark::printing {
namespace {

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
    w.page = QStringLiteral("Страница %1 из %2");
    return w;
}

std::vector<SeatCard> cards(int count) {
    std::vector<SeatCard> out;
    for (int i = 0; i < count; ++i) {
        out.push_back({QStringLiteral("Игрок %1").arg(i + 1), 1 + i / 9, 1 + i % 9});
    }
    return out;
}

// The text a PDF viewer would find in the file, through poppler's pdftotext.
QString pdfText(const QByteArray& pdf, const QString& dir) {
    const QString file = dir + QStringLiteral("/doc.pdf");
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(pdf);
    out.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Eight cards to a sheet; the PDF holds each player's name, table and seat, in the order the
// floor hands them out, and its first sheet renders to a picture with ink on it.
TEST(Printing, SeatCardsFillSheetsOfEight) {
    const SeatCards doc(cards(9), words());
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(SeatCards({}, words()).pageCount(), 1) << "an empty document is one blank sheet";
    const QByteArray pdf = pdfBytes(doc);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QImage first = pageImage(doc, 0, 595);
    const QImage second = pageImage(doc, 1, 595);
    int inkFirst = 0;
    int inkSecond = 0;
    for (int y = 0; y < first.height(); y += 2) {
        for (int x = 0; x < first.width(); x += 2) {
            inkFirst += qGray(first.pixel(x, y)) < 128;
            inkSecond += qGray(second.pixel(x, y)) < 128;
        }
    }
    EXPECT_GT(inkFirst, 4 * inkSecond) << "eight cards on the first sheet, one on the second";
    EXPECT_GT(inkSecond, 0);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    QTemporaryDir dir;
    const QString text = pdfText(pdf, dir.path());
    EXPECT_TRUE(text.contains(QStringLiteral("Игрок 9"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Пятничный турнир")));
    EXPECT_TRUE(text.contains(QStringLiteral("СТОЛ")));
    EXPECT_LT(text.indexOf(QStringLiteral("Игрок 1")), text.indexOf(QStringLiteral("Игрок 8")));
    // A picture of each sheet, to look at, when asked for.
    const QString pictures = qEnvironmentVariable("TABLEMARK_PRINT_PICTURES");
    if (!pictures.isEmpty()) {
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

}  // namespace
}  // namespace tablemark::printing
