#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "bridge/bridge.h"
#include "bridge/commands.h"
#include "host/desktop/desktopcommands.h"

namespace tablemark {

class StorageWorker;

// The named commands the interface may call: checks the name and the arguments before anything
// runs, then hands storage commands to the storage worker and window commands to the GUI thread.
// Every reply arrives later, on the thread that owns the registry.
class CommandRegistry : public QObject {
    Q_OBJECT
public:
    CommandRegistry(StorageWorker& storage, ProjectorWindows* windows, QObject* parent = nullptr);

    void call(const QString& command, Json args, CallCallback done);

    // The refusal text for an unknown command or bad arguments, or nothing when the call is sound.
    static std::optional<QString> check(const QString& command, const Json& args);

private:
    void reply(CallCallback done, CallResult result);
    CallResult runWindowCommand(Command command, const Json& args);

    StorageWorker& m_storage;
    ProjectorWindows* m_windows;
};

}  // namespace tablemark
