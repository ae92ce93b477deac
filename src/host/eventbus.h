#pragma once

#include <QObject>
#include <map>

#include "bridge/bridge.h"

namespace tablemark {

// Delivers every emitted event to every listener of its name in both windows, the emitting window
// included: later, through the event loop, and in emission order.
class EventBus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    RemoveListener listen(const QString& event, EventHandler handler);
    void post(const QString& event, const Json& payload);

private:
    void deliver(const QString& event, const Json& payload);

    int m_nextId = 0;
    std::map<int, std::pair<QString, EventHandler>> m_listeners;
};

}  // namespace tablemark
