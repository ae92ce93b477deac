#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace tablemark::test {

// Runs the event loop until `done` holds or five seconds have passed; returns `done()`.
inline bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

}  // namespace tablemark::test
