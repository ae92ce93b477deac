#pragma once

#include <QImage>
#include <QQuickImageProvider>

namespace tablemark {

// A QR code of a text, black on white with the standard quiet zone of four modules, each module
// `scale` pixels square; a null image when the text cannot be encoded.
QImage qrImage(const QString& text, int scale);

// QR codes for QML: "image://roomqr/<the text, percent-encoded>" is the code of that text, so a
// phone's camera opens the room's page without typing its address.
class QrImageProvider : public QQuickImageProvider {
public:
    static constexpr const char* kName = "roomqr";
    QrImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace tablemark
