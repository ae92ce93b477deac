#pragma once

#include <QString>
#include <string>

#include "bridge/bridge.h"

namespace tablemark {

struct StorageContext;

// The helpers the storage commands share: where a file of the data folder is, reading and
// writing it whole, and the result a command answers.
namespace storagefiles {

struct PathOrError {
    QString path;
    QString error;  // empty on success
    bool ok() const { return error.isEmpty(); }
};

// The data directory (optionally a sub-folder of it), created on the way; failures start with
// `noDirPrefix` when no data directory is known, else with `createPrefix`.
PathOrError ensureDirectory(const QString& dataDir, const QString& sub, const QString& noDirPrefix,
                            const QString& createPrefix);
// A file directly in the data directory.
PathOrError dataFile(const StorageContext& context, const QString& fileName);

struct TextOrError {
    std::string text;
    QString error;
};
// The file whole, refused unless it is UTF-8.
TextOrError readUtf8(const QString& path);
QString writeWhole(const QString& path, const std::string& data);
bool exists(const QString& path);

// A write's or a read's outcome; failures carry `prefix` before the file system's text.
CallResult written(const QString& error, const QString& prefix = {});
CallResult read(const TextOrError& text, const QString& prefix = {});
// The file's text, or null when there is no such file.
CallResult readIfPresent(const PathOrError& file, const QString& prefix = {});
// Removes the file when it is there.
CallResult removeIfPresent(const PathOrError& file, const QString& prefix = {});

const std::string& textArg(const Json& args, const char* name);
qint64 byteLength(const std::string& s);

}  // namespace storagefiles
}  // namespace tablemark
