#pragma once

#include <QString>
#include <vector>

namespace tablemark {

// Every command the interface may call on the host.
enum class Command {
    SaveTemplate,
    LoadTemplate,
    ListTemplates,
    SavePlayerDatabase,
    LoadPlayerDatabase,
    SaveGameHistory,
    LoadGameHistory,
    SaveStaffDatabase,
    LoadStaffDatabase,
    SetAsideRecord,
    SavePendingFinish,
    LoadPendingFinish,
    ClearPendingFinish,
    SaveProjectorBackground,
    LoadProjectorBackground,
    ClearProjectorBackground,
    SaveCustomSound,
    LoadCustomSound,
    MakeBackup,
    ListBackups,
    RestoreBackup,
    CompleteRestore,
    OpenDataFolder,
    OpenExternal,
    OpenProjector,
    SetProjectorMode,
    CloseProjector,
};

namespace commands {

// Where the host carries a command out.
enum class Runner {
    Storage,  // in arrival order on the storage worker
    Window,   // on the GUI thread
};

// One row of the command table: the name on the wire and the text arguments it takes.
struct Signature {
    Command command;
    const char* name;
    Runner runner;
    std::vector<const char*> required;  // must be present and a text
    std::vector<const char*> optional;  // may be absent or null; otherwise a text
};

const std::vector<Signature>& table();
// The row of a command name, or null for an unknown name.
const Signature* find(const QString& name);
const Signature& signature(Command command);
QString name(Command command);

}  // namespace commands
}  // namespace tablemark
