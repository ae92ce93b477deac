#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/text/fixedcaptions.h"

namespace tablemark {

// The projector's fixed Ukrainian captions, for QML.
class Captions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString fixedCaption(const QString& key) const { return fixedcaptions::text(key); }
};

}  // namespace tablemark
