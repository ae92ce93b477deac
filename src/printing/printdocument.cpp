/*
 * Paints a PrintDocument onto a paged device, into PDF bytes or into a picture. pdfBytes goes
 * through paintAll, while pageImage paints a single page itself; both call mapSheet first, so
 * paintPage can work in the sheet's points at any resolution.
 */
#include "printing/printdocument.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace tablemark::printing {

namespace {

// The painter's coordinates become the sheet's points within `target`.
void mapSheet(QPainter& painter, const QRect& target, const QSizeF& sheet) {
    // The window is the logical area and the viewport the pixels it fills: a sheet 200 points wide
    // on a 600 pixel target gets 3 pixels to the point.
    painter.setViewport(target);
    painter.setWindow(0, 0, qRound(sheet.width()), qRound(sheet.height()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

}  // namespace

bool paintAll(const PrintDocument& document, QPagedPaintDevice& device) {
    const QSizeF size = document.pageSize();
    device.setPageSize(size == QSizeF(PrintDocument::kPageWidth, PrintDocument::kPageHeight)
                           ? QPageSize(QPageSize::A4)
                           : QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // Read after the page size and margins are set, as both affect it.
    const QRect sheet(0, 0, device.width(), device.height());
    for (int page = 0; page < document.pageCount(); ++page) {
        // begin has already opened the first page, so three pages need two newPage calls.
        if (page > 0) {
            device.newPage();
        }
        // Keeps a page's pen, font and mapping from carrying over to the next.
        painter.save();
        mapSheet(painter, sheet, size);
        document.paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

QByteArray pdfBytes(const PrintDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before bytes is returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(document.title());
        writer.setCreator(QStringLiteral("Tablemark"));
        writer.setResolution(300);
        if (!paintAll(document, writer)) {
            return {};
        }
    }
    return bytes;
}

QImage pageImage(const PrintDocument& document, int page, int width) {
    const QSizeF size = document.pageSize();
    // Keeps the sheet's proportions: 200 by 300 points at width 400 gives height 600.
    const int height = qRound(width * size.height() / size.width());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A page out of range gives a blank white picture of the usual size.
    if (page < 0 || page >= document.pageCount()) {
        return image;
    }
    QPainter painter(&image);
    mapSheet(painter, image.rect(), size);
    document.paintPage(painter, page);
    return image;
}

}  // namespace tablemark::printing
