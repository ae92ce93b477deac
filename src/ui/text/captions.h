#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/text/fixedcaptions.h"

namespace tablemark {

// The projector's captions in the room's language, for QML.
class Captions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // In Ukrainian when no room language is given.
    Q_INVOKABLE QString fixedCaption(const QString& key,
                                     const QString& language = QStringLiteral("uk")) const {
        return fixedcaptions::text(key, language);
    }
};

}  // namespace tablemark
