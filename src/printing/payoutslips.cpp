/*
 * Lays out payout slips on an A4 sheet shared by several slips or on a roll with one slip to a
 * page. pageSize, pageCount and paintPage all branch on m_paper and must agree on how slips map to
 * pages. paintPage finds the slips of a page and gives each a box, and paintSlip fills the box
 * from the top down, moving y on after each part. Lengths are in the sheet's own units, not in
 * device pixels.
 */
#include "printing/payoutslips.h"

#include <QPen>

#include "printing/ink.h"

namespace tablemark::printing {

using ink::font;
using ink::kInk;
using ink::kMuted;
using ink::text;

QString PayoutSlips::title() const {
    return m_words.title + QStringLiteral(" · ") + m_words.event;
}

QSizeF PayoutSlips::pageSize() const {
    return m_paper == Paper::Roll80 ? QSizeF(kRollWidth, kRollPageHeight)
                                    : PrintDocument::pageSize();
}

int PayoutSlips::pageCount() const {
    const auto slips = static_cast<int>(m_slips.size());
    if (m_paper == Paper::Roll80) {
        // Without slips there is still one page, which paintPage leaves blank.
        return std::max(1, slips);
    }
    // Rounds up: with 3 to a sheet, 4 slips give (4 + 2) / 3 = 2 pages.
    return std::max(1, (slips + kSlipsPerSheet - 1) / kSlipsPerSheet);
}

void PayoutSlips::paintPage(QPainter& painter, int page) const {
    if (m_paper == Paper::Roll80) {
        if (page < static_cast<int>(m_slips.size())) {
            const QSizeF size = pageSize();
            paintSlip(painter, QRectF(10, 12, size.width() - 20, size.height() - 24),
                      m_slips[static_cast<std::size_t>(page)]);
        }
        return;
    }
    constexpr qreal margin = 28;
    // The boxes share the height without gaps, so the bottom edge of one is the top edge of the
    // next and one cut parts them.
    const qreal height = (kPageHeight - 2 * margin) / kSlipsPerSheet;
    for (int i = 0; i < kSlipsPerSheet; ++i) {
        // Slips are numbered through all sheets: i = 2 on page 1 is slip 5. The last sheet may run
        // out of slips early, which ends the loop.
        const auto at = static_cast<std::size_t>(page * kSlipsPerSheet + i);
        if (at >= m_slips.size()) {
            break;
        }
        const QRectF box(margin, margin + i * height, kPageWidth - 2 * margin, height);
        // Set again for each slip, because paintSlip leaves the painter with another pen.
        painter.setPen(QPen(ink::kRule, 0.8, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        paintSlip(painter, box.adjusted(24, 18, -24, -18), m_slips[at]);
    }
}

void PayoutSlips::paintSlip(QPainter& p, const QRectF& box, const PayoutSlip& slip) const {
    const bool roll = m_paper == Paper::Roll80;
    const qreal small = roll ? 8 : 9;
    const qreal w = box.width();
    qreal y = box.top();
    // The event and the date; on the roll one under the other.
    if (roll) {
        text(p, QRectF(box.left(), y, w, 12), m_words.event, font(small, true), kInk);
        y += 13;
        text(p, QRectF(box.left(), y, w, 12), m_words.date, font(small), kMuted);
        y += 18;
    } else {
        text(p, QRectF(box.left(), y, w * 0.7, 14), m_words.event, font(small, true), kInk);
        text(p, QRectF(box.left() + w * 0.7, y, w * 0.3, 14), m_words.date, font(small), kMuted,
             Qt::AlignRight | Qt::AlignVCenter);
        y += 22;
    }
    text(p, QRectF(box.left(), y, w, 20), m_words.title.toUpper(), font(roll ? 12 : 14, true),
         kInk);
    y += roll ? 24 : 28;

    const qreal labelWidth = roll ? 56 : 90;
    // Draws at the current y and then moves it, so the order of the calls below is the order on
    // paper. On A4 the amount, at size 16, takes 16 + 10 = 26 units.
    const auto field = [&](const QString& label, const QString& value, qreal size, bool bold) {
        text(p, QRectF(box.left(), y, labelWidth, size + 4), label, font(small), kMuted);
        text(p, QRectF(box.left() + labelWidth, y, w - labelWidth, size + 4), value,
             font(size, bold), kInk);
        y += size + (roll ? 8 : 10);
    };
    field(m_words.place, slip.place, roll ? 11 : 12, true);
    field(m_words.player, slip.player, roll ? 11 : 13, true);
    field(m_words.amount,
          slip.byDeal ? slip.amount + QStringLiteral(" (") + m_words.byDeal + QLatin1Char(')')
                      : slip.amount,
          roll ? 13 : 16, true);
    // The amount in words may take two lines.
    text(p, QRectF(box.left(), y, labelWidth, small + 4), m_words.inWords, font(small), kMuted);
    ink::paragraph(p, QRectF(box.left() + labelWidth, y, w - labelWidth, 2 * (small + 6)),
                   slip.words, font(small + 1), kInk);
    // Moves past both lines even when the words fill only one, so the signatures stand at the same
    // height on every slip of that paper. On A4 this is 30 + 14 = 44 units.
    y += 2 * (small + 6) + (roll ? 16 : 14);

    // The signatures: the club's and the player's.
    const auto signature = [&](qreal left, qreal width, const QString& who) {
        // The line lies 18 below y to leave room to sign. y itself is not moved, so on A4 two
        // signatures can stand side by side, while the roll moves y between them.
        ink::rule(p, left, left + width, y + 18);
        text(p, QRectF(left, y + 20, width, 12), who, font(small - 1), kMuted);
    };
    if (roll) {
        signature(box.left(), w, m_words.paidBy);
        y += 40;
        signature(box.left(), w, m_words.received);
    } else {
        const qreal half = (w - 30) / 2;
        signature(box.left(), half, m_words.paidBy);
        signature(box.left() + half + 30, half, m_words.received);
    }
}

}  // namespace tablemark::printing
