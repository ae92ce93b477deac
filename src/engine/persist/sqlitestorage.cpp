/*
 * Keeps text items in one SQLite table and records why when it cannot. Opening goes through fixed
 * steps: folder, connection, integrity check, setup, a test for write access, then the prepared
 * statements that reads and writes share. A damaged file is copied aside and rebuilt from the
 * items that still read; one that cannot be written is opened read-only, so that its items can
 * still be restored. The reason for a failed opening or write stays in m_fault until an opening or
 * a write succeeds, and recover() goes through the opening again.
 */
#include "engine/persist/sqlitestorage.h"

#include <sqlite3.h>
#include <unistd.h>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <set>

namespace tablemark {

namespace {

// Checkpoint every 64 pages (256 KB) and cut the log back to 256 KB after each checkpoint: the
// store holds a few hundred KB, and a log of megabytes could fill a nearly full volume.
const char* const kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=64;"
    "PRAGMA journal_size_limit=262144;"
    "CREATE TABLE IF NOT EXISTS items (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
    "BEGIN IMMEDIATE; COMMIT;";  // proves that the file can be written

// A used-up quota counts as a full disk, since freeing space helps in both cases. An error of 0,
// meaning the system reported none, falls to Unreachable.
StorageFault::Kind kindOfErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return StorageFault::Kind::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return StorageFault::Kind::ReadOnly;
        default:
            return StorageFault::Kind::Unreachable;
    }
}

// A free name beside `path` for the copy of a damaged file.
QString damagedCopyName(const QString& path) {
    const QString base = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // QFile::copy does not overwrite, so the name must be free. A second copy within the same
    // second ends in -2, a third in -3.
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = base + QLatin1Char('-') + QString::number(n);
    }
    return name;
}

}  // namespace

SqliteStorage::SqliteStorage(const QString& path, std::vector<std::string> expectedKeys)
    : m_path(path), m_expectedKeys(std::move(expectedKeys)) {
    if (!openReadWrite()) {
        fallBackToReadOnly();
        qWarning().noquote() << "[storage]" << m_path << "cannot be written:" << m_fault.detail
                             << (isAvailable() ? "(opened read-only)" : "");
    }
}

void SqliteStorage::fallBackToReadOnly() {
    // What the file holds is still restored; the fault stays the reason writes fail.
    const StorageFault why = m_fault;
    openReadOnly();
    m_fault = why;
}

SqliteStorage::~SqliteStorage() {
    close();
}

void SqliteStorage::close() {
    // The statements go first: sqlite3_close refuses to close a connection that still has some.
    // Null is accepted by all three calls, and the pointers are cleared afterwards, so closing
    // twice or after a half-finished opening does no harm. m_fault is left alone, so callers can
    // set it before closing.
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_select);
    sqlite3_close(m_db);
    m_upsert = nullptr;
    m_select = nullptr;
    m_db = nullptr;
    m_readOnly = false;
}

// Call this before close(): the detailed code, the system's error and the message all live in the
// connection. Only without a connection does `code` decide the text and the kind.
void SqliteStorage::setFault(int code) {
    const int extended = m_db ? sqlite3_extended_errcode(m_db) : code;
    const int error = m_db ? sqlite3_system_errno(m_db) : 0;
    m_fault.detail =
        m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(code));
    // The low byte of an extended code is its primary code. SQLITE_READONLY_DBMOVED is 1032, and
    // 1032 & 0xff gives 8, SQLITE_READONLY, so it reaches that case and is told apart there.
    switch (extended & 0xff) {
        case SQLITE_FULL:
            m_fault.kind = StorageFault::Kind::DiskFull;
            break;
        case SQLITE_READONLY:
            m_fault.kind = extended == SQLITE_READONLY_DBMOVED ? StorageFault::Kind::Unreachable
                                                               : StorageFault::Kind::ReadOnly;
            break;
        case SQLITE_PERM:
        case SQLITE_AUTH:
            m_fault.kind = StorageFault::Kind::ReadOnly;
            break;
        default:
            // Codes such as a general I/O error do not say what went wrong, so the system's own
            // error decides: with ENOSPC the kind becomes DiskFull.
            m_fault.kind = kindOfErrno(error);
    }
    // SQLite reports a folder it may not write to (for its log files) as a file it cannot open.
    if (m_fault.kind == StorageFault::Kind::Unreachable &&
        ::access(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(), W_OK) != 0 &&
        (errno == EROFS || errno == EACCES || errno == EPERM)) {
        // A missing folder fails the access test with ENOENT instead and stays Unreachable.
        m_fault.kind = StorageFault::Kind::ReadOnly;
    }
}

bool SqliteStorage::openReadWrite() {
    close();
    if (m_path.isEmpty()) {
        // SQLite would open a private temporary database: it would look kept and be lost.
        m_fault = {StorageFault::Kind::NoFolder, QStringLiteral("no data folder is known")};
        return false;
    }
    const QFileInfo file(m_path);
    // SQLite creates a missing file but not a missing folder. mkpath also succeeds when the folder
    // is already there.
    if (!QDir().mkpath(file.absolutePath())) {
        m_fault = {StorageFault::Kind::NoFolder, file.absolutePath()};
        return false;
    }
    if (file.isDir()) {
        m_fault = {StorageFault::Kind::Unreachable,
                   QStringLiteral("%1 is a folder, not a file").arg(m_path)};
        return false;
    }
    const QByteArray name = m_path.toUtf8();
    const int opened = sqlite3_open_v2(name.constData(), &m_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        // A failed open usually still leaves a connection behind, which holds the error and has to
        // be closed, so the fault is taken first.
        setFault(opened);
        close();
        return false;
    }
    // Waits up to two seconds for another connection's lock before giving up. It is set this early
    // so that the integrity check and the setup wait too.
    sqlite3_busy_timeout(m_db, 2000);
    // sqlite3_open_v2 does not yet read the content, so a file that is no database shows up only
    // here. The check comes before the setup because the setup writes, and a damaged file should
    // be copied as it was found.
    switch (checkIntegrity()) {
        case Integrity::Damaged:
            return replaceDamagedFile();
        case Integrity::Unknown:
            close();
            return false;
        case Integrity::Sound:
            break;
    }
    const int setup = sqlite3_exec(m_db, kSetup, nullptr, nullptr, nullptr);
    if (setup != SQLITE_OK) {
        setFault(setup);
        close();
        return false;
    }
    // Asked for read-write, SQLite opens a write-protected file read-only and reports success, so
    // the result is checked as well.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        m_fault = {StorageFault::Kind::ReadOnly, QStringLiteral("%1 is read-only").arg(m_path)};
        close();
        return false;
    }
    // This has to follow the setup: a statement on the items table cannot be prepared before the
    // table exists.
    if (!prepareStatements()) {
        setFault(sqlite3_errcode(m_db));
        close();
        return false;
    }
    m_fault = {};
    return true;
}

bool SqliteStorage::openReadOnly() {
    close();
    // An empty path is no file either and ends here, before SQLite could open a temporary database
    // for it.
    if (!QFileInfo(m_path).isFile()) {
        return false;
    }
    // `immutable` reads a file whose folder does not let SQLite make its shared-memory file.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        // The encoding turns characters such as ? and # in the path into escapes; otherwise the
        // rest of the name would be taken for URI parameters. The plain read-only mode is tried
        // first because the immutable one does without locks and does not notice changes by
        // others.
        const QByteArray uri = QUrl::fromLocalFile(m_path).toEncoded() + QByteArray(mode);
        if (sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr) == SQLITE_OK &&
            (prepareStatements() || sqlite3_errcode(m_db) == SQLITE_ERROR)) {
            // SQLITE_ERROR: no items table yet, so there is nothing stored.
            sqlite3_finalize(m_upsert);
            // Preparing the insert can succeed on a read-only connection although running it
            // cannot, so it is dropped.
            m_upsert = nullptr;
            m_readOnly = true;
            return true;
        }
        close();
    }
    return false;
}

// The insert is prepared first and its failure skips the select. On a file without the items table
// m_select therefore stays null, which read() answers with "no item" rather than an error.
bool SqliteStorage::prepareStatements() {
    return sqlite3_prepare_v3(m_db,
                              "INSERT INTO items (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(m_db, "SELECT value FROM items WHERE key = ?1", -1,
                              SQLITE_PREPARE_PERSISTENT, &m_select, nullptr) == SQLITE_OK;
}

SqliteStorage::Integrity SqliteStorage::checkIntegrity() {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
    Integrity result = Integrity::Sound;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) {
            const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            // A sound file yields the single row "ok"; otherwise the rows describe problems, so
            // the first one is enough to decide.
            result = first && std::string(first) == "ok" ? Integrity::Sound : Integrity::Damaged;
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(check);
    if (rc == SQLITE_OK && result == Integrity::Sound) {
        // The quick check does not follow long items to their end: every item is read whole.
        rc = readEveryItem();
    }
    // readEveryItem() returns SQLITE_CORRUPT of its own accord for text that is not JSON. The
    // connection knows of no error then, so this code takes precedence over the connection's.
    const int primary = rc == SQLITE_CORRUPT ? rc : sqlite3_extended_errcode(m_db) & 0xff;
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
            return Integrity::Damaged;
        }
        // A lock held past the timeout, for example, says nothing about damage. The file must not
        // be replaced for it, so only the fault is recorded.
        setFault(rc);
        return Integrity::Unknown;
    }
    return result;
}

int SqliteStorage::readEveryItem() {
    sqlite3_stmt* all = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT value FROM items", -1, &all, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(all);
        // A new file has no items table yet.
        return (sqlite3_extended_errcode(m_db) & 0xff) == SQLITE_ERROR ? SQLITE_OK : rc;
    }
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        // A zeroed last page of a long item reads without error, as zero bytes in the text.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(all, 0));
        // Zero bytes in place of an item's end cut its JSON off before the closing brace, so the
        // parse fails. One such item marks the whole file as damaged; replaceDamagedFile() then
        // sorts the items one by one.
        if (!Json::accept(text, text + sqlite3_column_bytes(all, 0))) {
            rc = SQLITE_CORRUPT;
            break;
        }
    }
    sqlite3_finalize(all);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SqliteStorage::replaceDamagedFile() {
    Damage damage;
    damage.keptAs = damagedCopyName(m_path);
    const QString wal = m_path + QStringLiteral("-wal");
    // The log may hold changes that have not reached the main file yet. Its copy takes the
    // matching name with -wal, so SQLite finds it when the copy is opened. If either copy fails,
    // nothing has been removed.
    if (!QFile::copy(m_path, damage.keptAs) ||
        (QFileInfo::exists(wal) && !QFile::copy(wal, damage.keptAs + QStringLiteral("-wal")))) {
        m_fault = {StorageFault::Kind::ReadOnly,
                   QStringLiteral("the damaged file %1 could not be copied aside").arg(m_path)};
        close();
        return false;
    }
    qCritical().noquote() << "[storage]" << m_path << "is damaged; a copy is kept as"
                          << damage.keptAs;

    // Every item that still reads whole is carried over.
    std::set<std::string> keys(m_expectedKeys.begin(), m_expectedKeys.end());
    sqlite3_stmt* statement = nullptr;
    // A damaged table may list only some of its keys, or none. The expected keys are in the set
    // already, so their loss is still noticed, and a key found both ways counts once.
    if (sqlite3_prepare_v2(m_db, "SELECT key FROM items", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            if (const auto* key =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) {
                keys.insert(key);
            }
        }
    }
    sqlite3_finalize(statement);
    statement = nullptr;
    const bool canSelect = sqlite3_prepare_v2(m_db, "SELECT value FROM items WHERE key = ?1", -1,
                                              &statement, nullptr) == SQLITE_OK;
    std::vector<std::pair<std::string, std::string>> kept;
    for (const std::string& key : keys) {
        bool readable = false;
        if (canSelect) {
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                // The length comes from SQLite, not from the first zero byte, so zero bytes inside
                // the text reach the JSON check instead of silently shortening the value.
                std::string value(text ? text : "", sqlite3_column_bytes(statement, 0));
                readable = Json::accept(value);
                if (readable) {
                    kept.emplace_back(key, std::move(value));
                }
            } else {
                readable = rc == SQLITE_DONE;  // never stored: nothing lost
            }
            // Without the reset the next key could not be bound.
            sqlite3_reset(statement);
        }
        if (!readable) {
            damage.unreadableKeys.push_back(key);
        }
    }
    sqlite3_finalize(statement);
    close();

    // Removed only after the connection is closed. A log left behind belongs to the old database
    // and could be applied to the new one.
    for (const QString& file : {m_path, wal, m_path + QStringLiteral("-shm")}) {
        QFile::remove(file);
    }
    if (!openReadWrite()) {
        return false;
    }
    for (const auto& [key, value] : kept) {
        write(key, value);
    }
    m_damage = std::move(damage);
    return true;
}

bool SqliteStorage::recover() {
    // A writable connection with a fault is reopened too. After the file was moved away the
    // connection still points to the old one, and only opening by path again creates a new file in
    // its place.
    if (isWritable() && !m_fault.isFault()) {
        return true;
    }
    if (openReadWrite()) {
        return true;
    }
    fallBackToReadOnly();
    return false;
}

KeyValueStorage::ReadResult SqliteStorage::read(const std::string& key) {
    // Without a connection nothing is known about the item, so this is a failed read and not a
    // missing item.
    if (!m_db) {
        return {false, std::nullopt};
    }
    if (!m_select) {
        return {true, std::nullopt};  // a read-only file without the items table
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
    // The value has been copied by now, as the reset invalidates SQLite's text pointer. The reset
    // also ends the read, which would otherwise hold back the log's checkpoints. Clearing the
    // bindings drops the pointer to the caller's key, which SQLITE_STATIC left uncopied.
    sqlite3_reset(m_select);
    sqlite3_clear_bindings(m_select);
    return result;
}

bool SqliteStorage::write(const std::string& key, const std::string& value) {
    if (!isWritable()) {
        return false;
    }
    // SQLite goes on writing to a file that was deleted (with its folder) or moved away: those
    // changes would be lost at the next start.
    int moved = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) {
        m_fault = {StorageFault::Kind::Unreachable,
                   QStringLiteral("%1 was deleted or moved away").arg(m_path)};
        return false;
    }
    sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(m_upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(m_upsert);
    if (rc != SQLITE_DONE) {
        // Taken at once, before further calls on the connection can replace the error.
        setFault(rc);
    }
    sqlite3_reset(m_upsert);
    sqlite3_clear_bindings(m_upsert);
    if (rc != SQLITE_DONE) {
        return false;
    }
    // A write that works clears the fault of an earlier one, such as a full disk, without the file
    // being reopened.
    m_fault = {};
    return true;
}

}  // namespace tablemark
