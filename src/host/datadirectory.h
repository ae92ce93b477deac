#pragma once

#include <QByteArray>
#include <QString>

namespace tablemark {

// The per-user folder that holds every file of Tablemark: TABLEMARK_DATA_DIR when set, else the
// platform's application data location in a folder named after the bundle identifier. Empty when
// the platform names no such location.
QString resolveDataDirectory();

// Creates `path` with its missing parents; returns the file system's error text, or "" on success.
QString createDirectories(const QString& path);

// What a failed write says: the operator's words for a full disk or quota, else the reason the
// file gave, or the system's own when the file could only say "Unknown error".
QString writeFailure(const QString& reported, int code);

// Replaces the file at `path` whole: the old content stays until the new one is completely on
// disk. Returns the file system's error text, or "" on success.
QString writeFileWhole(const QString& path, const QByteArray& content);

}  // namespace tablemark
