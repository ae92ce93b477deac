#include "engine/clock/clockdriver.h"

namespace tablemark {

ClockDriver::ClockDriver(std::function<bool()> shouldRun, std::function<void()> frame,
                         int intervalMs, QObject* parent)
    : QObject(parent), m_shouldRun(std::move(shouldRun)), m_frame(std::move(frame)) {
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_frame(); });
    reevaluate();
}

void ClockDriver::reevaluate() {
    const bool run = m_shouldRun();
    if (run && !m_timer.isActive()) {
        m_timer.start();
    } else if (!run && m_timer.isActive()) {
        m_timer.stop();
    }
}

}  // namespace tablemark
