/*
 * Makes and cancels two bridge subscriptions as a pair, keeping the handle each listen returns.
 * The level-change handle alone decides active(), so follow can be repeated with the same value
 * and the destructor can call it whatever the state.
 */
#include "alerts/alertlistener.h"

#include "bridge/events.h"

namespace tablemark {

AlertSubscription::AlertSubscription(Bridge& bridge, std::function<void(const Json&)> onLevelChange,
                                     std::function<void(const Json&)> onWarning)
    : m_bridge(bridge),
      m_onLevelChange(std::move(onLevelChange)),
      m_onWarning(std::move(onWarning)) {}

AlertSubscription::~AlertSubscription() {
    follow(false);
}

void AlertSubscription::follow(bool on) {
    if (on == active()) {
        return;
    }
    if (on) {
        m_removeLevelChange = m_bridge.listen(events::kLevelChange, m_onLevelChange);
        m_removeWarning = m_bridge.listen(events::kTimerWarning, m_onWarning);
        return;
    }
    m_removeLevelChange();
    m_removeWarning();
    // Clearing the handles makes active() false again, so a later follow(true) subscribes anew.
    m_removeLevelChange = nullptr;
    m_removeWarning = nullptr;
}

}  // namespace tablemark
