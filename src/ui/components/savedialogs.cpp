/*
 * Finds the folder a file dialog opens in, as a local file URL, falling back when the platform
 * names no documents location.
 */
#include "ui/components/savedialogs.h"

#include <QDir>
#include <QStandardPaths>

namespace tablemark::savedialogs {

QUrl documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(folder.isEmpty() ? QDir::homePath() : folder);
}

}  // namespace tablemark::savedialogs
