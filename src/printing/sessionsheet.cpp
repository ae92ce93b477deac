/*
 * Paints a finished tournament's summary on one page, working down from the top with a running y.
 * The money and payouts stand side by side, and the results start below the longer of the two. The
 * profit and the printing time are placed from the page's bottom edge instead, so the results must
 * fit the space between: their rows shrink first, and then the list is cut with a note of how many
 * are left out.
 */
#include "printing/sessionsheet.h"

#include <algorithm>

#include "printing/ink.h"

namespace tablemark::printing {

using ink::font;
using ink::kInk;
using ink::kMuted;
using ink::text;

namespace {

constexpr qreal kSheetMargin = 40;
constexpr qreal kSheetLine = 15;
// The results' row height: roomy while they fit, tighter for a big field, never below this.
constexpr qreal kRowHeight = 13;
constexpr qreal kTightestRow = 9.5;

// Returns the y where the section's content starts, 22 below its title, so the caller continues
// from there.
qreal sectionTitle(QPainter& p, qreal x, qreal y, qreal width, const QString& title) {
    text(p, QRectF(x, y, width, 14), title.toUpper(), font(8, true), kMuted);
    ink::rule(p, x, x + width, y + 16);
    return y + 22;
}

}  // namespace

void SessionSummarySheet::paintPage(QPainter& p, int) const {
    const SessionSheet& s = m_sheet;
    const qreal width = kPageWidth - 2 * kSheetMargin;
    qreal y = kSheetMargin;
    text(p, QRectF(kSheetMargin, y, width, 26), s.event, font(20, true), kInk);
    y += 28;
    text(p, QRectF(kSheetMargin, y, width, 14), s.subtitle, font(10), kMuted);
    y += 28;

    // The money on the left, the payouts on the right.
    const qreal column = (width - 24) / 2;
    // Each column keeps its own y, since the two lists may differ in length.
    qreal left = sectionTitle(p, kSheetMargin, y, column, s.moneyTitle);
    for (const auto& [label, value] : s.money) {
        text(p, QRectF(kSheetMargin, left, column * 0.6, kSheetLine), label, font(9), kMuted);
        text(p, QRectF(kSheetMargin + column * 0.6, left, column * 0.4, kSheetLine), value,
             font(9, true), kInk, Qt::AlignRight | Qt::AlignVCenter);
        left += kSheetLine;
    }
    const qreal rightX = kSheetMargin + column + 24;
    qreal right = sectionTitle(p, rightX, y, column, s.payoutsTitle);
    if (!s.deal.isEmpty()) {
        text(p, QRectF(rightX, right, column, kSheetLine), s.deal, font(9, true), kInk);
        right += kSheetLine + 2;
    }
    for (const auto& [place, player, amount] : s.payouts) {
        text(p, QRectF(rightX, right, 28, kSheetLine), place, font(9, true), kInk);
        text(p, QRectF(rightX + 30, right, column * 0.6 - 30, kSheetLine), player, font(9), kInk);
        text(p, QRectF(rightX + column * 0.6, right, column * 0.4, kSheetLine), amount,
             font(9, true), kInk, Qt::AlignRight | Qt::AlignVCenter);
        right += kSheetLine;
    }
    y = std::max(left, right) + 16;

    // The results, as many as the page holds.
    y = sectionTitle(p, kSheetMargin, y, width, s.resultsTitle);
    // The results stop at 842 - 40 - 45 = 757, above the profit's rule at 768.
    const qreal bottom = kPageHeight - kSheetMargin - 3 * kSheetLine;
    // Shares of the full width, adding up to 1; there must be one for each cell of a ResultRow.
    const qreal widths[] = {0.08, 0.38, 0.18, 0.18, 0.18};
    // The font follows the row height: 9 at a height of 13, but 7 at 9.5, so tight rows keep some
    // air.
    const auto row = [&](const SessionSheet::ResultRow& cells, qreal top, qreal height, bool head) {
        qreal x = kSheetMargin;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const qreal w = width * widths[i];
            text(p, QRectF(x, top, w - 4, height), cells[i],
                 font(head ? 7.5 : std::min<qreal>(9, height - 2.5), head || i == 0),
                 head ? kMuted : kInk,
                 (i >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            x += w;
        }
    };
    row(s.resultHeads, y, kSheetLine, true);
    y += kSheetLine + 2;
    const auto rows = static_cast<qreal>(s.results.size());
    // With 520 points free, 40 results get 13 each, 50 get 10.4, and 60 would get 8.7 but are held
    // at 9.5. The inner max avoids dividing by zero when there are no results.
    const qreal height =
        std::max(kTightestRow, std::min(kRowHeight, (bottom - y) / std::max(1.0, rows)));
    const auto fits = static_cast<std::size_t>(std::max(0.0, (bottom - y) / height));
    // When not all fit, one line is given up for the note: 60 results at 9.5 in 520 points give
    // fits = 54, so 53 are shown and 7 counted in the note. Raising fits to 1 first keeps the
    // unsigned subtraction from wrapping.
    const std::size_t shown =
        s.results.size() <= fits ? s.results.size() : std::max<std::size_t>(1, fits) - 1;
    for (std::size_t i = 0; i < shown; ++i) {
        row(s.results[i], y, height, false);
        y += height;
    }
    if (shown < s.results.size()) {
        text(p, QRectF(kSheetMargin, y, width, height), s.moreResults.arg(s.results.size() - shown),
             font(8), kMuted);
        y += height;
    }

    // The profit, and when this was printed.
    const qreal profitTop = kPageHeight - kSheetMargin - 2 * kSheetLine;
    ink::rule(p, kSheetMargin, kSheetMargin + width, profitTop - 4);
    text(p, QRectF(kSheetMargin, profitTop, width * 0.6, kSheetLine + 2), s.profit.first,
         font(11, true), kInk);
    text(p, QRectF(kSheetMargin + width * 0.6, profitTop, width * 0.4, kSheetLine + 2),
         s.profit.second, font(11, true), kInk, Qt::AlignRight | Qt::AlignVCenter);
    text(p, QRectF(kSheetMargin, kPageHeight - kSheetMargin - 10, width, 12), s.printed, font(7),
         kMuted);
}

}  // namespace tablemark::printing
