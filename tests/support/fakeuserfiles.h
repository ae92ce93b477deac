/*
 * Answers reads and writes from a map and hands each result to its callback through a zero timer,
 * so a test must run the event loop before it sees one.
 */
#pragma once

#include <QMap>
#include <QTimer>

#include "bridge/userfiles.h"

namespace tablemark::test {

// The operator's files in memory; answers come from the event loop, as the host's do.
class FakeUserFiles : public UserFiles {
public:
    void read(const QString& path, qint64 maxBytes, Encoding encoding, ReadDone done) override {
        ReadResult result;
        if (!files.contains(path)) {
            // A missing file sets only the error text, not the status.
            result.error = QStringLiteral("No such file or directory");
        } else if (files[path].size() > maxBytes) {
            // A file of exactly maxBytes is still read; the raw bytes count, before base64
            // lengthens them.
            result.status = ReadResult::Status::TooLarge;
        } else {
            result.status = ReadResult::Status::Read;
            result.content = encoding == Encoding::DataUrl
                                 ? "data:image/png;base64," + files[path].toBase64()
                                 : files[path];
        }
        ++reads;
        // The result is settled now and captured by value, so a later write does not change it.
        QTimer::singleShot(0, [done, result] { done(result); });
    }
    void write(const QString& path, QByteArray content, WriteDone done) override {
        QString error = writeError;
        if (error.isEmpty()) {
            files[path] = content;
        }
        QTimer::singleShot(0, [done, error] { done(error); });
    }

    QMap<QString, QByteArray> files;
    QString writeError;  // what every write answers, when set
    int reads = 0;
};

}  // namespace tablemark::test
