/*
 * Builds payload objects for three events, keeping keys in written order; timerWarning(60) gives
 * {"seconds":60}, and text becomes UTF-8.
 */
#include "bridge/events.h"

namespace tablemark::events {

Json levelChange(int levelIndex, const Json& level) {
    return Json{{"levelIndex", levelIndex}, {"level", level}};
}

Json timerWarning(int seconds) {
    return Json{{"seconds", seconds}};
}

Json projectorBackground(const QString& background) {
    return Json{{"background", background.toStdString()}};
}

}  // namespace tablemark::events
