#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace tablemark {

// Files the operator picks in a file dialog: read in and written out by the host, away from
// the windows' thread. Replies come later on the caller's thread, never inside the call.
class UserFiles {
public:
    enum class Encoding {
        Bytes,    // the file as it is
        DataUrl,  // "data:<media type>;base64,<content>"
    };

    struct ReadResult {
        enum class Status { Read, TooLarge, Unreadable };
        Status status = Status::Unreadable;
        QByteArray content;  // in the asked encoding
        QString error;       // why it could not be read
    };
    using ReadDone = std::function<void(const ReadResult&)>;
    // The error text, or "" once the whole file is on disk.
    using WriteDone = std::function<void(const QString& error)>;

    virtual ~UserFiles() = default;

    // Reads a file of at most `maxBytes` bytes; a larger one is not read at all.
    virtual void read(const QString& path, qint64 maxBytes, Encoding encoding, ReadDone done) = 0;
    // Replaces the file with `content` whole, or leaves it as it was.
    virtual void write(const QString& path, QByteArray content, WriteDone done) = 0;
};

}  // namespace tablemark
