/*
 * Resolves paths in the data folder, moves whole files in and out, and turns the outcome into a
 * CallResult. Errors travel as text, where an empty string means success. A path struct carries
 * its error along, so readIfPresent and removeIfPresent can take the result of dataFile unchecked.
 */
#include "host/storagefiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "host/datadirectory.h"
#include "host/storagecontext.h"

namespace tablemark::storagefiles {

PathOrError ensureDirectory(const QString& dataDir, const QString& sub, const QString& noDirPrefix,
                            const QString& createPrefix) {
    if (dataDir.isEmpty()) {
        return {{}, noDirPrefix + QStringLiteral("no data directory is known for this user")};
    }
    const QString dir = sub.isEmpty() ? dataDir : dataDir + QLatin1Char('/') + sub;
    if (!sub.isEmpty() && isLink(dir)) {
        return {{}, createPrefix + linkRefused(dir)};
    }
    const QString error = createDirectories(dir);
    if (!error.isEmpty()) {
        return {{}, createPrefix + error};
    }
    return {dir, {}};
}

PathOrError dataFile(const StorageContext& context, const QString& fileName) {
    PathOrError dir =
        ensureDirectory(context.dataDir, {}, QStringLiteral("failed to get app data dir: "),
                        QStringLiteral("failed to create data dir: "));
    return dir.ok() ? PathOrError{dir.path + QLatin1Char('/') + fileName, {}} : dir;
}

TextOrError readUtf8(const QString& path) {
    QByteArray bytes;
    if (QString error = readFileWhole(path, bytes); !error.isEmpty()) {
        return {{}, error};
    }
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call. decode() works lazily: the conversion to QString is what runs it, so it has to
    // come before hasError().
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    if (decoder.hasError()) {
        return {{}, QStringLiteral("stream did not contain valid UTF-8")};
    }
    return {bytes.toStdString(), {}};
}

QString writeWhole(const QString& path, const std::string& data) {
    // fromRawData wraps the string without copying it, so data must stay alive and unchanged
    // during the write.
    return writeFileWhole(
        path, QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size())));
}

bool exists(const QString& path) {
    // A dangling link is there too: reading it is refused rather than taken for no file.
    return QFileInfo::exists(path) || isLink(path);
}

CallResult written(const QString& error, const QString& prefix) {
    return error.isEmpty() ? CallResult::success() : CallResult::failure(prefix + error);
}

CallResult read(const TextOrError& text, const QString& prefix) {
    return text.error.isEmpty() ? CallResult::success(text.text)
                                : CallResult::failure(prefix + text.error);
}

CallResult readIfPresent(const PathOrError& file, const QString& prefix) {
    if (!file.ok()) {
        // Goes out without `prefix`, since ensureDirectory has already put its own in front.
        return CallResult::failure(file.error);
    }
    if (!exists(file.path)) {
        return CallResult::success(nullptr);
    }
    return read(readUtf8(file.path), prefix);
}

CallResult removeIfPresent(const PathOrError& path, const QString& prefix) {
    if (!path.ok()) {
        return CallResult::failure(path.error);
    }
    QFile file(path.path);
    // A file that is already absent counts as removed, so clearing twice succeeds.
    if (file.exists() && !file.remove()) {
        return CallResult::failure(prefix + file.errorString());
    }
    return CallResult::success();
}

const std::string& textArg(const Json& args, const char* name) {
    // The reference points into args and is valid only while args lives.
    return args.at(name).get_ref<const std::string&>();
}

qint64 byteLength(const std::string& s) {
    // Counts bytes, not characters: é is 2 in UTF-8. The signed type suits comparison with qint64
    // limits such as kTemplateLimit.
    return static_cast<qint64>(s.size());
}

}  // namespace tablemark::storagefiles
