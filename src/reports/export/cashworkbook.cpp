/*
 * Lays out the record of a finished cash session as a two-sheet workbook and makes its file name.
 * The report sheet goes through a ReportWriter for its captioned sections, then switches to
 * writing cells directly for the table list; the players sheet is a plain grid with one row per
 * sitting. Both only read the record and take the drawer's figures as stored, except for the cash
 * balance, which is worked out here. Each builder sets the sheet's last row and column itself once
 * its cells are in place.
 */
#include "reports/export/cashworkbook.h"

#include <QDateTime>

#include "engine/cash/cashmoney.h"
#include "reports/export/workbookstyle.h"

namespace tablemark::cashworkbook {

using namespace workbook;
using namespace workbookstyle;

namespace {

// Uses the local time zone of the machine doing the export, so the same record can show other
// hours on a computer set to another zone.
QString clockTime(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm"));
}

Sheet reportSheet(const CashSessionRecord& r) {
    Sheet sheet;
    sheet.name = QStringLiteral("Отчёт");
    int column = 0;
    // The widths are for columns 0 to 4 in order, the five columns the table list at the bottom
    // needs.
    for (const double width : {24, 20, 12, 14, 14}) {
        sheet.columnWidths[column++] = width;
    }
    sheet.rowHeights[0] = 30;
    sheet.rowHeights[1] = 22;
    const QString& cur = r.currency;
    const CashSessionDrawer& d = r.drawer;
    ReportWriter w(sheet);
    w.banner(QStringLiteral("TORMELLE POKER CLUB"),
             {kTitle, kDark, Border::None, Align::Center, true});
    w.banner(QStringLiteral("Кеш  |  ") + r.date + QStringLiteral("  |  ") +
                 clockTime(r.startedAt) + QStringLiteral("–") + clockTime(r.finishedAt),
             {kSubtitle, kDark, Border::None, Align::Center, true});
    w.skip();

    w.section(QStringLiteral("КАССА"), kHeaderBlue);
    w.line(QStringLiteral("Игры"), text(cashSessionGames(r), value()));
    w.line(QStringLiteral("Посадок"), number(static_cast<double>(r.players.size()), value()));
    w.line(QStringLiteral("В листе ожидания"), number(static_cast<double>(r.waited), value()));
    w.money(QStringLiteral("Бай-ины наличкой"), static_cast<double>(d.cashIn), cur, kGreenFont);
    w.money(QStringLiteral("Бай-ины картой"), static_cast<double>(d.cardIn), cur, kBlueFont);
    w.money(QStringLiteral("Кеш-ауты"), static_cast<double>(d.cashOut), cur);
    // Cash only: card buy-ins never enter the drawer. With 5000 in by cash, 2000 by card and 3000
    // paid out, the line shows 2000.
    w.money(QStringLiteral("В кассе наличкой"), static_cast<double>(d.cashIn - d.cashOut), cur);
    // Any difference, over or short, is shown in red; only an exact 0 stays in the plain bold
    // font.
    w.money(QStringLiteral("Разница"), static_cast<double>(d.difference), cur,
            d.difference == 0 ? kBold : kRedFont);
    w.skip();

    w.section(QStringLiteral("ДОХОД КЛУБА"), kGreen);
    w.money(QStringLiteral("Плата за время"), static_cast<double>(d.timeCharge), cur);
    w.money(QStringLiteral("Рейк"), static_cast<double>(d.rake), cur);
    w.money(QStringLiteral("ИТОГО"), static_cast<double>(d.take), cur, kBigGreen);
    w.skip();

    w.section(QStringLiteral("СТОЛЫ"), kAmber);
    // From here cells go straight into the sheet, and the writer is not moved along. `row` starts
    // on the header line and is the only position that counts, so nothing more should be written
    // through `w` after this.
    int row = w.row();
    const QString headers[] = {QStringLiteral("Стол"), QStringLiteral("Игра"),
                               QStringLiteral("Мест"), QStringLiteral("Время"),
                               QStringLiteral("Рейк")};
    for (int c = 0; c < 5; ++c) {
        sheet.put(row, c, text(headers[c], columnHeader()));
    }
    for (const CashSessionTable& t : r.tables) {
        ++row;
        sheet.put(row, 0, number(t.number, value(kNormal)));
        sheet.put(row, 1, text(cashGameLabel(t.game, t.stakes), label()));
        sheet.put(row, 2, number(t.seats, value(kNormal)));
        // A table with no closing time of its own is taken to have run until the session finished.
        sheet.put(row, 3,
                  text(clockTime(t.openedAt) + QStringLiteral("–") +
                           clockTime(t.closedAt.value_or(r.finishedAt)),
                       value(kNormal)));
        sheet.put(row, 4, text(amount(static_cast<double>(t.rake), cur), value()));
    }
    // `row` is still on the last line written: the last table, or the header when there were no
    // tables.
    sheet.lastRow = row;
    sheet.lastColumn = 4;
    return sheet;
}

Sheet playersSheet(const CashSessionRecord& r) {
    Sheet sheet;
    sheet.name = QStringLiteral("Игроки");
    sheet.landscape = true;
    // The order here must match the column numbers 0 to 11 used for each player below. A column
    // inserted in one place only would put figures under the wrong header.
    const std::pair<const char*, double> columns[] = {
        {"Игрок", 24},  {"Стол", 7},     {"Игра", 12},     {"Сел", 8},
        {"Ушёл", 8},    {"Часы", 8},     {"Бай-инов", 9},  {"Наличкой", 12},
        {"Картой", 12}, {"Кеш-аут", 12}, {"За время", 11}, {"Результат", 12}};
    int c = 0;
    for (const auto& [title, width] : columns) {
        sheet.put(0, c, text(QString::fromUtf8(title), columnHeader()));
        sheet.columnWidths[c++] = width;
    }
    const QString& cur = r.currency;
    int row = 0;
    for (const CashSessionPlayer& p : r.players) {
        ++row;
        // Data starts on row 1 below the header, so the first player gets the odd shade and the
        // next the even one.
        const unsigned zebra = row % 2 ? kZebraOdd : kZebraEven;
        // Takes the style by value, so the row's shade goes on a copy and every cell helper below
        // can be wrapped in it.
        const auto cell = [&](Style style) {
            style.fill = zebra;
            return style;
        };
        // Money goes in as text with its currency, bold unless another font is passed.
        const auto moneyCell = [&](qint64 m, const Font& font = kBold) {
            return text(amount(static_cast<double>(m), cur), cell(value(font)));
        };
        sheet.put(row, 0, text(p.name, cell(label())));
        sheet.put(row, 1, number(p.table, cell(value(kNormal))));
        sheet.put(row, 2, text(p.game, cell(label())));
        sheet.put(row, 3, text(clockTime(p.seatedAt), cell(value(kNormal))));
        sheet.put(row, 4, text(clockTime(p.leftAt), cell(value(kNormal))));
        sheet.put(row, 5, text(sittingTimeText(p.minutes), cell(value(kNormal))));
        sheet.put(row, 6, number(static_cast<double>(p.buyIns), cell(value(kNormal))));
        sheet.put(row, 7, moneyCell(p.cashIn));
        sheet.put(row, 8, moneyCell(p.cardIn));
        sheet.put(row, 9, moneyCell(p.cashOut));
        sheet.put(row, 10, moneyCell(p.timeCharge));
        // The plus is put on winnings only. A result of exactly 0 gets no sign but is still green.
        sheet.put(row, 11,
                  text((p.result > 0 ? QStringLiteral("+") : QString()) +
                           amount(static_cast<double>(p.result), cur),
                       cell(value(p.result >= 0 ? kGreenFont : kRedFont))));
    }
    // With no players this stays 0, leaving a sheet with just the header row.
    sheet.lastRow = row;
    sheet.lastColumn = 11;
    return sheet;
}

}  // namespace

Workbook build(const CashSessionRecord& record) {
    Workbook book;
    book.sheets.push_back(reportSheet(record));
    book.sheets.push_back(playersSheet(record));
    return book;
}

QString fileName(const CashSessionRecord& record) {
    QString date;
    // Keeps digits and dashes, so slashes and dots from the date do not reach the file name:
    // "12.05" becomes "1205".
    for (const QChar c : record.date) {
        if (c.isDigit() || c == QLatin1Char('-')) {
            date += c;
        }
    }
    return QStringLiteral("Кеш ") + date + QStringLiteral(".xlsx");
}

}  // namespace tablemark::cashworkbook
