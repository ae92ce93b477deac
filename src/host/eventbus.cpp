/*
 * Keeps listeners under rising ids and calls those matching a posted event later, in the order
 * they registered. The function listen returns removes just that listener.
 */
#include "host/eventbus.h"

#include <QPointer>

namespace tablemark {

RemoveListener EventBus::listen(const QString& event, EventHandler handler) {
    const int id = m_nextId++;
    m_listeners.emplace(id, std::make_pair(event, std::move(handler)));
    // The remover may outlive the bus; the guarded pointer then makes it do nothing.
    QPointer<EventBus> self(this);
    return [self, id] {
        if (self) {
            self->m_listeners.erase(id);
        }
    };
}

void EventBus::post(const QString& event, const Json& payload) {
    QMetaObject::invokeMethod(
        this, [this, event, payload] { deliver(event, payload); }, Qt::QueuedConnection);
}

void EventBus::deliver(const QString& event, const Json& payload) {
    // A handler may add or remove listeners; only those registered now and still present hear it.
    std::vector<int> ids;
    for (const auto& [id, entry] : m_listeners) {
        if (entry.first == event) {
            ids.push_back(id);
        }
    }
    for (int id : ids) {
        const auto it = m_listeners.find(id);
        if (it != m_listeners.end()) {
            // Copied because a handler may remove itself while it runs.
            const EventHandler handler = it->second.second;
            handler(payload);
        }
    }
}

}  // namespace tablemark
