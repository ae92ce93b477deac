/*
 * Turns a season's standings into a one-sheet workbook held in memory, as cells and styles with no
 * file written. The sheet is filled from the top down: two merged banner rows, an empty row, the
 * column headings, then a row for each standing in the order the caller passed them. The helpers
 * put the season's dates and scoring rules into words for the second banner. A download name is
 * made separately, from the season's name alone.
 */
#include "reports/export/standingsworkbook.h"

#include <QDate>

#include "reports/export/workbookstyle.h"

namespace tablemark::standingsworkbook {

using namespace workbook;
using namespace workbookstyle;

namespace {

// Reformats an ISO day, so "2024-03-05" becomes "05.03.2024". A string that doesn't parse gives an
// invalid date, which prints as an empty string.
QString dayText(const QString& isoDate) {
    return QDate::fromString(isoDate, Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
}

// Starts with the way places earn points and appends only the extras that are above zero. Table
// points with participation 5, no knockout points and bestGames 10 read "очки за места, +5 за
// игру, лучшие 10 игр".
QString rulesText(const Season& s) {
    QString rule;
    switch (s.points) {
        case SeasonPoints::Rating:
            rule = QStringLiteral("очки рейтинга за место");
            break;
        case SeasonPoints::Table:
            rule = QStringLiteral("очки за места");
            break;
        case SeasonPoints::Formula:
            rule = QStringLiteral("round(%1·√n / √место)").arg(s.formulaBase);
            break;
    }
    if (s.participation > 0) {
        rule += QStringLiteral(", +%1 за игру").arg(s.participation);
    }
    if (s.perKnockout > 0) {
        rule += QStringLiteral(", +%1 за нокаут").arg(s.perKnockout);
    }
    if (s.bestGames > 0) {
        rule += QStringLiteral(", лучшие %1 игр").arg(s.bestGames);
    }
    return rule;
}

}  // namespace

Workbook build(const Season& season, const std::vector<Standing>& rows, const QString& currency) {
    Sheet sheet;
    sheet.name = QStringLiteral("Рейтинг");
    // Widths and headings come from this one list and so stay in step. The banner merges and
    // lastColumn name the last column, 6, by hand and must change with it.
    const std::pair<const char*, double> columns[] = {
        {"Место", 8},   {"Игрок", 26}, {"Игр", 8},      {"Очки", 10},
        {"Лучшее", 10}, {"Победы", 9}, {"Призовые", 14}};
    int c = 0;
    for (const auto& [title, width] : columns) {
        sheet.columnWidths[c++] = width;
    }
    sheet.rowHeights[0] = 30;
    sheet.rowHeights[1] = 22;
    // The value goes into the first cell of the merged range, where the XLSX writer looks for it.
    const auto banner = [&](int row, const QString& value, const Font& font) {
        sheet.put(row, 0, text(value, {font, kDark, Border::None, Align::Center, true}));
        sheet.merges.push_back({row, 0, row, 6});
    };
    banner(0, QStringLiteral("РЕЙТИНГ СЕЗОНА · ") + season.name, kTitle);
    banner(1,
           dayText(season.firstDate) + QStringLiteral(" – ") + dayText(season.lastDate) +
               QStringLiteral("  |  ") + rulesText(season),
           kSubtitle);
    // Row 2 stays empty between the banners and the headings.
    constexpr int kHead = 3;
    c = 0;
    for (const auto& [title, width] : columns) {
        sheet.put(kHead, c++, text(QString::fromUtf8(title), columnHeader()));
    }
    int row = kHead;
    for (const Standing& s : rows) {
        // Advanced before writing, so the first player lands on row 4 and row ends on the last row
        // used. With no standings it stays on the heading row.
        ++row;
        const unsigned zebra = row % 2 ? kZebraOdd : kZebraEven;
        // Lays the row's stripe over a shared style; the style is a copy, so the next row starts
        // clean.
        const auto cell = [&](Style style) {
            style.fill = zebra;
            return style;
        };
        sheet.put(row, 0, number(s.rank, cell(value(s.rank <= 3 ? kBold : kNormal))));
        sheet.put(row, 1, text(s.name, cell(label())));
        // When fewer games count than were played, both are shown: 12 played with 8 counted gives
        // "12 (8)".
        sheet.put(row, 2,
                  text(s.counted < s.games ? QStringLiteral("%1 (%2)").arg(s.games).arg(s.counted)
                                           : QString::number(s.games),
                       cell(value(kNormal))));
        sheet.put(row, 3, number(static_cast<double>(s.points), cell(value(kBold))));
        sheet.put(row, 4,
                  s.bestPlace ? number(static_cast<double>(*s.bestPlace), cell(value(kNormal)))
                              : text(QStringLiteral("—"), cell(value(kNormal))));
        sheet.put(row, 5, number(s.wins, cell(value(kNormal))));
        // The currency sign makes this cell text, so a spreadsheet won't add it up as a number.
        sheet.put(row, 6,
                  text(amount(static_cast<double>(s.prize), currency),
                       cell(value(s.prize > 0 ? kGreenFont : kNormal))));
    }
    sheet.lastRow = row;
    sheet.lastColumn = 6;
    Workbook book;
    book.sheets.push_back(std::move(sheet));
    return book;
}

QString fileName(const Season& season) {
    QString kept;
    for (const QChar ch : season.name) {
        if (ch.isLetterOrNumber() || ch == QLatin1Char(' ')) {
            kept += ch;
        }
    }
    // Dropped characters can leave double spaces, which simplified() closes up: "Весна / 2024"
    // becomes "Весна 2024".
    return QStringLiteral("Сезон ") + kept.simplified() + QStringLiteral(".xlsx");
}

}  // namespace tablemark::standingsworkbook
