/*
 * Ties each Command value to its wire name, its runner and its text arguments through one constant
 * table. Code that holds a wire name goes through find, which can miss; code that holds an enum
 * value goes through signature or name, which count on a row being there. Both lookups scan the
 * table from the top, so the first matching row wins.
 */
#include "bridge/commands.h"

namespace tablemark::commands {

const std::vector<Signature>& table() {
    using R = Runner;
    // Built on the first call and kept for the rest of the run, so the pointers and references
    // handed out by find and signature stay valid. Row order does not matter to the lookups, but a
    // new Command needs a row here.
    static const std::vector<Signature> rows = {
        {Command::SaveTemplate, "save_template", R::Storage, {"name", "data"}, {}},
        {Command::LoadTemplate, "load_template", R::Storage, {"name"}, {}},
        {Command::ListTemplates, "list_templates", R::Storage, {}, {}},
        {Command::SavePlayerDatabase, "save_player_database", R::Storage, {"data"}, {}},
        {Command::LoadPlayerDatabase, "load_player_database", R::Storage, {}, {}},
        {Command::SaveGameHistory, "save_game_history", R::Storage, {"data"}, {}},
        {Command::LoadGameHistory, "load_game_history", R::Storage, {}, {}},
        {Command::SaveStaffDatabase, "save_staff_database", R::Storage, {"data"}, {}},
        {Command::LoadStaffDatabase, "load_staff_database", R::Storage, {}, {}},
        // Renames an unreadable record document aside so the record can start afresh.
        {Command::SetAsideRecord, "set_aside_record", R::Storage, {"name"}, {}},
        // A finish being written to the three records, kept until all three hold it.
        {Command::SavePendingFinish, "save_pending_finish", R::Storage, {"data"}, {}},
        {Command::LoadPendingFinish, "load_pending_finish", R::Storage, {}, {}},
        {Command::ClearPendingFinish, "clear_pending_finish", R::Storage, {}, {}},
        {Command::SaveProjectorBackground, "save_projector_background", R::Storage, {"data"}, {}},
        {Command::LoadProjectorBackground, "load_projector_background", R::Storage, {}, {}},
        {Command::ClearProjectorBackground, "clear_projector_background", R::Storage, {}, {}},
        {Command::SaveCustomSound, "save_custom_sound", R::Storage, {"data"}, {}},
        {Command::LoadCustomSound, "load_custom_sound", R::Storage, {}, {}},
        // Copies of the records and templates in "backups/" of the data directory.
        {Command::MakeBackup, "make_backup", R::Storage, {}, {}},
        {Command::ListBackups, "list_backups", R::Storage, {}, {}},
        {Command::RestoreBackup, "restore_backup", R::Storage, {"name"}, {}},
        // Finishes or undoes a restore cut short, before the records are read at start.
        {Command::CompleteRestore, "complete_restore", R::Storage, {}, {}},
        {Command::OpenDataFolder, "open_data_folder", R::Storage, {}, {}},
        {Command::OpenExternal, "open_external", R::Storage, {"url"}, {}},
        {Command::OpenProjector, "open_projector", R::Window, {}, {"mode"}},
        {Command::SetProjectorMode, "set_projector_mode", R::Window, {"mode"}, {}},
        {Command::CloseProjector, "close_projector", R::Window, {}, {}},
    };
    return rows;
}

// The match is exact and case-sensitive: "open_projector" gives the Window row with no required
// argument and an optional "mode", while "Open_Projector" gives null. Callers must check for null
// before using the row.
const Signature* find(const QString& name) {
    for (const Signature& row : table()) {
        if (name == QLatin1String(row.name)) {
            return &row;
        }
    }
    return nullptr;
}

const Signature& signature(Command command) {
    for (const Signature& row : table()) {
        if (row.command == command) {
            return row;
        }
    }
    // Reaching this point is undefined behaviour, so the table must have a row for every Command
    // passed in.
    Q_UNREACHABLE();
}

QString name(Command command) {
    return QString::fromLatin1(signature(command).name);
}

}  // namespace tablemark::commands
