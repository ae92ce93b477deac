#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace tablemark {

// Where "now" comes from: wall-clock milliseconds since the Unix epoch.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual qint64 now() const = 0;
};

class SystemTimeSource : public TimeSource {
public:
    qint64 now() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

// A time source that tests move by hand.
class ManualTimeSource : public TimeSource {
public:
    explicit ManualTimeSource(qint64 start = 1'700'000'000'000) : m_now(start) {}
    qint64 now() const override { return m_now; }
    void set(qint64 ms) { m_now = ms; }
    void advance(qint64 ms) { m_now += ms; }

private:
    qint64 m_now;
};

}  // namespace tablemark
