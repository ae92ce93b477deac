#include "ui/components/savedialogs.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

namespace tablemark::savedialogs {

QUrl documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(folder.isEmpty() ? QDir::homePath() : folder);
}

void offerFileName(QObject* dialog, const QString& name) {
    auto* owner = dialog ? qobject_cast<QQuickItem*>(dialog->parent()) : nullptr;
    QQuickWindow* window = owner ? owner->window() : nullptr;
    if (!window) {
        return;
    }
    const auto fields = window->findChildren<QQuickItem*>(QStringLiteral("fileNameTextField"));
    for (QQuickItem* field : fields) {
        if (!field->isVisible()) {
            continue;
        }
        for (QObject* up = field->parent(); up; up = up->parent()) {
            if (up->metaObject()->indexOfProperty("fileName") >= 0) {
                up->setProperty("fileName", name);
                break;
            }
        }
    }
}

}  // namespace tablemark::savedialogs
