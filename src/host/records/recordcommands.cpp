/*
 * Saves and loads the documents listed in a table of record files, and keeps one extra file for a
 * pending finish. A record save passes the size check, the path lookup and a one-time backup
 * before it overwrites anything, and the first failure ends it. The set of paths in the context
 * links saving with setting aside: a path in it gets no further backup in this run. makeRows binds
 * the shared save and load handlers to each record.
 */
#include "host/records/recordcommands.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "bridge/recordfiles.h"
#include "host/datadirectory.h"
#include "host/storagefiles.h"

namespace tablemark::recordcommands {

using namespace storagefiles;

namespace {

const char* const kPendingFinishFile = "pending-finish.json";

// Keeps the file's content as "<file>.bak" before its first overwrite in this run.
QString keepPreviousVersion(StorageContext& context, const QString& path) {
    // One backup per run: when A, B and C are saved in turn over an old content O, the backup
    // holds O throughout, not A or B.
    if (context.keptThisRun.count(path) > 0) {
        return {};
    }
    if (exists(path)) {
        QByteArray bytes;
        if (QString error = readFileWhole(path, bytes); !error.isEmpty()) {
            return error;
        }
        // A failure returns before the path is inserted, so the document stays untouched and the
        // next save tries the backup again.
        const QString error = writeFileWhole(path + QStringLiteral(".bak"), bytes);
        if (!error.isEmpty()) {
            return error;
        }
    }
    // Reached with no file on disk too: a document first created in this run gets no backup when
    // it is saved again.
    context.keptThisRun.insert(path);
    return {};
}

CallResult saveRecord(StorageContext& context, const RecordFile& record, const Json& args) {
    const std::string& data = textArg(args, "data");
    if (byteLength(data) > kRecordDocumentLimit) {
        return CallResult::failure(QString::fromUtf8(record.tooLarge));
    }
    const PathOrError file = dataFile(context, QLatin1String(record.fileName));
    if (!file.ok()) {
        return CallResult::failure(file.error);
    }
    // Must come before the write, which replaces the old content.
    const QString kept = keepPreviousVersion(context, file.path);
    if (!kept.isEmpty()) {
        return CallResult::failure(QStringLiteral("the previous version could not be kept: ") +
                                   kept);
    }
    return written(writeWhole(file.path, data));
}

CallResult loadRecord(StorageContext& context, const RecordFile& record) {
    const PathOrError file = dataFile(context, QLatin1String(record.fileName));
    if (!file.ok()) {
        return CallResult::failure(file.error);
    }
    // A record with no file yet loads as its empty document, so the answer is text, where
    // loadPendingFinish would answer null.
    if (!exists(file.path)) {
        return CallResult::success(std::string(record.emptyDocument));
    }
    return read(readUtf8(file.path));
}

// Renames an unreadable record document beside itself with a time stamp; answers the new file
// name. Only the record documents can be named.
CallResult setAsideRecord(StorageContext& context, const Json& args) {
    const RecordFile* record = findRecordFile(QString::fromStdString(textArg(args, "name")));
    if (!record) {
        return CallResult::failure(QStringLiteral("Unknown record"));
    }
    const PathOrError file = dataFile(context, QLatin1String(record->fileName));
    if (!file.ok()) {
        return CallResult::failure(file.error);
    }
    // Nothing to set aside: null says that there is no new file name.
    if (!exists(file.path)) {
        return CallResult::success(nullptr);
    }
    const QFileInfo info(file.path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target;
    // The stamp is exact to one second, so a second rename within that second needs a suffix. For
    // a.json the names tried are a.unreadable-STAMP.json, then a.unreadable-STAMP-1.json, then -2
    // and so on. A free name matters because rename replaces an existing file on POSIX systems.
    for (int n = 0;; ++n) {
        target = info.dir().filePath(info.completeBaseName() + QStringLiteral(".unreadable-") +
                                     stamp + (n > 0 ? QStringLiteral("-%1").arg(n) : QString()) +
                                     QStringLiteral(".json"));
        if (!QFileInfo::exists(target)) {
            break;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(file.path.toStdString(), target.toStdString(), renamed);
    if (renamed) {
        return CallResult::failure(QStringLiteral("could not rename the file"));
    }
    // The next save starts a new file; there is nothing of this run to keep.
    context.keptThisRun.insert(file.path);
    return CallResult::success(QFileInfo(target).fileName().toStdString());
}

CallResult savePendingFinish(StorageContext& context, const Json& args) {
    const std::string& data = textArg(args, "data");
    if (byteLength(data) > kRecordDocumentLimit) {
        return CallResult::failure(QStringLiteral("Finish data too large"));
    }
    const PathOrError file = dataFile(context, QLatin1String(kPendingFinishFile));
    return file.ok() ? written(writeWhole(file.path, data)) : CallResult::failure(file.error);
}

CallResult loadPendingFinish(StorageContext& context, const Json&) {
    return readIfPresent(dataFile(context, QLatin1String(kPendingFinishFile)));
}

CallResult clearPendingFinish(StorageContext& context, const Json&) {
    return removeIfPresent(dataFile(context, QLatin1String(kPendingFinishFile)));
}

std::vector<StorageCommandRow> makeRows() {
    std::vector<StorageCommandRow> table;
    for (const RecordFile& record : recordFiles()) {
        // The lambda holds a reference to the record, so the table behind recordFiles() has to
        // outlive these rows, which stay until the program ends.
        table.push_back({record.save, [&record](StorageContext& context, const Json& args) {
                             return saveRecord(context, record, args);
                         }});
        table.push_back({record.load, [&record](StorageContext& context, const Json&) {
                             return loadRecord(context, record);
                         }});
    }
    table.push_back({Command::SetAsideRecord, setAsideRecord});
    table.push_back({Command::SavePendingFinish, savePendingFinish});
    table.push_back({Command::LoadPendingFinish, loadPendingFinish});
    table.push_back({Command::ClearPendingFinish, clearPendingFinish});
    return table;
}

}  // namespace

const std::vector<StorageCommandRow>& rows() {
    static const std::vector<StorageCommandRow> table = makeRows();
    return table;
}

}  // namespace tablemark::recordcommands
