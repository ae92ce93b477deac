#pragma once

#include <QObject>
#include <QThreadPool>

#include "bridge/userfiles.h"

namespace tablemark {

// Reads and writes the operator's files on a worker thread and answers on the thread that owns
// this object. Work already started is finished before it goes away; its answers are dropped.
class HostUserFiles : public QObject, public UserFiles {
    Q_OBJECT
public:
    explicit HostUserFiles(QObject* parent = nullptr);
    ~HostUserFiles() override;

    void read(const QString& path, qint64 maxBytes, Encoding encoding, ReadDone done) override;
    void write(const QString& path, QByteArray content, WriteDone done) override;

    // The work itself, on the calling thread.
    static ReadResult readNow(const QString& path, qint64 maxBytes, Encoding encoding);
    static QString writeNow(const QString& path, const QByteArray& content);

private:
    QThreadPool m_pool;
};

}  // namespace tablemark
