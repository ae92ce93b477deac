#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <chrono>

namespace tablemark {

// Where "now" comes from. Two clocks: the wall clock for time stamps and for what outlives the
// run, and a steady clock for measuring running time within one run, which a correction of the
// computer's clock does not move.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Wall-clock milliseconds since the Unix epoch.
    virtual qint64 now() const = 0;
    // Monotonic milliseconds from an arbitrary start.
    virtual qint64 steadyNow() const = 0;
};

class SystemTimeSource : public TimeSource {
public:
    qint64 now() const override { return QDateTime::currentMSecsSinceEpoch(); }
    qint64 steadyNow() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

// A time source that tests move by hand. Time passing moves both clocks; `stepWall` moves only
// the wall clock, as a correction of the computer's clock does.
class ManualTimeSource : public TimeSource {
public:
    explicit ManualTimeSource(qint64 start = 1'700'000'000'000) : m_now(start), m_steady(start) {}
    qint64 now() const override { return m_now; }
    qint64 steadyNow() const override { return m_steady; }
    void set(qint64 ms) { advance(ms - m_now); }
    void advance(qint64 ms) {
        m_now += ms;
        m_steady += ms;
    }
    void stepWall(qint64 ms) { m_now += ms; }

private:
    qint64 m_now;
    qint64 m_steady;
};

}  // namespace tablemark
