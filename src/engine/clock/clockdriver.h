#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace tablemark {

// Calls a clock's frame step at 20 Hz while that clock should run, whatever screen is shown.
// It lives as long as the main window, so levels advance and warnings sound on every tab.
class ClockDriver : public QObject {
    Q_OBJECT
public:
    // `shouldRun` is asked again whenever `reevaluate` is called (wire it to the stores'
    // change signals).
    ClockDriver(std::function<bool()> shouldRun, std::function<void()> frame, int intervalMs = 50,
                QObject* parent = nullptr);

    bool isTicking() const { return m_timer.isActive(); }

public slots:
    void reevaluate();

private:
    std::function<bool()> m_shouldRun;
    std::function<void()> m_frame;
    QTimer m_timer;
};

}  // namespace tablemark
