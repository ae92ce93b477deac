/*
 * Locates the data folder and does the file work used on it: making folders, and reading or
 * writing a file in one piece. Both file functions ask isLink first and give up on a link, and
 * writes word their failures through writeFailure. Error texts are empty on success, whereas an
 * empty result from resolveDataDirectory means no folder is known.
 */
#include "host/datadirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/appconfig.h"

namespace tablemark {

QString resolveDataDirectory() {
    const QString overridden = qEnvironmentVariable("TABLEMARK_DATA_DIR");
    if (!overridden.isEmpty()) {
        return overridden;
    }
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) {
        return {};
    }
    return base + QLatin1Char('/') + QLatin1String(appconfig::kBundleId);
}

// A directory that already exists is no error, so repeating the call is harmless.
QString createDirectories(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.toStdString()), error);
    return error ? QString::fromStdString(error.message()) : QString();
}

// A full disk or quota wins over whatever the file reported. Otherwise "Unknown error" with EACCES
// becomes the system's permission text, while code 0 leaves the reported text as it is.
QString writeFailure(const QString& reported, int code) {
    if (code == ENOSPC) {
        return QStringLiteral("no space left on the disk");
    }
    if (code == EDQUOT) {
        return QStringLiteral("the disk quota is used up");
    }
    // A failure met while flushing or renaming may come back as "Unknown error": the system's
    // own reason says more.
    if (code != 0 && (reported.isEmpty() || reported == QLatin1String("Unknown error"))) {
        return QString::fromLocal8Bit(std::strerror(code));
    }
    return reported;
}

// A path that cannot be examined, such as a missing one, yields false.
bool isLink(const QString& path) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::path(path.toStdString()), error);
}

QString linkRefused(const QString& path) {
    return QStringLiteral("%1 is a link to another file, which Tablemark does not follow")
        .arg(QFileInfo(path).fileName());
}

QString writeFileWhole(const QString& path, const QByteArray& content) {
    if (isLink(path)) {
        return linkRefused(path);
    }
    QSaveFile file(path);
    // Cleared so that a failed open is not explained by an error left over from earlier work.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        return writeFailure(file.errorString(), errno);
    }
    if (file.write(content) != content.size() || !file.commit()) {
        // Saved at once, since later calls may change errno.
        const int code = errno;
        const QString error = writeFailure(file.errorString(), code);
        file.cancelWriting();
        return error;
    }
    return {};
}

QString readFileWhole(const QString& path, QByteArray& bytes) {
    if (isLink(path)) {
        return linkRefused(path);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    // On a read error `bytes` may hold only part of the file, so callers must look at the returned
    // text first.
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

}  // namespace tablemark
