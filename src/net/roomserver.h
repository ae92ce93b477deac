#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <memory>

class QHttpServer;
class QTimer;
class QWebSocket;

namespace tablemark {

// The web server of the room's displays, living on a thread of its own: it serves the display
// page from the program's resources (a fixed table of paths; nothing else is served), accepts
// WebSocket connections at /ws from the page's own origin, sends each the latest message at once
// and every later one as it comes, and a sign of life every two seconds. A client that cannot
// keep up is sent only the latest message once it has caught up; what displays send is ignored.
class RoomServer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxMessageBytes = 64 * 1024;
    static constexpr int kKeepAliveMs = 2000;
    // What may wait unsent for one client before it is sent only the latest message.
    static constexpr qint64 kBacklogBytes = 256 * 1024;

    explicit RoomServer(QObject* parent = nullptr);
    ~RoomServer() override;

    // On the server's thread: listens on every address at `port`; says `listening` or `failed`.
    void start(quint16 port);
    // On the server's thread: sends `message` to every display and keeps it for the next ones.
    void publish(const QByteArray& message);

signals:
    void listening(quint16 port);
    void failed(const QString& reason);
    void displaysChanged(int count);

private:
    void accept();
    void send(QWebSocket* client, const QByteArray& message);
    void forget(QWebSocket* client);

    QHttpServer* m_http = nullptr;
    QTimer* m_keepAlive = nullptr;
    // Each display with the latest message it waits for while it catches up ("" for none).
    QHash<QWebSocket*, QByteArray> m_clients;
    QByteArray m_latest;
};

}  // namespace tablemark
