#pragma once

#include <QObject>
#include <QStringList>

#include "bridge/bridge.h"

class QThread;

namespace tablemark {

class RemoteDesk;
class RoomServer;

// Starts and stops the room's web server on a thread of its own and hands it the projector's
// face from every `timer-sync` snapshot while it serves, and the phones' messages to the remote
// desk on this thread. While it is stopped there is no thread, no socket and no listener.
class NetworkHost : public QObject {
    Q_OBJECT
public:
    NetworkHost(Bridge& bridge, RemoteDesk& desk, QObject* parent = nullptr);
    ~NetworkHost() override;

    // The answer comes as `started` or `failed`.
    void start(quint16 port);
    // Closes every connection; nothing is served afterwards.
    void stop();
    bool isServing() const { return m_port != 0; }
    // Serving, or about to: the port asked for, 0 while stopped.
    quint16 requestedPort() const { return m_requested; }
    quint16 port() const { return m_port; }
    int displays() const { return m_displays; }

    // The page's address on every network address of this computer but the loopback one, e.g.
    // "http://192.168.1.20:8080/".
    static QStringList addresses(quint16 port);

signals:
    void started(quint16 port);
    void failed(const QString& reason);
    void stopped();
    void displaysChanged(int count);

private:
    void wireDesk();

    Bridge& m_bridge;
    RemoteDesk& m_desk;
    QThread* m_thread = nullptr;
    RoomServer* m_server = nullptr;
    RemoveListener m_stopSync;
    // The room's language of the captions the displays hold.
    QString m_language;
    quint16 m_port = 0;
    quint16 m_requested = 0;
    int m_displays = 0;
};

}  // namespace tablemark
