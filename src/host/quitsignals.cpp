/*
 * Moves a Unix signal out of its handler and onto the Qt event loop: the handler writes the signal
 * number as one byte to a socket pair, and a notifier on the other end reads it and calls quit.
 */
#include "host/quitsignals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QDebug>
#include <QSocketNotifier>
#include <csignal>

namespace tablemark {

namespace {

int g_signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop does the rest.
void onSignal(int number) {
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}

}  // namespace

void quitCleanlyOnSignals(QObject* context, std::function<void()> quit) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        qWarning() << "[signals] no pipe for quit signals; they end the program at once";
        return;
    }
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [quit = std::move(quit)] {
        char byte = 0;
        if (::read(g_signalPipe[1], &byte, 1) == 1) {
            qInfo().noquote() << "[signals] signal" << int(byte) << "received: closing";
            quit();
        }
    });
    // The handlers go in last, once the socket pair and its reader exist. If the pair cannot be
    // made, the signals keep the behaviour they had.
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(number, &action, nullptr);
    }
}

}  // namespace tablemark
