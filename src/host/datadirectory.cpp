#include "host/datadirectory.h"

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

QString createDirectories(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.toStdString()), error);
    return error ? QString::fromStdString(error.message()) : QString();
}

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

QString writeFileWhole(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        return writeFailure(file.errorString(), errno);
    }
    if (file.write(content) != content.size() || !file.commit()) {
        const int code = errno;
        const QString error = writeFailure(file.errorString(), code);
        file.cancelWriting();
        return error;
    }
    return {};
}

}  // namespace tablemark
