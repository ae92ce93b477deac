#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

// What every printed document draws with: its colours, fonts sized in the sheet's own points and
// a line of text that is cut short with "…" rather than running out of its box.
namespace tablemark::printing::ink {

inline const QColor kInk(0x11, 0x18, 0x27);
inline const QColor kMuted(0x6b, 0x72, 0x80);
inline const QColor kRule(0xc8, 0xcd, 0xd4);

// A font `points` high on the sheet: sized in the sheet's own units, so every device (a 300 dpi
// PDF, a printer, a preview picture) draws it the same.
inline QFont font(qreal points, bool bold = false) {
    QFont f(QStringLiteral("Inter"));
    f.setPixelSize(qRound(points));
    f.setBold(bold);
    return f;
}

inline void text(QPainter& p, const QRectF& box, const QString& s, const QFont& f, const QColor& c,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    p.setFont(f);
    p.setPen(c);
    const QString shown = QFontMetricsF(f, p.device()).elidedText(s, Qt::ElideRight, box.width());
    p.drawText(box, static_cast<int>(align), shown);
}

// Text that wraps within the box's width, from its top.
inline void paragraph(QPainter& p, const QRectF& box, const QString& s, const QFont& f,
                      const QColor& c) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, static_cast<int>(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), s);
}

inline void rule(QPainter& p, qreal x1, qreal x2, qreal y, Qt::PenStyle style = Qt::SolidLine) {
    p.setPen(QPen(kRule, 0.8, style));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

}  // namespace tablemark::printing::ink
