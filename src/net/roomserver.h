#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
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
// keep up is sent only the latest message once it has caught up. What a page sends is checked
// here (at most 64 KiB, a JSON object with a "type") and handed on as `received`; anything else
// is answered with an error and changes nothing. A connection that pairs as a remote is counted
// apart from the displays.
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
    // On the server's thread: sends the captions to every page and keeps them for the next ones,
    // which get them before the latest face.
    void publishCaptions(const QByteArray& message);
    // On the server's thread: sends `message` to those connections that are still open.
    void sendTo(const QList<quint64>& clients, const QByteArray& message);
    // The connection speaks for a paired phone: it is no longer counted as a display.
    void setRemote(quint64 client);
    void closeClient(quint64 client);

signals:
    void listening(quint16 port);
    void failed(const QString& reason);
    void displaysChanged(int count);
    // A page's message: a JSON object with a string "type", as its text.
    void received(quint64 client, const QString& address, const QByteArray& message);
    void gone(quint64 client);

private:
    struct Client {
        quint64 id = 0;
        // The latest message it waits for while it catches up ("" for none).
        QByteArray waiting;
        bool remote = false;
    };

    void accept();
    void read(QWebSocket* client, const QString& text);
    void send(QWebSocket* client, const QByteArray& message);
    void forget(QWebSocket* client);
    void countDisplays();

    QHttpServer* m_http = nullptr;
    QTimer* m_keepAlive = nullptr;
    QHash<QWebSocket*, Client> m_clients;
    QHash<quint64, QWebSocket*> m_byId;
    quint64 m_lastId = 0;
    int m_displays = -1;
    QByteArray m_captions;
    QByteArray m_latest;
};

}  // namespace tablemark
