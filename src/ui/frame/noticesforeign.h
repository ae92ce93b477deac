#pragma once

#include <QtQml/qqml.h>

#include "engine/notices.h"

class QJSEngine;
class QQmlEngine;

namespace tablemark {

// QML's `Notices` singleton: the window's notice line.
struct NoticesForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::Notices)
    QML_NAMED_ELEMENT(Notices)
    QML_SINGLETON
public:
    static Notices* create(QQmlEngine*, QJSEngine* engine);
};

}  // namespace tablemark
