#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace tablemark::printing {

// A printed document laid out once for every output: each page is painted into a sheet measured
// in points (A4 is 595 × 842, a page of an 80 mm receipt roll 227 wide), whatever device it lands
// on (a printer, a PDF, a preview image).
class PrintDocument {
public:
    static constexpr int kPageWidth = 595;
    static constexpr int kPageHeight = 842;
    // The printable width of an 80 mm roll is about 72 mm; the page is the roll's full width.
    static constexpr double kRollWidth = 80.0 / 25.4 * 72.0;

    virtual ~PrintDocument() = default;
    // The sheet in points; A4 unless the document says otherwise.
    virtual QSizeF pageSize() const { return {kPageWidth, kPageHeight}; }
    virtual QString title() const = 0;
    virtual int pageCount() const = 0;
    virtual void paintPage(QPainter& painter, int page) const = 0;
};

// Every page onto the device, one sheet each; false when the device cannot be painted on.
bool paintAll(const PrintDocument& document, QPagedPaintDevice& device);
// The document as a PDF file's bytes (empty when it could not be made).
QByteArray pdfBytes(const PrintDocument& document);
// One page as a picture `width` pixels wide, white under the ink.
QImage pageImage(const PrintDocument& document, int page, int width);

}  // namespace tablemark::printing
