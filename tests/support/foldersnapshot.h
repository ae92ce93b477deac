#pragma once

#include <QDir>
#include <QFile>
#include <map>

namespace tablemark::test {

// Every file of a folder with its bytes, to show that nothing in it changed.
inline std::map<QString, QByteArray> snapshot(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly)) {
            files[info.fileName()] = file.readAll();
        }
    }
    return files;
}

// A data folder that cannot be made: its parent inside `temp` is a plain file.
inline QString unmakeableFolder(const QString& temp) {
    QFile blocker(temp + "/file");
    if (blocker.open(QIODevice::WriteOnly)) {
        blocker.close();
    }
    return temp + "/file/data";
}

}  // namespace tablemark::test
