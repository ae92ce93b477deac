/*
 * Paints two tournament papers in points on A4 sheets: seat cards in a cutting grid, and seat
 * moves as a ruled table. In both, pageCount rounds the entries up to whole sheets, and paintPage
 * turns its zero-based page into the first entry to draw, stopping when the entries run out.
 * Nothing is kept between calls, so sheets can be painted in any order.
 */
#include "printing/seatcards.h"

#include <QPen>

#include "printing/ink.h"

namespace tablemark::printing {

namespace {

constexpr qreal kMargin = 28;
using ink::font;
using ink::kInk;
using ink::kMuted;
using ink::kRule;
using ink::text;

// The page comes in counted from zero and is printed from one. Each arg fills the lowest-numbered
// marker left, so a language may put %1 and %2 in either order.
QString pageLine(const SeatWords& w, int page, int pages) {
    return w.page.arg(page + 1).arg(pages);
}

}  // namespace

QString SeatCards::title() const {
    return m_words.event;
}

int SeatCards::pageCount() const {
    constexpr int perPage = kColumns * kRows;
    // Rounds up: 9 cards give (9 + 7) / 8 = 2 sheets. With no cards the division gives 0, and max
    // still keeps one sheet.
    return std::max<int>(1, static_cast<int>((m_cards.size() + perPage - 1) / perPage));
}

void SeatCards::paintPage(QPainter& painter, int page) const {
    constexpr int perPage = kColumns * kRows;
    // With the margins off, a card is (595 - 56) / 2 = 269.5 wide and (842 - 56) / 4 = 196.5 high;
    // kMargin being a qreal keeps the divisions fractional.
    const qreal width = (kPageWidth - 2 * kMargin) / kColumns;
    const qreal height = (kPageHeight - 2 * kMargin) / kRows;
    for (int i = 0; i < perPage; ++i) {
        const auto at = static_cast<std::size_t>(page * perPage + i);
        if (at >= m_cards.size()) {
            break;
        }
        // Cards run left to right, then down: i = 3 is column 1, row 1, at x 297.5, y 224.5.
        // Neighbours share an edge, so one cut parts them.
        const QRectF box(kMargin + (i % kColumns) * width, kMargin + (i / kColumns) * height, width,
                         height);
        paintCard(painter, box, m_cards[at]);
    }
}

void SeatCards::paintCard(QPainter& p, const QRectF& box, const SeatCard& card) const {
    QPen cut(kRule, 0.8, Qt::DashLine);
    p.setPen(cut);
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    const QRectF inside = box.adjusted(16, 12, -16, -12);
    text(p, QRectF(inside.left(), inside.top(), inside.width() * 0.6, 16), m_words.event, font(9),
         kMuted);
    text(p, QRectF(inside.left() + inside.width() * 0.6, inside.top(), inside.width() * 0.4, 16),
         m_words.time, font(9), kMuted, Qt::AlignRight | Qt::AlignVCenter);
    text(p, QRectF(inside.left(), inside.top() + 22, inside.width(), 30), card.player,
         font(18, true), kInk);
    const qreal half = inside.width() / 2;
    const qreal labelsTop = inside.top() + 64;
    text(p, QRectF(inside.left(), labelsTop, half, 16), m_words.table.toUpper(), font(9, true),
         kMuted, Qt::AlignHCenter | Qt::AlignVCenter);
    text(p, QRectF(inside.left() + half, labelsTop, half, 16), m_words.seat.toUpper(),
         font(9, true), kMuted, Qt::AlignHCenter | Qt::AlignVCenter);
    // The figures get the height left under the labels: 172.5 - 64 - 16 = 92.5 points.
    const QRectF figures(inside.left(), labelsTop + 16, inside.width(),
                         inside.bottom() - labelsTop - 16);
    text(p, QRectF(figures.left(), figures.top(), half, figures.height()),
         QString::number(card.table), font(54, true), kInk, Qt::AlignCenter);
    text(p, QRectF(figures.left() + half, figures.top(), half, figures.height()),
         QString::number(card.seat), font(54, true), kInk, Qt::AlignCenter);
    p.setPen(QPen(kRule, 0.8));
    p.drawLine(QPointF(inside.left() + half, labelsTop + 4),
               QPointF(inside.left() + half, inside.bottom() - 8));
}

QString MovesSlip::title() const {
    return m_words.movesTitle + QStringLiteral(" — ") + m_words.event;
}

int MovesSlip::pageCount() const {
    return std::max<int>(1, static_cast<int>((m_moves.size() + kLinesPerPage - 1) / kLinesPerPage));
}

void MovesSlip::paintPage(QPainter& p, int page) const {
    const qreal width = kPageWidth - 2 * kMargin;
    text(p, QRectF(kMargin, kMargin, width, 28), m_words.movesTitle, font(18, true), kInk);
    text(p, QRectF(kMargin, kMargin + 28, width, 18),
         m_words.event + QStringLiteral(" · ") + m_words.time, font(10), kMuted);
    const qreal number = 28;
    const qreal name = width * 0.42;
    const qreal place = (width - number - name) / 2;
    qreal y = kMargin + 64;
    // Draws one table row at y, then moves y on by 24: 22 for the text and 2 after the rule. Rows
    // stack only through this shared y, so calls must come in printing order.
    const auto line = [&](const QString& n, const QString& who, const QString& from,
                          const QString& to, const QFont& f, const QColor& c) {
        text(p, QRectF(kMargin, y, number, 22), n, f, c);
        text(p, QRectF(kMargin + number, y, name - 8, 22), who, f, c);
        text(p, QRectF(kMargin + number + name, y, place - 8, 22), from, f, c);
        text(p, QRectF(kMargin + number + name + place, y, place, 22), to, f, c);
        y += 22;
        p.setPen(QPen(kRule, 0.6));
        p.drawLine(QPointF(kMargin, y), QPointF(kMargin + width, y));
        y += 2;
    };
    line(QString(), m_words.player, m_words.from, m_words.to, font(9, true), kMuted);
    // The pattern is built once and reused: arg returns a new string and leaves the markers here
    // unfilled.
    const QString where =
        m_words.table + QStringLiteral(" %1 · ") + m_words.seat + QStringLiteral(" %2");
    for (int i = 0; i < kLinesPerPage; ++i) {
        const auto at = static_cast<std::size_t>(page * kLinesPerPage + i);
        if (at >= m_moves.size()) {
            break;
        }
        const SlipMove& m = m_moves[at];
        // The numbering runs on across sheets: page 1 starts at 31.
        line(QString::number(static_cast<int>(at) + 1), m.player,
             where.arg(m.fromTable).arg(m.fromSeat), where.arg(m.toTable).arg(m.toSeat), font(11),
             kInk);
    }
    text(p, QRectF(kMargin, kPageHeight - kMargin - 16, width, 16),
         pageLine(m_words, page, pageCount()), font(9), kMuted, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace tablemark::printing
