#pragma once

#include <QObject>
#include <QThread>
#include <memory>

#include "bridge/bridge.h"
#include "bridge/commands.h"

namespace tablemark {

class StorageCommands;

// Runs storage commands one after another, in the order they were submitted, on one worker
// thread, so a large save never freezes a window. Replies come back on the thread that owns the
// worker. Work already submitted is finished before the worker goes away.
class StorageWorker : public QObject {
    Q_OBJECT
public:
    explicit StorageWorker(std::shared_ptr<const StorageCommands> commands,
                           QObject* parent = nullptr);
    ~StorageWorker() override;

    void submit(Command command, Json args, CallCallback done);

private:
    std::shared_ptr<const StorageCommands> m_commands;
    QThread m_thread;
    QObject* m_runner;  // lives on m_thread
};

}  // namespace tablemark
