#pragma once

#include <QString>

#include "engine/persist/keyvaluestorage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tablemark {

// The persisted stores' items in one SQLite table (key, value), written through one prepared
// upsert in WAL mode, so a write costs microseconds.
class SqliteStorage : public KeyValueStorage {
public:
    explicit SqliteStorage(const QString& path);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    bool isAvailable() const override { return m_db != nullptr; }
    ReadResult read(const std::string& key) override;
    bool write(const std::string& key, const std::string& value) override;

    // Why the storage could not be opened (empty when it is available).
    QString openError() const { return m_openError; }

private:
    void close();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_select = nullptr;
    QString m_openError;
};

}  // namespace tablemark
