/*
 * Holds the table of record documents and the two lookups into it, by kind and by host name. The
 * rows are built on the first call and then never change, so the references and pointers handed
 * out stay valid while the program runs.
 */
#include "bridge/recordfiles.h"

namespace tablemark {

const std::vector<RecordFile>& recordFiles() {
    static const std::vector<RecordFile> rows = {
        {RecordKind::GameHistory, "game-history", "game-history.json", R"({"sessions":[]})",
         "sessions", "sessions", "History data too large", Command::LoadGameHistory,
         Command::SaveGameHistory},
        {RecordKind::PlayerDatabase, "player-database", "player-database.json",
         R"({"dbPlayers":[],"gameHistory":{}})", "dbPlayers", "players", "Database data too large",
         Command::LoadPlayerDatabase, Command::SavePlayerDatabase},
        {RecordKind::StaffDatabase, "staff-database", "staff-database.json",
         R"({"staff":[],"shifts":[]})", "staff", "staff", "Staff data too large",
         Command::LoadStaffDatabase, Command::SaveStaffDatabase},
    };
    return rows;
}

const RecordFile& recordFile(RecordKind kind) {
    for (const RecordFile& row : recordFiles()) {
        if (row.kind == kind) {
            return row;
        }
    }
    // A new kind needs its row in the table first: a kind without one arrives here, and that is
    // undefined behaviour.
    Q_UNREACHABLE();
}

const RecordFile* findRecordFile(const QString& name) {
    for (const RecordFile& row : recordFiles()) {
        if (name == QLatin1String(row.name)) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace tablemark
