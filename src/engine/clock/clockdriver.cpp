/*
 * Sleeps on a single-shot timer, runs the clock's frame when it fires and then asks the clock for
 * the next sleep, so a change made outside a frame must call reevaluate to replace the sleep
 * already chosen.
 */
#include "engine/clock/clockdriver.h"

#include <algorithm>

namespace tablemark {

ClockDriver::ClockDriver(std::function<bool()> shouldRun, std::function<void()> frame,
                         std::function<qint64()> msToNextEvent, QObject* parent)
    : QObject(parent),
      m_shouldRun(std::move(shouldRun)),
      m_frame(std::move(frame)),
      m_msToNextEvent(std::move(msToNextEvent)) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_frame();
        reevaluate();
    });
    reevaluate();
}

void ClockDriver::reevaluate() {
    if (!m_shouldRun()) {
        m_timer.stop();
        return;
    }
    // An event 4000 ms away is reached in several sleeps of at most 1000 ms, with a frame run
    // after each.
    const qint64 wait = std::clamp<qint64>(m_msToNextEvent(), 0, kMaxSleepMs);
    m_timer.start(static_cast<int>(wait));
}

}  // namespace tablemark
