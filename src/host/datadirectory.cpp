#include "host/datadirectory.h"

#include <QSaveFile>
#include <QStandardPaths>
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

QString writeFileWhole(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (file.write(content) != content.size() || !file.commit()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return {};
}

}  // namespace tablemark
