#pragma once

#include <QString>
#include <functional>
#include <set>
#include <vector>

#include "bridge/bridge.h"
#include "bridge/commands.h"

namespace tablemark {

// What every storage command works on. Only the storage worker's thread touches it.
struct StorageContext {
    // Hands a link to the system's opener; returns an error text, or "" on success.
    using UrlOpener = std::function<QString(const QString& url)>;

    QString dataDir;  // empty: the platform gave no data directory
    UrlOpener opener;
    // Record files already kept as ".bak" in this run.
    std::set<QString> keptThisRun;
};

// One storage command's handler; its arguments were already checked for presence and type.
using StorageHandler = std::function<CallResult(StorageContext& context, const Json& args)>;

struct StorageCommandRow {
    Command command;
    StorageHandler run;
};

}  // namespace tablemark
