#pragma once

#include <map>
#include <vector>

#include "bridge/bridge.h"

namespace tablemark {

// An in-memory bridge for tests: records every call and emission and lets the test answer calls
// and deliver events when it chooses.
class FakeBridge : public Bridge {
public:
    struct Call {
        QString command;
        Json args;
        CallCallback done;
        bool answered = false;
    };
    struct Emission {
        QString event;
        Json payload;
    };

    void call(const QString& command, Json args, CallCallback done) override;
    RemoveListener listen(const QString& event, EventHandler handler) override;
    void emitEvent(const QString& event, const Json& payload) override;

    // Answers the call at `index` with a result or an error text.
    void answer(std::size_t index, const Json& value = nullptr);
    void fail(std::size_t index, const QString& error);

    // Delivers every emission not yet delivered to the listeners registered now.
    void deliverEvents();

    const std::vector<Call>& calls() const { return m_calls; }
    const std::vector<Emission>& emissions() const { return m_emissions; }
    std::vector<Emission> emissionsNamed(const QString& event) const;
    int listenerCount(const QString& event) const;
    void clear();

private:
    std::vector<Call> m_calls;
    std::vector<Emission> m_emissions;
    std::size_t m_delivered = 0;
    int m_nextListener = 0;
    std::map<int, std::pair<QString, EventHandler>> m_listeners;
};

}  // namespace tablemark
