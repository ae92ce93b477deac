#pragma once

#include <QObject>
#include <functional>

#include "bridge/bridge.h"

namespace tablemark {

class SettingsStore;

// Holds the subscriptions to `level-change` and `timer-warning` while a setting says so: made
// when it turns on, cancelled when it turns off or the listener goes away; other changes of
// the settings leave them alone.
class AlertSubscription {
public:
    AlertSubscription(Bridge& bridge, std::function<void(const Json&)> onLevelChange,
                      std::function<void(const Json&)> onWarning);
    ~AlertSubscription();

    void follow(bool on);
    bool active() const { return static_cast<bool>(m_removeLevelChange); }

private:
    Bridge& m_bridge;
    std::function<void(const Json&)> m_onLevelChange;
    std::function<void(const Json&)> m_onWarning;
    RemoveListener m_removeLevelChange;
    RemoveListener m_removeWarning;
};

}  // namespace tablemark
