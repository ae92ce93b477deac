#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/persist/keyvaluestorage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tablemark {

// The persisted stores' items in one SQLite table (key, value), written through one prepared
// upsert in WAL mode, so a write costs microseconds. The write-ahead log is checkpointed often
// and cut back, so it stays small even on a nearly full volume.
//
// Opening checks the file. A damaged file is copied aside with a time stamp before anything is
// written, the items that still read are carried over to a fresh file, and `damage()` says what
// was lost. A file that cannot be written is opened read-only, so what it holds still restores;
// `fault()` says why changes are not kept and `recover()` tries read-write again.
//
// Not thread-safe: one thread at a time (the write-behind storage serialises its users).
class SqliteStorage : public KeyValueStorage {
public:
    // What the check at opening found in a damaged file.
    struct Damage {
        QString keptAs;                           // the copy of the damaged file
        std::vector<std::string> unreadableKeys;  // expected items that could not be read
    };

    // `expectedKeys` are the items looked for in a damaged file.
    explicit SqliteStorage(const QString& path, std::vector<std::string> expectedKeys = {});
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    // Items can be read (perhaps only read).
    bool isAvailable() const override { return m_db != nullptr; }
    bool isWritable() const { return m_db != nullptr && !m_readOnly; }
    ReadResult read(const std::string& key) override;
    bool write(const std::string& key, const std::string& value) override;

    StorageFault fault() const override { return m_fault; }
    bool recover() override;

    const std::optional<Damage>& damage() const { return m_damage; }
    const QString& path() const { return m_path; }

private:
    enum class Integrity { Sound, Damaged, Unknown };

    bool openReadWrite();
    bool openReadOnly();
    void fallBackToReadOnly();
    Integrity checkIntegrity();
    // SQLITE_OK when every stored item reads to its end as JSON.
    int readEveryItem();
    // Copies the damaged file aside, keeps what reads, and starts a fresh file with it.
    bool replaceDamagedFile();
    bool prepareStatements();
    void setFault(int code);
    void close();

    QString m_path;
    std::vector<std::string> m_expectedKeys;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_select = nullptr;
    bool m_readOnly = false;
    StorageFault m_fault;
    std::optional<Damage> m_damage;
};

}  // namespace tablemark
