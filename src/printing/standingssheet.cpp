/*
 * Paints the season's standings as a table over as many sheets as the rows need. Each sheet
 * repeats the title and heads, then takes its own slice of the rows by page number, so it depends
 * on no other sheet.
 */
#include "printing/standingssheet.h"

#include <algorithm>

#include "printing/ink.h"

namespace tablemark::printing {

int StandingsSheet::pageCount() const {
    const auto rows = static_cast<int>(m_table.rows.size());
    // Rounds up, so 95 players take (95 + 39) / 40 = 3 sheets; an empty table still gets one, with
    // the heads alone.
    return std::max(1, (rows + kRowsPerPage - 1) / kRowsPerPage);
}

void StandingsSheet::paintPage(QPainter& p, int page) const {
    constexpr qreal margin = 40;
    constexpr qreal rowHeight = 17;
    const qreal width = kPageWidth - 2 * margin;
    qreal y = margin;
    ink::text(p, QRectF(margin, y, width, 24), m_table.title, ink::font(18, true), ink::kInk);
    y += 26;
    ink::text(p, QRectF(margin, y, width, 14), m_table.subtitle, ink::font(9), ink::kMuted);
    y += 26;

    // Shares of the width adding up to 1, one for each cell of a Row.
    const qreal shares[] = {0.08, 0.38, 0.1, 0.11, 0.1, 0.09, 0.14};
    const auto line = [&](const StandingsTable::Row& cells, bool head, bool podium) {
        qreal x = margin;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const qreal w = width * shares[i];
            const bool right = i >= 2;
            // The points, cell 3, are bold in every row.
            ink::text(p, QRectF(x + (right ? 0 : 2), y, w - 6, rowHeight), cells[i],
                      ink::font(head ? 8 : 10, head || podium || i == 3),
                      head ? ink::kMuted : ink::kInk,
                      (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            x += w;
        }
        y += rowHeight;
    };
    line(m_table.heads, true, false);
    ink::rule(p, margin, margin + width, y);
    y += 3;
    const auto first = static_cast<std::size_t>(page) * kRowsPerPage;
    const std::size_t last = std::min(m_table.rows.size(), first + kRowsPerPage);
    for (std::size_t i = first; i < last; ++i) {
        // The index counts through the whole table, so only the first three players overall are
        // bold, not the first three of each sheet.
        line(m_table.rows[i], false, i < 3);
        // A dotted guide follows every fifth row, except at the end of the sheet's rows.
        if ((i + 1) % 5 == 0 && i + 1 < last) {
            ink::rule(p, margin, margin + width, y - 1, Qt::DotLine);
        }
    }
    ink::text(p, QRectF(margin, kPageHeight - margin - 12, width, 12),
              m_table.page.arg(page + 1).arg(pageCount()), ink::font(8), ink::kMuted,
              Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace tablemark::printing
