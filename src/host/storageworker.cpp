#include "host/storageworker.h"

#include "host/storagecommands.h"

namespace tablemark {

StorageWorker::StorageWorker(std::shared_ptr<const StorageCommands> commands, QObject* parent)
    : QObject(parent), m_commands(std::move(commands)), m_runner(new QObject) {
    m_thread.setObjectName(QStringLiteral("tablemark-storage"));
    m_runner->moveToThread(&m_thread);
    m_thread.start();
}

StorageWorker::~StorageWorker() {
    // Queued behind every submitted command, so none is dropped.
    QMetaObject::invokeMethod(
        m_runner, [this] { m_thread.quit(); }, Qt::QueuedConnection);
    m_thread.wait();
    delete m_runner;
}

void StorageWorker::submit(Command command, Json args, CallCallback done) {
    auto commands = m_commands;
    QMetaObject::invokeMethod(
        m_runner,
        [this, commands, command, args = std::move(args), done = std::move(done)] {
            CallResult result = commands->run(command, args);
            if (done) {
                // `this` outlives the worker thread; a reply posted to it after it is gone is
                // dropped by Qt.
                QMetaObject::invokeMethod(
                    this, [done, result = std::move(result)] { done(result); },
                    Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace tablemark
