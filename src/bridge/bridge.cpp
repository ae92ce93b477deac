#include "bridge/bridge.h"

#include <QDebug>

namespace tablemark {

void Bridge::callInBackground(const QString& command, const Json& args) {
    call(command, args, [command](const CallResult& result) {
        if (!result.ok) {
            qWarning().noquote() << "[" + command + "] failed:" << result.error;
        }
    });
}

}  // namespace tablemark
