/*
 * Stores calls and emissions in order without running any callback, which keeps the bridge's
 * promise that replies and events come later. A test then triggers replies by call index and
 * events through deliverEvents, where m_delivered marks the next emission to hand out.
 */
#include "bridge/fakebridge.h"

namespace tablemark {

void FakeBridge::call(const QString& command, Json args, CallCallback done) {
    m_calls.push_back({command, std::move(args), std::move(done)});
}

RemoveListener FakeBridge::listen(const QString& event, EventHandler handler) {
    const int id = m_nextListener++;
    m_listeners.emplace(id, std::make_pair(event, std::move(handler)));
    // The remover captures this bridge, so it must not run after the bridge is gone; running it
    // twice is harmless.
    return [this, id] { m_listeners.erase(id); };
}

void FakeBridge::emitEvent(const QString& event, const Json& payload) {
    m_emissions.push_back({event, payload});
}

void FakeBridge::answer(std::size_t index, const Json& value) {
    Call& c = m_calls.at(index);
    c.answered = true;
    if (c.done) {
        c.done(CallResult::success(value));
    }
}

void FakeBridge::fail(std::size_t index, const QString& error) {
    Call& c = m_calls.at(index);
    c.answered = true;
    if (c.done) {
        c.done(CallResult::failure(error));
    }
}

void FakeBridge::deliverEvents() {
    while (m_delivered < m_emissions.size()) {
        // Copied because a handler may emit again and reallocate the vector; the loop then
        // delivers that new emission in the same run.
        const Emission e = m_emissions[m_delivered++];
        auto listeners = m_listeners;  // a handler may remove itself
        for (const auto& [id, entry] : listeners) {
            // The second test skips a listener that an earlier handler removed during this
            // emission.
            if (entry.first == e.event && m_listeners.count(id)) {
                entry.second(e.payload);
            }
        }
    }
}

std::vector<FakeBridge::Emission> FakeBridge::emissionsNamed(const QString& event) const {
    std::vector<Emission> out;
    for (const auto& e : m_emissions) {
        if (e.event == event) {
            out.push_back(e);
        }
    }
    return out;
}

int FakeBridge::listenerCount(const QString& event) const {
    int n = 0;
    for (const auto& [id, entry] : m_listeners) {
        n += entry.first == event ? 1 : 0;
    }
    return n;
}

// Listeners stay registered and their ids keep counting.
void FakeBridge::clear() {
    m_calls.clear();
    m_emissions.clear();
    m_delivered = 0;
}

}  // namespace tablemark
