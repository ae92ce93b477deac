#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

namespace tablemark {

// Draws the line icons of the module (`image://icon/<name>/<colour>`) tinted in the asked colour,
// at the asked size. Works with the software renderer, where shader tints do not.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static void install(QQmlEngine& engine);
};

}  // namespace tablemark
