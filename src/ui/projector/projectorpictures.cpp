/*
 * Turns a picture from a data URL into a paled, darkened image and serves it to QML by number.
 * `prepare` touches no shared state, so it can run on a worker thread; `keep` then stores the
 * result and returns the URL by which `requestImage` finds it. The stored picture and the counter
 * belong to the whole process, and the mutex guards both.
 */
#include "ui/projector/projectorpictures.h"

#include <QHash>
#include <QMutex>
#include <QQmlEngine>

namespace tablemark {

namespace {

QMutex g_mutex;
QHash<QString, QImage> g_pictures;
int g_next = 0;

constexpr double kSaturation = 0.5;
constexpr double kBrightness = 0.4;
// Wider pictures are scaled down first: the room never needs more.
constexpr int kMaxWidth = 2560;

}  // namespace

ProjectorPictures::ProjectorPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ProjectorPictures::requestImage(const QString& id, QSize* size, const QSize&) {
    QMutexLocker lock(&g_mutex);
    // An id that `keep` has since dropped yields a null image.
    const QImage picture = g_pictures.value(id);
    if (size) {
        *size = picture.size();
    }
    return picture;
}

void ProjectorPictures::install(QQmlEngine& engine) {
    engine.addImageProvider(QStringLiteral("projectorpicture"), new ProjectorPictures);
}

QImage ProjectorPictures::prepare(const QString& dataUrl) {
    const int comma = dataUrl.indexOf(QLatin1Char(','));
    if (!dataUrl.startsWith(QLatin1String("data:image/")) || comma < 0) {
        return {};
    }
    QImage picture;
    if (!picture.loadFromData(QByteArray::fromBase64(dataUrl.mid(comma + 1).toLatin1()))) {
        return {};
    }
    if (picture.width() > kMaxWidth) {
        picture = picture.scaledToWidth(kMaxWidth, Qt::SmoothTransformation);
    }
    // The cast to `QRgb` below needs 32-bit pixels, whatever format was decoded.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = line[x];
            const double grey = 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
            const auto tone = [&](int channel) {
                // Pure red (255, 0, 0) has grey 54.2, so red becomes 154.6 and then 62, green and
                // blue 27.1 and then 11.
                const double pale = grey + kSaturation * (channel - grey);
                return qBound(0, static_cast<int>(pale * kBrightness + 0.5), 255);
            };
            line[x] = qRgb(tone(qRed(c)), tone(qGreen(c)), tone(qBlue(c)));
        }
    }
    return picture;
}

QString ProjectorPictures::keep(const QImage& picture) {
    QMutexLocker lock(&g_mutex);
    // Only the latest picture is shown; older ones go.
    g_pictures.clear();
    // A new number makes a new URL, so QML does not show a cached older picture.
    const QString id = QString::number(++g_next);
    g_pictures.insert(id, picture);
    return QStringLiteral("image://projectorpicture/") + id;
}

}  // namespace tablemark
