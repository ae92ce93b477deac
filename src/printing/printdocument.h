#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace tablemark::printing {

// A printed document laid out once for every output: each page is painted into an A4 sheet of
// 595 × 842 points, whatever device it lands on (a printer, a PDF, a preview image).
class PrintDocument {
public:
    static constexpr int kPageWidth = 595;
    static constexpr int kPageHeight = 842;

    virtual ~PrintDocument() = default;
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
