#pragma once

#include <functional>

class QObject;

namespace tablemark {

// Turns SIGTERM, SIGINT and SIGHUP (logout, shutdown, a service manager) into `quit` run on the
// event loop, so the program closes its windows and writes its state instead of dying mid-way.
// `context` owns the listener.
void quitCleanlyOnSignals(QObject* context, std::function<void()> quit);

}  // namespace tablemark
