#pragma once

#include <QImage>
#include <QQuickImageProvider>

class QQmlEngine;

namespace tablemark {

// The projector's background picture as the room sees it: half its colour and 40 % of its
// brightness, worked out once per picture away from the windows' thread and handed to QML as
// `image://projectorpicture/<n>`. Works with the software renderer, where shaders do not.
class ProjectorPictures : public QQuickImageProvider {
public:
    ProjectorPictures();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static void install(QQmlEngine& engine);
    // The picture of a data URL, dimmed and paled; a null image for anything that is no picture.
    static QImage prepare(const QString& dataUrl);
    // Keeps a prepared picture; returns its source URL for QML.
    static QString keep(const QImage& picture);
};

}  // namespace tablemark
