/*
 * Joins the command rows of five modules into one table and runs a command by searching it from
 * the front, passing the shared context to the handler it finds.
 */
#include "host/storagecommands.h"

#include "host/backups/backupcommands.h"
#include "host/desktop/desktopcommands.h"
#include "host/media/mediacommands.h"
#include "host/records/recordcommands.h"
#include "host/templates/templatecommands.h"

namespace tablemark {

StorageCommands::StorageCommands(QString dataDir, UrlOpener opener)
    : m_context{std::move(dataDir), std::move(opener), {}} {}

const std::vector<StorageCommandRow>& StorageCommands::rows() {
    // Built on the first call and kept from then on; C++ makes concurrent first calls wait until
    // it is complete.
    static const std::vector<StorageCommandRow> all = [] {
        std::vector<StorageCommandRow> table;
        for (const auto* concern :
             {&templatecommands::rows(), &recordcommands::rows(), &mediacommands::rows(),
              &backupcommands::rows(), &desktopcommands::rows()}) {
            table.insert(table.end(), concern->begin(), concern->end());
        }
        return table;
    }();
    return all;
}

CallResult StorageCommands::run(Command command, const Json& args) const {
    // The first match wins: were a command listed twice, the row from the earlier module would
    // run.
    for (const StorageCommandRow& row : rows()) {
        if (row.command == command) {
            return row.run(m_context, args);
        }
    }
    return CallResult::failure(QStringLiteral("Command %1 not found").arg(commands::name(command)));
}

}  // namespace tablemark
