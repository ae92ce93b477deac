/*
 * Forwards commands to the registry and events to the bus, holding only references, so both must
 * outlive the bridge.
 */
#include "host/hostbridge.h"

#include "host/commandregistry.h"
#include "host/eventbus.h"

namespace tablemark {

void HostBridge::call(const QString& command, Json args, CallCallback done) {
    m_registry.call(command, std::move(args), std::move(done));
}

RemoveListener HostBridge::listen(const QString& event, EventHandler handler) {
    return m_bus.listen(event, std::move(handler));
}

void HostBridge::emitEvent(const QString& event, const Json& payload) {
    m_bus.post(event, payload);
}

}  // namespace tablemark
