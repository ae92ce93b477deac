/*
 * Queues each read or write on a pool of one thread and posts the outcome back to this object's
 * own thread. The static functions do the file work and touch no members, so they can also be
 * called directly, blocking the caller.
 */
#include "host/hostuserfiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeDatabase>

#include "host/datadirectory.h"

namespace tablemark {

HostUserFiles::HostUserFiles(QObject* parent) : QObject(parent) {
    // One file at a time, in the order asked.
    m_pool.setMaxThreadCount(1);
}

// The tasks capture this object, so it must outlast them. Queued tasks are waited for too, which
// can hold up destruction for as long as their file work takes.
HostUserFiles::~HostUserFiles() {
    m_pool.waitForDone();
}

// The limit is inclusive and counts the file's raw bytes: with a limit of 10, a file of 10 bytes
// is read and one of 11 is too large. Failures to open or read fill in the error and leave the
// status at its initial value.
UserFiles::ReadResult HostUserFiles::readNow(const QString& path, qint64 maxBytes,
                                             Encoding encoding) {
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    if (file.size() > maxBytes) {
        result.status = ReadResult::Status::TooLarge;
        return result;
    }
    // Read one byte past the limit: a file that grew after the size check is still refused.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    if (bytes.size() > maxBytes) {
        result.status = ReadResult::Status::TooLarge;
        return result;
    }
    result.status = ReadResult::Status::Read;
    if (encoding == Encoding::DataUrl) {
        const QString type = QMimeDatabase().mimeTypeForFileNameAndData(path, bytes).name();
        // Base64 turns every 3 bytes into 4 characters, so this content can be longer than
        // `maxBytes`.
        result.content = "data:" + type.toUtf8() + ";base64," + bytes.toBase64();
    } else {
        result.content = std::move(bytes);
    }
    return result;
}

// Inherits the refusal of links and the whole-file replacement of writeFileWhole.
QString HostUserFiles::writeNow(const QString& path, const QByteArray& content) {
    return writeFileWhole(path, content);
}

void HostUserFiles::read(const QString& path, qint64 maxBytes, Encoding encoding, ReadDone done) {
    m_pool.start([this, path, maxBytes, encoding, done = std::move(done)] {
        ReadResult result = readNow(path, maxBytes, encoding);
        // A file over the limit is an ordinary answer and is not logged.
        if (result.status == ReadResult::Status::Unreadable) {
            qWarning().noquote() << "[files] could not read" << path << ":" << result.error;
        }
        QMetaObject::invokeMethod(
            this, [done, result = std::move(result)] { done(result); }, Qt::QueuedConnection);
    });
}

void HostUserFiles::write(const QString& path, QByteArray content, WriteDone done) {
    m_pool.start([this, path, content = std::move(content), done = std::move(done)] {
        const QString error = writeNow(path, content);
        if (!error.isEmpty()) {
            qWarning().noquote() << "[files] could not write" << path << ":" << error;
        }
        QMetaObject::invokeMethod(
            this, [done, error] { done(error); }, Qt::QueuedConnection);
    });
}

}  // namespace tablemark
