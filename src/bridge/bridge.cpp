/*
 * Gives call a logging callback that holds its own copy of the command name, as replies come
 * later.
 */
#include "bridge/bridge.h"

#include <QDebug>

namespace tablemark {

void Bridge::callInBackground(const QString& command, Json args) {
    call(command, std::move(args), [command](const CallResult& result) {
        if (!result.ok) {
            qWarning().noquote() << "[" + command + "] failed:" << result.error;
        }
    });
}

}  // namespace tablemark
