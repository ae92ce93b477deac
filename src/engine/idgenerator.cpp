/*
 * Makes each record id a fresh random UUID text without braces.
 */
#include "engine/idgenerator.h"

#include <QUuid>

namespace tablemark {

QString UuidGenerator::newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

}  // namespace tablemark
