#pragma once

#include <QString>

#include "host/storagecontext.h"

namespace tablemark {

// The host's file commands: record documents, templates, backups, the projector picture and
// sound, and what is handed to the desktop. Each concern registers its rows (in its folder); a
// command runs to its end synchronously and answers a result or an error text. Every file is
// written whole through a temporary file, so a crash or a full disk never leaves half a document.
class StorageCommands {
public:
    using UrlOpener = StorageContext::UrlOpener;

    // `dataDir` empty: the platform gave no data directory.
    StorageCommands(QString dataDir, UrlOpener opener);

    // Runs one storage command whose arguments were already checked for presence and type.
    CallResult run(Command command, const Json& args) const;

    // Every storage command's row, from each concern's folder.
    static const std::vector<StorageCommandRow>& rows();

private:
    // Only the storage worker's thread runs commands, so the context is never shared.
    mutable StorageContext m_context;
};

}  // namespace tablemark
