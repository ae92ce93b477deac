/*
 * Connects the storage commands for backups to BackupFolder, which does the file work. Each
 * handler builds a BackupFolder over the context's data directory, runs one operation and turns
 * its result into a JSON success or a failure with its error text. The two that can replace the
 * records also clear `keptThisRun`, because what it noted concerned the files before the change.
 */
#include "host/backups/backupcommands.h"

#include <QDateTime>

#include "host/backups/backupfolder.h"
#include "host/storagefiles.h"

namespace tablemark::backupcommands {

namespace {

// A skipped copy is still a success, with an empty name: there was nothing to copy, or the newest
// copy already holds the same files.
CallResult makeBackup(StorageContext& context, const Json&) {
    const BackupFolder::Made made =
        BackupFolder(context.dataDir).make(QDateTime::currentMSecsSinceEpoch());
    if (!made.error.isEmpty()) {
        return CallResult::failure(made.error);
    }
    return CallResult::success(Json{{"name", made.name.toStdString()}, {"skipped", made.skipped}});
}

// Copies come newest first. With no copies the array is empty, which is not a failure. `folder` is
// the data directory, not the "backups" folder inside it.
CallResult listBackups(StorageContext& context, const Json&) {
    Json copies = Json::array();
    for (const BackupSummary& copy : BackupFolder(context.dataDir).list()) {
        copies.push_back({{"name", copy.name.toStdString()},
                          {"createdAt", copy.createdAtMs},
                          {"sessions", copy.sessions},
                          {"players", copy.players},
                          {"staff", copy.staff},
                          {"templates", copy.templates}});
    }
    return CallResult::success(
        Json{{"folder", context.dataDir.toStdString()}, {"backups", std::move(copies)}});
}

// `keptAs` names the copy that holds the files as they were before the restore; it is empty when
// there were none.
CallResult restoreBackup(StorageContext& context, const Json& args) {
    const BackupFolder::Restored restored =
        BackupFolder(context.dataDir)
            .restore(QString::fromStdString(storagefiles::textArg(args, "name")),
                     QDateTime::currentMSecsSinceEpoch());
    if (!restored.error.isEmpty()) {
        return CallResult::failure(restored.error);
    }
    // The next save of a restored document keeps it as its ".bak", as at a fresh start.
    context.keptThisRun.clear();
    return CallResult::success(Json{{"keptAs", restored.keptAs.toStdString()}});
}

// Must run before the records are read, or the program would work with a mix of old and restored
// files. After a failure the journal stays, so the next start tries again.
CallResult completeRestore(StorageContext& context, const Json&) {
    using Outcome = BackupFolder::Recovered::Outcome;
    const BackupFolder::Recovered recovered =
        BackupFolder(context.dataDir).completeInterruptedRestore();
    if (recovered.outcome == Outcome::Failed) {
        return CallResult::failure(recovered.error);
    }
    if (recovered.outcome != Outcome::None) {
        // The records read from now on are the ones the restore left.
        context.keptThisRun.clear();
    }
    // Failed has already returned above, so "none" can only mean that no restore was cut short.
    const char* outcome = recovered.outcome == Outcome::Finished ? "finished"
                          : recovered.outcome == Outcome::Undone ? "undone"
                                                                 : "none";
    return CallResult::success(Json{{"outcome", outcome},
                                    {"backup", recovered.backup.toStdString()},
                                    {"keptAs", recovered.keptAs.toStdString()}});
}

}  // namespace

const std::vector<StorageCommandRow>& rows() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<StorageCommandRow> table = {
        {Command::MakeBackup, makeBackup},
        {Command::ListBackups, listBackups},
        {Command::RestoreBackup, restoreBackup},
        {Command::CompleteRestore, completeRestore},
    };
    return table;
}

}  // namespace tablemark::backupcommands
