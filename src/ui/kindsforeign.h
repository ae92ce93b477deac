#pragma once

#include <QtQml/qqml.h>

#include "engine/kinds.h"

namespace tablemark {

// The engine's kinds in QML: `Kinds.Break`, `Kinds.Cash`, `Kinds.Alarm`.
struct KindsForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::Kinds)
    QML_NAMED_ELEMENT(Kinds)
    QML_UNCREATABLE("Kinds only names values")
};

}  // namespace tablemark
