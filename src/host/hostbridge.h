#pragma once

#include "bridge/bridge.h"

namespace tablemark {

class CommandRegistry;
class EventBus;

// The bridge of a running application: commands go to the host's registry, events to the bus
// that every window listens on.
class HostBridge : public Bridge {
public:
    HostBridge(CommandRegistry& registry, EventBus& bus) : m_registry(registry), m_bus(bus) {}

    void call(const QString& command, Json args, CallCallback done) override;
    RemoveListener listen(const QString& event, EventHandler handler) override;
    void emitEvent(const QString& event, const Json& payload) override;

private:
    CommandRegistry& m_registry;
    EventBus& m_bus;
};

}  // namespace tablemark
