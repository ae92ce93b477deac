#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace tablemark::test {

// Runs the event loop until `done` holds or fifteen seconds have passed (a loaded two-core
// machine runs the tests side by side); returns `done()`.
inline bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

}  // namespace tablemark::test
