#include "engine/persist/sqlitestorage.h"

#include <sqlite3.h>
#include <QDebug>

namespace tablemark {

SqliteStorage::SqliteStorage(const QString& path) {
    if (path.isEmpty()) {
        // SQLite would open a private temporary database: it would look kept and be lost.
        m_openError = QStringLiteral("no file to keep it in");
        return;
    }
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        m_openError =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        close();
        return;
    }
    sqlite3_busy_timeout(m_db, 2000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS items (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
    const bool ready =
        sqlite3_exec(m_db, setup, nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(m_db,
                           "INSERT INTO items (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(m_db, "SELECT value FROM items WHERE key = ?1", -1,
                           SQLITE_PREPARE_PERSISTENT, &m_select, nullptr) == SQLITE_OK;
    if (!ready) {
        m_openError = QString::fromUtf8(sqlite3_errmsg(m_db));
        close();
    }
}

SqliteStorage::~SqliteStorage() {
    close();
}

void SqliteStorage::close() {
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_select);
    sqlite3_close(m_db);
    m_upsert = nullptr;
    m_select = nullptr;
    m_db = nullptr;
}

KeyValueStorage::ReadResult SqliteStorage::read(const std::string& key) {
    if (!m_db) {
        return {false, std::nullopt};
    }
    sqlite3_bind_text(m_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    ReadResult result;
    const int rc = sqlite3_step(m_select);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_select, 0));
        result.value = std::string(text ? text : "", sqlite3_column_bytes(m_select, 0));
    } else if (rc != SQLITE_DONE) {
        result.ok = false;
    }
    sqlite3_reset(m_select);
    sqlite3_clear_bindings(m_select);
    return result;
}

bool SqliteStorage::write(const std::string& key, const std::string& value) {
    if (!m_db) {
        return false;
    }
    sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(m_upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    const bool ok = sqlite3_step(m_upsert) == SQLITE_DONE;
    if (!ok) {
        qWarning().noquote() << "[storage] write of" << QString::fromStdString(key)
                             << "failed:" << sqlite3_errmsg(m_db);
    }
    sqlite3_reset(m_upsert);
    sqlite3_clear_bindings(m_upsert);
    return ok;
}

}  // namespace tablemark
