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

// Whether `path` is a symbolic link itself, whatever it points to (or if it points nowhere).
bool isLink(const QString& path);

// What a refused link says: the files of the data folder are read and written only as
// themselves, so a link planted in their place can neither leak nor overwrite another file.
QString linkRefused(const QString& path);

// Replaces the file at `path` whole: the old content stays until the new one is completely on
// disk. A link at `path` is refused, never written through. Returns the file system's error
// text, or "" on success.
QString writeFileWhole(const QString& path, const QByteArray& content);

// Reads the file at `path` whole into `bytes`; a link at `path` is refused, never followed.
// Returns the file system's error text, or "" on success.
QString readFileWhole(const QString& path, QByteArray& bytes);

}  // namespace tablemark
