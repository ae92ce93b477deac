#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace tablemark {

// Runs a clock's frame step at the moments that matter while that clock should run, whatever
// screen is shown: it sleeps until the next event its clock names (the next displayed second, a
// warning point, the end of a row) instead of waking at a fixed rate. It lives as long as the
// main window, so levels advance and warnings sound on every tab.
class ClockDriver : public QObject {
    Q_OBJECT
public:
    // The longest sleep, so a wall-clock correction is noticed within a second.
    static constexpr qint64 kMaxSleepMs = 1000;

    // `shouldRun` and `msToNextEvent` are asked again whenever `reevaluate` is called (wire it
    // to the stores' change signals) and after every frame.
    ClockDriver(std::function<bool()> shouldRun, std::function<void()> frame,
                std::function<qint64()> msToNextEvent, QObject* parent = nullptr);

    bool isTicking() const { return m_timer.isActive(); }
    // The sleep chosen at the last evaluation, in ms.
    int scheduledMs() const { return m_timer.interval(); }

public slots:
    void reevaluate();

private:
    std::function<bool()> m_shouldRun;
    std::function<void()> m_frame;
    std::function<qint64()> m_msToNextEvent;
    QTimer m_timer;
};

}  // namespace tablemark
