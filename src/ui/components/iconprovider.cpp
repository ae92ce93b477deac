/*
 * Answers icon requests by reading an SVG from the resources, writing the asked colour into its
 * text and rendering it onto a transparent image.
 */
#include "ui/components/iconprovider.h"

#include <QFile>
#include <QPainter>
#include <QQmlEngine>
#include <QSvgRenderer>

namespace tablemark {

namespace {
constexpr int kDefaultSize = 24;
}

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // "<name>/<colour>"; the colour may be "#rrggbb" or "#aarrggbb".
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? id : id.left(slash);
    // "name/#ff0000" gives that colour; an id without a slash is drawn in white.
    const QString colour = slash < 0 ? QStringLiteral("#ffffff") : id.mid(slash + 1);

    const int width = requestedSize.width() > 0 ? requestedSize.width() : kDefaultSize;
    // A missing height follows the width: 32 by 0 becomes 32 by 32, and no size at all 24 by 24.
    const int height = requestedSize.height() > 0 ? requestedSize.height() : width;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size) {
        *size = image.size();
    }

    QFile file(QStringLiteral(":/Tablemark/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[icons] no icon named" << name;
        return image;
    }
    QByteArray svg = file.readAll();
    // Replaced before parsing; colours fixed in the SVG stay as they are.
    svg.replace("currentColor", colour.toLatin1());
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

void IconProvider::install(QQmlEngine& engine) {
    // The engine takes ownership of the provider, and the check makes repeated calls harmless.
    if (!engine.imageProvider(QStringLiteral("icon"))) {
        engine.addImageProvider(QStringLiteral("icon"), new IconProvider);
    }
}

}  // namespace tablemark
