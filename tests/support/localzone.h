#pragma once

#include <QByteArray>
#include <ctime>

namespace tablemark::test {

// Runs with the process's local time zone set to `zone`, as a club's machine would be.
class LocalZone {
public:
    explicit LocalZone(const char* zone) : m_old(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone() {
        if (m_old.isEmpty()) {
            qunsetenv("TZ");
        } else {
            qputenv("TZ", m_old);
        }
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    QByteArray m_old;
};

}  // namespace tablemark::test
