#pragma once

#include <QtQml/qqml.h>

#include "bridge/projectormode.h"
#include "engine/kinds.h"

namespace tablemark {

// The engine's kinds in QML: `Kinds.Break`, `Kinds.Cash`, `Kinds.Alarm`.
struct KindsForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::Kinds)
    QML_NAMED_ELEMENT(Kinds)
    QML_UNCREATABLE("Kinds only names values")
};

// The projector window's modes in QML: `ProjectorMode.Half`.
struct ProjectorModeForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::ProjectorMode)
    QML_NAMED_ELEMENT(ProjectorMode)
    QML_UNCREATABLE("ProjectorMode only names values")
};

}  // namespace tablemark
