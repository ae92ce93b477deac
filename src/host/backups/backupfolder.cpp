#include "host/backups/backupfolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>

#include "bridge/bridge.h"
#include "bridge/jsontext.h"
#include "bridge/recordfiles.h"
#include "host/datadirectory.h"

namespace tablemark {

namespace {

const char* const kTemplatesFolder = "templates";
// The list of a copy's files, written last: a folder without it is not a copy.
const char* const kManifest = "backup.json";
// Copies being made or removed are hidden folders; they are never listed.
const char* const kStaging = ".partial-";

// A set of files by their path relative to the data directory.
using Files = std::map<QString, QByteArray>;

// The record documents and templates as they are in `root` (the data directory or a copy).
QString collect(const QString& root, Files& files) {
    for (const RecordFile& record : recordFiles()) {
        const char* name = record.fileName;
        const QString path = root + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo(path).isFile() && !isLink(path)) {
            continue;
        }
        QString error = readFileWhole(path, files[QLatin1String(name)]);
        if (!error.isEmpty()) {
            return QLatin1String(name) + QStringLiteral(": ") + error;
        }
    }
    const QString folder = root + QLatin1Char('/') + QLatin1String(kTemplatesFolder);
    if (isLink(folder)) {
        return linkRefused(folder);
    }
    const QDir templates(folder);
    const QStringList names =
        templates.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const QString relative = QLatin1String(kTemplatesFolder) + QLatin1Char('/') + name;
        QString error = readFileWhole(templates.filePath(name), files[relative]);
        if (!error.isEmpty()) {
            return relative + QStringLiteral(": ") + error;
        }
    }
    return {};
}

// Whether `relative` names a file a copy holds: a record document or a template. A copy's list
// names nothing else, so a changed list cannot have a restore write anywhere else.
bool isCopiedFile(const QString& relative) {
    for (const RecordFile& record : recordFiles()) {
        if (relative == QLatin1String(record.fileName)) {
            return true;
        }
    }
    const QString prefix = QLatin1String(kTemplatesFolder) + QLatin1Char('/');
    const QString stem = relative.mid(prefix.size());
    return relative.startsWith(prefix) && stem.endsWith(QLatin1String(".json")) &&
           !stem.contains(QLatin1Char('/'));
}

QString sha256(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString fingerprintOf(const Files& files) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& [path, bytes] : files) {
        hash.addData(path.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(sha256(bytes).toLatin1());
    }
    return QString::fromLatin1(hash.result().toHex());
}

// How many entries the array `key` of a record document holds; 0 when it cannot be read.
int countOf(const Files& files, const char* file, const char* key) {
    const auto it = files.find(QLatin1String(file));
    if (it == files.end()) {
        return 0;
    }
    const Json document = parseJson(
        std::string_view(it->second.constData(), static_cast<std::size_t>(it->second.size())));
    if (!document.is_object() || !document.contains(key) || !document.at(key).is_array()) {
        return 0;
    }
    return static_cast<int>(document.at(key).size());
}

Json manifestOf(const Files& files, qint64 nowMs) {
    Json list = Json::array();
    int templates = 0;
    for (const auto& [path, bytes] : files) {
        list.push_back({{"path", path.toStdString()},
                        {"size", bytes.size()},
                        {"sha256", sha256(bytes).toStdString()}});
        templates += path.startsWith(QLatin1String(kTemplatesFolder) + QLatin1Char('/')) ? 1 : 0;
    }
    Json manifest{{"createdAt", nowMs}, {"fingerprint", fingerprintOf(files).toStdString()}};
    for (const RecordFile& record : recordFiles()) {
        manifest[record.manifestKey] = countOf(files, record.fileName, record.countedKey);
    }
    manifest["templates"] = templates;
    manifest["files"] = std::move(list);
    return manifest;
}

std::optional<Json> readManifest(const QString& folder) {
    QByteArray bytes;
    if (!readFileWhole(folder + QLatin1Char('/') + QLatin1String(kManifest), bytes).isEmpty()) {
        return std::nullopt;
    }
    Json manifest =
        parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!manifest.is_object() || !manifest.contains("createdAt") ||
        !manifest.at("createdAt").is_number_integer() || !manifest.contains("files") ||
        !manifest.at("files").is_array()) {
        return std::nullopt;
    }
    return manifest;
}

int intOf(const Json& manifest, const char* key) {
    return manifest.contains(key) && manifest.at(key).is_number_integer()
               ? manifest.at(key).get<int>()
               : 0;
}

// Removes a folder and what it holds; a link in its place is removed itself, never what it
// points to.
void removeFolder(const QString& path) {
    if (isLink(path)) {
        QFile::remove(path);
    } else {
        QDir(path).removeRecursively();
    }
}

// Removes a copy without ever leaving part of it listed: it is hidden first.
void removeCopy(const QString& backups, const QString& name) {
    const QString hidden =
        backups + QLatin1Char('/') + QLatin1String(kStaging) + QStringLiteral("removed-") + name;
    if (QDir(backups).rename(name, QFileInfo(hidden).fileName())) {
        removeFolder(hidden);
    }
}

QString writeFiles(const QString& root, const Files& files) {
    for (const auto& [relative, bytes] : files) {
        const QString path = root + QLatin1Char('/') + relative;
        QString error = createDirectories(QFileInfo(path).absolutePath());
        if (error.isEmpty()) {
            error = writeFileWhole(path, bytes);
        }
        if (!error.isEmpty()) {
            return relative + QStringLiteral(": ") + error;
        }
    }
    return {};
}

}  // namespace

BackupFolder::BackupFolder(QString dataDir) : m_dataDir(std::move(dataDir)) {}

QString BackupFolder::backupsPath() const {
    return m_dataDir + QLatin1Char('/') + QLatin1String(kFolder);
}

BackupFolder::Made BackupFolder::make(qint64 nowMs) const {
    // Without a data directory nothing is kept at all (the window says so); there is nothing
    // to copy either.
    if (m_dataDir.isEmpty()) {
        return {{}, true, {}};
    }
    Files files;
    if (QString error = collect(m_dataDir, files); !error.isEmpty()) {
        return {{}, false, error};
    }
    if (files.empty()) {
        return {{}, true, {}};
    }
    const QString fingerprint = fingerprintOf(files);
    const std::vector<BackupSummary> kept = list();
    if (!kept.empty() && kept.front().fingerprint == fingerprint) {
        return {{}, true, {}};
    }

    const QString backups = backupsPath();
    if (isLink(backups)) {
        return {{}, false, linkRefused(backups)};
    }
    if (QString error = createDirectories(backups); !error.isEmpty()) {
        return {{}, false, error};
    }
    // What a copy cut short left behind goes first.
    const QDir folder(backups);
    for (const QString& stale : folder.entryList({QLatin1String(kStaging) + QLatin1Char('*')},
                                                 QDir::Dirs | QDir::Hidden)) {
        removeFolder(folder.filePath(stale));
    }

    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(nowMs).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString name = stamp;
    for (int n = 2; QFileInfo::exists(folder.filePath(name)); ++n) {
        name = stamp + QStringLiteral("-%1").arg(n);
    }
    const QString staging = folder.filePath(QLatin1String(kStaging) + name);
    const QByteArray manifest = QByteArray::fromStdString(manifestOf(files, nowMs).dump(2));
    // The list is written after the files it names.
    QString error = writeFiles(staging, files);
    if (error.isEmpty()) {
        error = writeFileWhole(staging + QLatin1Char('/') + QLatin1String(kManifest), manifest);
    }
    if (!error.isEmpty()) {
        QDir(staging).removeRecursively();
        return {{}, false, error};
    }
    if (!QDir(backups).rename(QFileInfo(staging).fileName(), name)) {
        QDir(staging).removeRecursively();
        return {{}, false, QStringLiteral("could not move the copy into place")};
    }

    const std::vector<BackupSummary> now = list();
    for (std::size_t i = kKept; i < now.size(); ++i) {
        removeCopy(backups, now[i].name);
    }
    return {name, false, {}};
}

std::vector<BackupSummary> BackupFolder::list() const {
    std::vector<BackupSummary> copies;
    if (m_dataDir.isEmpty()) {
        return copies;
    }
    if (isLink(backupsPath())) {
        return copies;
    }
    const QDir folder(backupsPath());
    for (const QString& name :
         folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const std::optional<Json> manifest = readManifest(folder.filePath(name));
        if (!manifest) {
            continue;
        }
        BackupSummary copy;
        copy.name = name;
        copy.createdAtMs = manifest->at("createdAt").get<qint64>();
        if (manifest->contains("fingerprint") && manifest->at("fingerprint").is_string()) {
            copy.fingerprint =
                QString::fromStdString(manifest->at("fingerprint").get<std::string>());
        }
        copy.sessions = intOf(*manifest, "sessions");
        copy.players = intOf(*manifest, "players");
        copy.staff = intOf(*manifest, "staff");
        copy.templates = intOf(*manifest, "templates");
        copies.push_back(std::move(copy));
    }
    std::sort(copies.begin(), copies.end(), [](const BackupSummary& a, const BackupSummary& b) {
        return a.createdAtMs != b.createdAtMs ? a.createdAtMs > b.createdAtMs : a.name > b.name;
    });
    return copies;
}

namespace {

// Reads copy `folder` whole and checks every file against its list.
QString readCopy(const QString& folder, Files& files) {
    const std::optional<Json> manifest = readManifest(folder);
    if (!manifest) {
        return QStringLiteral("the backup has no readable list of files");
    }
    for (const Json& entry : manifest->at("files")) {
        if (!entry.is_object() || !entry.contains("path") || !entry.at("path").is_string()) {
            return QStringLiteral("the backup's list of files is damaged");
        }
        const QString relative = QString::fromStdString(entry.at("path").get<std::string>());
        QByteArray bytes;
        const QString error = readFileWhole(folder + QLatin1Char('/') + relative, bytes);
        const bool intact = entry.contains("sha256") && entry.at("sha256").is_string() &&
                            sha256(bytes).toStdString() == entry.at("sha256").get<std::string>();
        if (!isCopiedFile(relative)) {
            return QStringLiteral("the backup names a file it cannot hold: %1").arg(relative);
        }
        if (!error.isEmpty() || !intact) {
            return QStringLiteral("the backup's file %1 is damaged").arg(relative);
        }
        files[relative] = std::move(bytes);
    }
    return {};
}

}  // namespace

QString BackupFolder::check(const QString& name, std::map<QString, QByteArray>* files) const {
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/'))) {
        return QStringLiteral("there is no backup named %1").arg(name);
    }
    const QString folder = backupsPath() + QLatin1Char('/') + name;
    if (!QFileInfo(folder).isDir() || isLink(folder) || isLink(backupsPath())) {
        return QStringLiteral("there is no backup named %1").arg(name);
    }
    Files read;
    const QString error = readCopy(folder, read);
    if (files != nullptr) {
        *files = std::move(read);
    }
    return error;
}

BackupFolder::Restored BackupFolder::restore(const QString& name, qint64 nowMs) const {
    // The copy is read and checked whole before anything is replaced.
    Files chosen;
    if (QString error = check(name, &chosen); !error.isEmpty()) {
        return {{}, error};
    }

    const Made kept = make(nowMs);
    if (!kept.error.isEmpty()) {
        return {{}, QStringLiteral("the current files could not be kept: ") + kept.error};
    }
    // The replaced files are in the new copy, or in the newest one when it held them already;
    // a folder without any record file has nothing replaced to keep.
    Files before;
    collect(m_dataDir, before);
    const std::vector<BackupSummary> copies = list();
    const QString keptAs = before.empty()                    ? QString()
                           : kept.skipped && !copies.empty() ? copies.front().name
                                                             : kept.name;

    // From here until the journal goes, a kill leaves some files back and some not: the next
    // start finishes the restore or undoes it (completeInterruptedRestore).
    const QByteArray journal = QByteArray::fromStdString(
        Json{{"backup", name.toStdString()}, {"keptAs", keptAs.toStdString()}}.dump());
    if (QString error = writeFileWhole(journalPath(), journal); !error.isEmpty()) {
        return {keptAs, QStringLiteral("the restore could not be begun: ") + error};
    }
    if (QString error = replaceWith(chosen); !error.isEmpty()) {
        // Cut short here: the files as they were are kept in the new copy, and the journal stays
        // so that the next start finishes the restore or puts them back.
        return {keptAs, QStringLiteral("%1; the files as they were are kept in the backup %2")
                            .arg(error, keptAs)};
    }
    QFile::remove(journalPath());
    return {keptAs, {}};
}

QString BackupFolder::journalPath() const {
    return m_dataDir + QLatin1Char('/') + QLatin1String(kJournal);
}

QString BackupFolder::replaceWith(const Files& files) const {
    if (QString error = writeFiles(m_dataDir, files); !error.isEmpty()) {
        return error;
    }
    // What the copy did not hold goes, so the records are exactly as they were then.
    Files current;
    collect(m_dataDir, current);
    for (const auto& entry : current) {
        if (files.count(entry.first) == 0 &&
            !QFile::remove(m_dataDir + QLatin1Char('/') + entry.first)) {
            return QStringLiteral("%1 could not be removed").arg(entry.first);
        }
    }
    return {};
}

BackupFolder::Recovered BackupFolder::completeInterruptedRestore() const {
    Recovered recovered;
    if (m_dataDir.isEmpty() || (!QFileInfo::exists(journalPath()) && !isLink(journalPath()))) {
        return recovered;
    }
    recovered.outcome = Recovered::Outcome::Failed;
    QByteArray bytes;
    if (QString error = readFileWhole(journalPath(), bytes); !error.isEmpty()) {
        recovered.error = error;
        return recovered;
    }
    const Json journal =
        parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!journal.is_object() || !journal.contains("backup") || !journal.at("backup").is_string() ||
        !journal.contains("keptAs") || !journal.at("keptAs").is_string()) {
        recovered.error = QStringLiteral("the journal of the restore is damaged");
        return recovered;
    }
    recovered.backup = QString::fromStdString(journal.at("backup").get<std::string>());
    recovered.keptAs = QString::fromStdString(journal.at("keptAs").get<std::string>());

    Files files;
    QString error;
    if (check(recovered.backup, &files).isEmpty()) {
        recovered.outcome = Recovered::Outcome::Finished;
    } else if (recovered.keptAs.isEmpty()) {
        // There were no records before the restore: undone, there are none again.
        files.clear();
        recovered.outcome = Recovered::Outcome::Undone;
    } else if (error = check(recovered.keptAs, &files); error.isEmpty()) {
        recovered.outcome = Recovered::Outcome::Undone;
    } else {
        recovered.error = error;
        return recovered;
    }
    if (error = replaceWith(files); !error.isEmpty()) {
        recovered.outcome = Recovered::Outcome::Failed;
        recovered.error = error;
        return recovered;
    }
    QFile::remove(journalPath());
    return recovered;
}

}  // namespace tablemark
