/*
 * Turns a finished tournament record into a workbook: a report sheet, a players sheet and, when
 * anyone worked, a staff sheet. `build` computes the currency and the ledger once and passes them
 * to each sheet, so totals that appear on several sheets agree. The report is written top to
 * bottom through a ReportWriter, with sections and lines that do not apply left out. The players
 * sheet is driven by a list of columns chosen from the record, and its totals row has to be built
 * with the same choices in the same order.
 */
#include "reports/export/sessionworkbook.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>

#include "engine/text/format.h"
#include "records/session/sessionledger.h"
#include "records/staff/staffpay.h"
#include "reports/export/workbookstyle.h"

namespace tablemark::sessionworkbook {

using namespace workbook;
using namespace workbookstyle;

namespace {

// The figures of the record the sheets share.
struct Figures {
    QString currency;
    SessionLedger ledger;
};
// The ledger is derived from the whole record, so it is made here once rather than by each sheet.
Figures figuresOf(const SessionRecord& s) {
    return {sessionCurrency(s), ledgerOf(s)};
}

// How a row settled: by one method, by both, only in part, or not at all.
QString paymentMethodOf(const SessionPlayer& row) {
    // A settled row reports its stored method as it is. Otherwise any payment at all counts as
    // partial: 500 paid towards 2000 gives "partial", 0 gives "none".
    if (row.isPaid) {
        return row.player.paymentMethod;
    }
    return paidTotal(row.player) > 0 ? QStringLiteral("partial") : QStringLiteral("none");
}

QString paymentText(const QString& method) {
    if (method == QLatin1String("cash")) {
        return QStringLiteral("Наличка");
    }
    if (method == QLatin1String("card")) {
        return QStringLiteral("Карта");
    }
    if (method == QLatin1String("mixed")) {
        return QStringLiteral("Нал + карта");
    }
    if (method == QLatin1String("partial")) {
        return QStringLiteral("Частично");
    }
    // "none" ends up here, and so does any method without a caption above, so an unknown value
    // shows a dash rather than raw text.
    return QStringLiteral("—");
}

QString dealMethodText(DealMethod method) {
    // There is no default case, which lets a compiler warn when a new method is added. Custom
    // leaves the switch and shares the final return with any value outside the enum.
    switch (method) {
        case DealMethod::Icm:
            return QStringLiteral("ICM");
        case DealMethod::ChipChop:
            return QStringLiteral("Чип-чоп");
        case DealMethod::Even:
            return QStringLiteral("Поровну");
        case DealMethod::Custom:
            break;
    }
    return QStringLiteral("Свои суммы");
}

QString roleText(StaffRole role) {
    switch (role) {
        case StaffRole::Manager:
            return QStringLiteral("Менеджер");
        case StaffRole::Admin:
            return QStringLiteral("Администратор");
        // Dealer is handled here together with any other value, so a role added to the enum would
        // read as a dealer until it gets its own case.
        default:
            return QStringLiteral("Дилер");
    }
}

Sheet reportSheet(const SessionRecord& s, const Figures& f) {
    Sheet sheet;
    sheet.name = QStringLiteral("Отчёт");
    int column = 0;
    for (const double width : {22, 20, 12, 14, 14}) {
        sheet.columnWidths[column++] = width;
    }
    sheet.rowHeights[0] = 30;
    sheet.rowHeights[1] = 22;
    const QString& cur = f.currency;
    const SessionSummary& sum = s.summary;
    ReportWriter w(sheet);
    w.banner(QStringLiteral("TORMELLE POKER CLUB"),
             {kTitle, kDark, Border::None, Align::Center, true});
    w.banner(sessionName(s) + QStringLiteral("  |  ") + s.date + QStringLiteral("  |  ") +
                 format::elapsedText(s.totalDurationMs),
             {kSubtitle, kDark, Border::None, Align::Center, true});
    w.skip();

    w.section(QStringLiteral("ФИНАНСОВАЯ СВОДКА"), kHeaderBlue);
    w.line(QStringLiteral("Игроков"), number(static_cast<double>(sum.totalPlayers), value()));
    w.line(QStringLiteral("Ребаев"), number(static_cast<double>(sum.totalRebuys), value()));
    w.line(QStringLiteral("Адд-онов"), number(static_cast<double>(sum.totalAddons), value()));
    w.skip();
    w.money(QStringLiteral("Бай-ин"), static_cast<double>(recordedConfig(s).buyIn), cur);
    w.money(QStringLiteral("Общий фонд"), static_cast<double>(sum.grossPool), cur);
    // The fee line appears only when there is a fee, as do the guarantee and overlay lines further
    // down; the gross and net pools are always listed.
    if (sum.clubFee > 0) {
        w.money(QStringLiteral("Клубный сбор"), static_cast<double>(sum.clubFee), cur, kAccent);
    }
    w.money(QStringLiteral("Чистый фонд"), static_cast<double>(sum.netPool), cur);
    // Without a bounty pool neither this line nor the main pool line below is written, as there is
    // no split to show.
    if (sum.bountyPool > 0) {
        w.money(QStringLiteral("Баунти фонд"), static_cast<double>(sum.bountyPool), cur);
    }
    if (sum.bountyPool > 0) {
        w.money(QStringLiteral("Основной фонд"), static_cast<double>(sum.mainPool), cur);
    }
    if (sum.guarantee > 0) {
        w.money(QStringLiteral("Гарант"), static_cast<double>(sum.guarantee), cur);
    }
    if (sum.overlay > 0) {
        w.money(QStringLiteral("Оверлей"), static_cast<double>(sum.overlay), cur, kRedFont);
    }
    // What the club adds to reach the guarantee is part of what is paid out: a main pool of 90,000
    // with an overlay of 10,000 shows 100,000.
    w.money(QStringLiteral("Призовой фонд"), static_cast<double>(sum.mainPool + sum.overlay), cur,
            kGreenFont);
    w.skip();

    if (s.deal) {
        // The deal the players left made, each one's amount as agreed (the play-on's save on
        // its own line).
        const Deal& deal = *s.deal;
        w.section(QStringLiteral("СДЕЛКА"), kAmber);
        // The method line explains how the shares were reached; the amounts below are read from
        // the deal and not recalculated.
        w.line(QStringLiteral("Способ"), text(dealMethodText(deal.method), value()));
        for (const DealShare& share : deal.shares) {
            w.money(share.name, static_cast<double>(share.amount), cur);
        }
        if (deal.save > 0) {
            w.money(QStringLiteral("Оставлено на игру"), static_cast<double>(deal.save), cur);
        }
        w.skip();
    }

    const SessionLedger& l = f.ledger;
    w.section(QStringLiteral("ОПЛАТА"), kGreen);
    w.money(QStringLiteral("Наличкой"), static_cast<double>(l.cashIn), cur, kGreenFont);
    w.money(QStringLiteral("На карту"), static_cast<double>(l.cardIn), cur, kBlueFont);
    // Money marked as paid without counting as cash or card gets its own line, and only when there
    // is some.
    if (l.otherIn > 0) {
        w.money(QStringLiteral("Отмечено оплаченным"), static_cast<double>(l.otherIn), cur);
    }
    if (l.keptFromWinnings > 0) {
        w.money(QStringLiteral("Удержано из выигрышей"), static_cast<double>(l.keptFromWinnings),
                cur);
    }
    // Written even when it is 0, so the report states outright that nobody owes anything. The
    // players sheet leaves its matching line out in that case.
    w.money(QStringLiteral("Не оплачено"), static_cast<double>(l.unpaid), cur, kRedFont);
    w.money(QStringLiteral("Всего собрано"), static_cast<double>(l.collected()), cur);
    w.skip();

    // The whole section depends on the total, so a night without side sales has no empty heading.
    if (f.ledger.sideSales.total() > 0) {
        w.section(QStringLiteral("ДОП. ПРОДАЖИ"), kAmber);
        const std::pair<const char*, double> categories[] = {{"Напитки", f.ledger.sideSales.drinks},
                                                             {"Еда", f.ledger.sideSales.food},
                                                             {"Кальян", f.ledger.sideSales.hookah},
                                                             {"Другое", f.ledger.sideSales.other}};
        for (const auto& [caption, sales] : categories) {
            // Categories that sold nothing are skipped; the total below comes from the ledger and
            // does not depend on which lines were shown.
            if (sales > 0) {
                w.money(QString::fromUtf8(caption), sales, cur);
            }
        }
        w.money(QStringLiteral("Итого"), f.ledger.sideSales.total(), cur);
        w.skip();
    }

    if (!s.staffRecords.empty()) {
        w.section(QStringLiteral("ПЕРСОНАЛ"), kBlue);
        for (const StaffRecord& r : s.staffRecords) {
            // Staff lines need four cells, more than the writer's caption and value, so they are
            // put into the sheet directly at the writer's current row. The skip at the end of the
            // loop moves the writer on; without it the next person would overwrite this one.
            const int row = w.row();
            sheet.put(row, 0, text(r.name, label()));
            sheet.put(row, 1, text(roleText(r.role), label()));
            sheet.put(row, 2, text(staffpay::plainNumber(r.hours) + QStringLiteral("ч"), value()));
            sheet.put(row, 3, text(amount(r.earnings, cur), value()));
            w.skip();
        }
        const int row = w.row();
        sheet.put(row, 0, text(QStringLiteral("Итого:"), {kBold, std::nullopt, Border::Thin}));
        // The sum comes from the ledger, the same figure the profit section and the staff sheet
        // use, and is not added up from the rows above.
        sheet.put(row, 3, text(amount(f.ledger.staffPay, cur), value(kRedFont)));
        // The first skip leaves the total row just filled by hand, the second leaves a blank row
        // before the profit section.
        w.skip();
        w.skip();
    }

    w.section(QStringLiteral("ПРИБЫЛЬ"), l.profit >= 0 ? kGreen : kRed);
    // Callers pass a positive amount and say with `gained` which way it counts; that flag picks
    // both the colour and the sign, so the two cannot disagree.
    const auto item = [&](const char* caption, double amount, bool gained) {
        w.money(QString::fromUtf8(caption), amount, cur, gained ? kGreenFont : kRedFont,
                gained ? QStringLiteral("+") : QStringLiteral("-"));
    };
    item("Клубный сбор", static_cast<double>(l.clubFee), true);
    if (l.sideSales.total() > 0) {
        item("Доп. продажи", l.sideSales.total(), true);
    }
    // The bounty balance can go either way. Above 0 it is income for the club; below 0 it is
    // negated, so -500 is listed as a loss of 500 and not with two minus signs. At 0 no line is
    // written.
    if (l.unclaimedBounties > 0) {
        item("Баунти без победителя", static_cast<double>(l.unclaimedBounties), true);
    } else if (l.unclaimedBounties < 0) {
        item("Баунти сверх фонда", static_cast<double>(-l.unclaimedBounties), false);
    }
    // Listed as income: prize money that was not paid out stays with the club.
    if (l.prizeRemainder > 0) {
        item("Остаток призового фонда", static_cast<double>(l.prizeRemainder), true);
    }
    if (l.overlay > 0) {
        item("Оверлей", static_cast<double>(l.overlay), false);
    }
    if (l.staffPay > 0) {
        item("Персонал", l.staffPay, false);
    }
    // Breaking even counts as a gain, so a profit of 0 is shown in green with a plus.
    const bool gain = l.profit >= 0;
    const Style total{gain ? kBigGreen : kBigRed, gain ? kLightGreen : kLightRed, Border::Medium};
    Style totalValue = total;
    // The caption keeps the default alignment, and only the copy used for the figure is set to the
    // right.
    totalValue.align = Align::Right;
    const int last = w.row();
    sheet.put(last, 0, text(QStringLiteral("ИТОГО ПРИБЫЛЬ"), total));
    sheet.put(last, 1,
              text((gain ? QStringLiteral("+") : QString()) + amount(l.profit, cur), totalValue));
    sheet.lastRow = last + 1;
    sheet.lastColumn = 4;
    return sheet;
}

// A column of the players sheet: its header, width and how a player's cell is made.
struct Column {
    QString header;
    double width;
    // Makes one player's cell. `index` is the player's position in the printed order from 0, and
    // `base` carries the row's shade and border, which the function adapts and should not drop.
    std::function<Cell(const SessionPlayer&, int index, const Style& base)> cell;
};

Sheet playersSheet(const SessionRecord& s, const Figures& f) {
    const QString& cur = f.currency;
    // These three flags decide which optional columns exist. The totals row tests the same flags
    // again, so a change to one place has to be made in the other.
    const bool bounty = recordedConfig(s).bountyEnabled;
    const bool sales = f.ledger.sideSales.total() > 0;
    const bool comments =
        std::any_of(s.players.begin(), s.players.end(),
                    [](const SessionPlayer& r) { return !r.player.comment.isEmpty(); });
    const auto centred = [](Style style) {
        style.align = Align::Center;
        return style;
    };
    // A null font keeps the one the style already has, which lets callers colour a cell only under
    // a condition.
    const auto right = [](Style style, const Font* font = nullptr) {
        style.align = Align::Right;
        if (font) {
            style.font = *font;
        }
        return style;
    };
    // A zero becomes an empty text cell, so the few players who bought something stand out in the
    // sales columns.
    const auto blankOrNumber = [](double v, const Style& style) {
        return v == 0 ? text(QString(), style) : number(v, style);
    };

    std::vector<Column> columns;
    // Many of the column functions capture local helpers and data by reference. That works because
    // the columns are used up before this function returns; the list must not be handed out or
    // kept. The number shown is the printed position plus 1, not the finishing place.
    columns.push_back({QStringLiteral("№"), 4, [&](const SessionPlayer&, int i, const Style& b) {
                           return number(i + 1, centred(b));
                       }});
    columns.push_back({QStringLiteral("Имя"), 20, [](const SessionPlayer& r, int, Style b) {
                           b.font = kBold;
                           return text(r.player.name, b);
                       }});
    // A tie of a hand-for-hand hand reads "5–6" on each of its players.
    const QHash<QString, PlaceShare> shares = placeSharesOf(s);
    columns.push_back(
        {QStringLiteral("Место"), 8, [&](const SessionPlayer& r, int, const Style& b) {
             const auto share = shares.constFind(r.player.id);
             // Only a tied share replaces the stored position. Players without a share, or with
             // one of their own, fall through to the finishing position, or a dash when none was
             // recorded.
             if (share != shares.cend() && share->tied()) {
                 return text(placeText(*share), centred(b));
             }
             return r.player.finishPosition ? number(*r.player.finishPosition, centred(b))
                                            : text(QStringLiteral("—"), centred(b));
         }});
    columns.push_back(
        {QStringLiteral("Ребаи"), 8, [&](const SessionPlayer& r, int, const Style& b) {
             return number(r.player.rebuys, centred(b));
         }});
    columns.push_back(
        {QStringLiteral("Адд-оны"), 10, [&](const SessionPlayer& r, int, const Style& b) {
             return number(r.player.addons, centred(b));
         }});
    if (bounty) {
        columns.push_back(
            {QStringLiteral("Баунти"), 8, [&](const SessionPlayer& r, int, const Style& b) {
                 return number(r.player.bountyWins, centred(b));
             }});
    }
    // The currency is in the header, so the cells below can hold bare numbers that a spreadsheet
    // can add up.
    columns.push_back({QStringLiteral("Должен (%1)").arg(cur), 14,
                       [&](const SessionPlayer& r, int, const Style& b) {
                           return number(static_cast<double>(r.totalOwed), right(b));
                       }});
    columns.push_back({QStringLiteral("Приз (%1)").arg(cur), 14,
                       [&](const SessionPlayer& r, int, const Style& b) {
                           // Prize and bounty money are combined: a prize of 3000 with 500 in
                           // bounties shows 3500. The totals row uses the same sum.
                           return number(static_cast<double>(r.totalWon + r.bountyEarnings),
                                         right(b, r.totalWon > 0 ? &kGreenFont : nullptr));
                       }});
    columns.push_back({QStringLiteral("Баланс (%1)").arg(cur), 14,
                       [&](const SessionPlayer& r, int, const Style& b) {
                           return number(static_cast<double>(r.netBalance),
                                         right(b, r.netBalance >= 0 ? &kGreenFont : &kRedFont));
                       }});
    // Noted right after the column is added, because its place depends on the bounty column: 7
    // without it, 8 with it. The payment lines under the table use it to line up.
    const int balanceColumn = static_cast<int>(columns.size()) - 1;
    columns.push_back({QStringLiteral("Оплата"), 12, [&](const SessionPlayer& r, int, Style b) {
                           b = centred(b);
                           const QString method = paymentMethodOf(r);
                           // Only pure cash and pure card are coloured; mixed, partial and unpaid
                           // rows keep the row's own shade.
                           if (method == QLatin1String("cash")) {
                               b.font = kGreenFont;
                               b.fill = kLightGreen;
                           } else if (method == QLatin1String("card")) {
                               b.font = kBlueFont;
                               b.fill = kLightBlue;
                           }
                           return text(paymentText(method), b);
                       }});
    const int paymentColumn = static_cast<int>(columns.size()) - 1;
    if (sales) {
        // Sales outside these three have no column of their own. The sum column further down takes
        // the player's total directly and does not add up the three cells.
        const std::pair<const char*, double> categories[] = {
            {"Напитки", 10}, {"Еда", 8}, {"Кальян", 10}};
        int which = 0;
        for (const auto& [header, width] : categories) {
            columns.push_back(
                {QString::fromUtf8(header), width,
                 [&, which](const SessionPlayer& r, int, const Style& b) {
                     // `which` is captured by value while the rest is by reference. Each column
                     // has to remember its own number, since the counter has moved on, and gone
                     // out of scope, by the time the cells are made.
                     const SideSales own = sideSalesOf(r.player);
                     const double v = which == 0 ? own.drinks : which == 1 ? own.food : own.hookah;
                     return blankOrNumber(v, centred(b));
                 }});
            ++which;
        }
        columns.push_back(
            {QStringLiteral("Доп.итого"), 12, [&](const SessionPlayer& r, int, const Style& b) {
                 const double v = sideSalesOf(r.player).total();
                 return blankOrNumber(v, right(b, v > 0 ? &kAccent : nullptr));
             }});
    }
    // The widest column is added last, and only if at least one player has a comment.
    if (comments) {
        columns.push_back(
            {QStringLiteral("Комментарий"), 30, [](const SessionPlayer& r, int, Style b) {
                 b.font.italic = true;
                 return text(r.player.comment, b);
             }});
    }

    Sheet sheet;
    sheet.name = QStringLiteral("Игроки");
    sheet.landscape = true;
    sheet.rowHeights[0] = 24;
    // Fixed from here on: the header, every player row and the totals row are all filled across
    // this many columns.
    const int width = static_cast<int>(columns.size());
    for (int c = 0; c < width; ++c) {
        sheet.columnWidths[c] = columns[static_cast<std::size_t>(c)].width;
        sheet.put(0, c, text(columns[static_cast<std::size_t>(c)].header, columnHeader()));
    }

    const std::vector<const SessionPlayer*> rows = playersByPlace(s);
    int row = 1;
    // `i` counts players from 0 for numbering and shading, while `row` runs one ahead because the
    // header occupies row 0.
    for (std::size_t i = 0; i < rows.size(); ++i, ++row) {
        const Style base{kNormal, i % 2 == 0 ? kZebraEven : kZebraOdd, Border::Thin, Align::General,
                         true};
        for (int c = 0; c < width; ++c) {
            sheet.put(
                row, c,
                columns[static_cast<std::size_t>(c)].cell(*rows[i], static_cast<int>(i), base));
        }
    }

    // The totals.
    ++row;
    const Style totals{kBold, kLightGrey, Border::Medium, Align::Center};
    const Style totalsLeft{kBold, kLightGrey, Border::Medium};
    const Style totalsRight{kBold, kLightGrey, Border::Medium, Align::Right};
    double rebuys = 0, addons = 0, knockouts = 0, owed = 0, won = 0, balance = 0;
    // Runs over the record's players instead of the sorted rows, since the order makes no
    // difference to a sum.
    for (const SessionPlayer& r : s.players) {
        rebuys += r.player.rebuys;
        addons += r.player.addons;
        knockouts += r.player.bountyWins;
        owed += static_cast<double>(r.totalOwed);
        won += static_cast<double>(r.totalWon + r.bountyEarnings);
        balance += static_cast<double>(r.netBalance);
    }
    // One cell per column, in the order the columns were added: number, name, place, rebuys and
    // add-ons come first. A column without its cell here would shift every later sum and make the
    // copy loop below read past the end.
    std::vector<Cell> sums{text(QString(), totals), text(QStringLiteral("ИТОГО"), totalsLeft),
                           text(QString(), totals), number(rebuys, totals), number(addons, totals)};
    if (bounty) {
        sums.push_back(number(knockouts, totals));
    }
    sums.push_back(number(owed, totalsRight));
    sums.push_back(number(won, totalsRight));
    sums.push_back(number(balance, totalsRight));
    // The payment method has nothing to add up, but its column still needs a cell.
    sums.push_back(text(QString(), totals));
    if (sales) {
        // Matches the three category columns; the grand total pushed after the loop belongs to the
        // sum column.
        for (const double v :
             {f.ledger.sideSales.drinks, f.ledger.sideSales.food, f.ledger.sideSales.hookah}) {
            sums.push_back(blankOrNumber(v, totals));
        }
        sums.push_back(number(f.ledger.sideSales.total(), totalsRight));
    }
    if (comments) {
        sums.push_back(text(QString(), totals));
    }
    // A blank row separates the players from their totals: with 10 players on rows 1 to 10, the
    // totals stand on row 12.
    for (int c = 0; c < width; ++c) {
        sheet.put(row, c, sums[static_cast<std::size_t>(c)]);
    }

    // How the money came in.
    row += 2;
    const Style paymentLabel{kBold, std::nullopt, Border::Thin, Align::Right};
    // Each call writes at `row` and then moves it down, so the order of the calls is the order on
    // the sheet. With the totals on row 12, the first line lands on row 14.
    const auto paymentLine = [&](const char* caption, double money, const Font& font,
                                 unsigned fill) {
        sheet.put(row, balanceColumn, text(QString::fromUtf8(caption), paymentLabel));
        sheet.put(row, paymentColumn,
                  text(amount(money, cur), {font, fill, Border::Thin, Align::Center}));
        ++row;
    };
    paymentLine("Наличкой:", static_cast<double>(f.ledger.cashIn), kGreenFont, kLightGreen);
    paymentLine("На карту:", static_cast<double>(f.ledger.cardIn), kBlueFont, kLightBlue);
    if (f.ledger.unpaid > 0) {
        paymentLine("Не оплачено:", static_cast<double>(f.ledger.unpaid), kRedFont, kLightRed);
    }
    // `row` already points below the last payment line, hence the step back.
    sheet.lastRow = row - 1;
    sheet.lastColumn = width - 1;
    return sheet;
}

// Gives each staff record a row, with the times and payment type that the report sheet leaves out.
Sheet staffSheet(const SessionRecord& s, const Figures& f) {
    Sheet sheet;
    sheet.name = QStringLiteral("Персонал");
    sheet.rowHeights[0] = 24;
    const std::pair<QString, double> headers[] = {{QStringLiteral("Имя"), 20},
                                                  {QStringLiteral("Роль"), 16},
                                                  {QStringLiteral("Начало"), 10},
                                                  {QStringLiteral("Конец"), 10},
                                                  {QStringLiteral("Часов"), 8},
                                                  {QStringLiteral("Тип оплаты"), 14},
                                                  {QStringLiteral("ЗП (%1)").arg(f.currency), 12}};
    int c = 0;
    for (const auto& [header, width] : headers) {
        sheet.columnWidths[c] = width;
        // The increment belongs to this line so that the width set just above goes to the same
        // column.
        sheet.put(0, c++, text(header, columnHeader()));
    }
    const QLocale russian(QLocale::Russian);
    // Shows the time in the computer's local zone, as a clock time without a date, so a shift
    // running past midnight can end on an earlier hour than it began.
    const auto clock = [&](qint64 ms) {
        return russian.toString(QDateTime::fromMSecsSinceEpoch(ms).time(), QStringLiteral("HH:mm"));
    };
    int row = 1;
    for (std::size_t i = 0; i < s.staffRecords.size(); ++i, ++row) {
        const StaffRecord& r = s.staffRecords[i];
        const Style base{kNormal, i % 2 == 0 ? kZebraEven : kZebraOdd, Border::Thin, Align::General,
                         true};
        Style centred = base;
        centred.align = Align::Center;
        Style name = base;
        name.font = kBold;
        Style pay = base;
        pay.font = kGreenFont;
        pay.align = Align::Right;
        sheet.put(row, 0, text(r.name, name));
        sheet.put(row, 1, text(roleText(r.role), base));
        sheet.put(row, 2, text(clock(r.startedAt), centred));
        // An end time of 0 means none was recorded; a dash is shown because formatting it would
        // print the clock time of the epoch.
        sheet.put(row, 3, text(r.endedAt > 0 ? clock(r.endedAt) : QStringLiteral("—"), centred));
        // Hours and pay are stored as numbers here, unlike on the report sheet, where they are
        // text with a unit or currency.
        sheet.put(row, 4, number(r.hours, centred));
        sheet.put(row, 5,
                  text(r.paymentType == PaymentType::Daily ? QStringLiteral("За день")
                                                           : QStringLiteral("Почасовая"),
                       base));
        sheet.put(row, 6, number(r.earnings, pay));
    }
    // Leaves one row free before the total: three records fill rows 1 to 3, and the total goes on
    // row 5.
    ++row;
    sheet.put(row, 5, text(QStringLiteral("Итого:"), {kBold, std::nullopt, Border::Medium}));
    sheet.put(row, 6,
              number(f.ledger.staffPay, {kBigGreen, std::nullopt, Border::Medium, Align::Right}));
    sheet.lastRow = row;
    sheet.lastColumn = 6;
    return sheet;
}

}  // namespace

Workbook build(const SessionRecord& session) {
    const Figures f = figuresOf(session);
    Workbook book;
    book.sheets.push_back(reportSheet(session, f));
    book.sheets.push_back(playersSheet(session, f));
    // Without staff records the sheet would hold only headers and a total, so it is left out, as
    // is the staff section of the report.
    if (!session.staffRecords.empty()) {
        book.sheets.push_back(staffSheet(session, f));
    }
    return book;
}

QString fileName(const SessionRecord& session) {
    QString kept;
    for (const QChar c : sessionName(session)) {
        const char16_t u = c.unicode();
        // Only characters on this list are kept, so slashes, colons and quotes in a tournament's
        // name never reach the file name: "Friday #5: Turbo" becomes "Friday 5 Turbo".
        const bool latin = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        // The Ukrainian letters are listed one by one because their code points lie outside the
        // two ranges.
        const bool cyrillic = (u >= u'а' && u <= u'я') || (u >= u'А' && u <= u'Я') ||
                              QStringLiteral("іІїЇєЄґҐ").contains(c);
        const bool digit = u >= u'0' && u <= u'9';
        if (latin || cyrillic || digit || u == u' ') {
            kept += c;
        }
    }
    // The date comes from the record; only digits and dashes of it reach the file name.
    QString date;
    for (const QChar c : session.date) {
        if (c.isDigit() || c == QLatin1Char('-')) {
            date += c;
        }
    }
    // Trimming comes after the filter, as dropping a symbol at either end can leave a space there:
    // "Turbo !" is kept as "Turbo " and then loses the space.
    return kept.trimmed() + QLatin1Char(' ') + date + QStringLiteral(".xlsx");
}

}  // namespace tablemark::sessionworkbook
