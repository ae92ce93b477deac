/*
 * Turns text into QR images. The QML provider paints each code twice: at scale 1 to learn its
 * width in modules, then at the scale that fits the request.
 */
#include "net/qrimage.h"

#include <qrencode.h>

#include <QUrl>
#include <memory>

namespace tablemark {

QImage qrImage(const QString& text, int scale) {
    constexpr int kQuietModules = 4;
    const QByteArray data = text.toUtf8();
    // Version 0 lets the library choose the smallest symbol that holds the text.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString8bit(data.constData(), 0, QR_ECLEVEL_M), QRcode_free);
    if (!code || scale < 1) {
        return {};
    }
    // A 21-module code at scale 4 is (21 + 8) * 4 = 116 pixels a side.
    const int modules = code->width + 2 * kQuietModules;
    QImage image(modules * scale, modules * scale, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if ((code->data[y * code->width + x] & 1) == 0) {
                continue;  // a light module
            }
            for (int dy = 0; dy < scale; ++dy) {
                uchar* line = image.scanLine((y + kQuietModules) * scale + dy);
                std::fill_n(line + (x + kQuietModules) * scale, scale, uchar{0});
            }
        }
    }
    return image;
}

QImage QrImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString text = QUrl::fromPercentEncoding(id.toUtf8());
    // Sharp modules: the largest whole scale that fits the size asked for.
    const QImage oneToOne = qrImage(text, 1);
    if (oneToOne.isNull()) {
        return {};
    }
    const int wanted = requestedSize.isValid()
                           ? std::min(requestedSize.width(), requestedSize.height())
                           : oneToOne.width() * 4;
    // With 29 modules and 200 by 300 asked for, 200 / 29 gives scale 6 and 174 pixels. Below 29
    // the scale stays 1, so the image exceeds the request.
    const QImage image = qrImage(text, std::max(1, wanted / oneToOne.width()));
    if (size) {
        *size = image.size();
    }
    return image;
}

}  // namespace tablemark
