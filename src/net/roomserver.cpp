/*
 * Serves the room's pages over HTTP and keeps a WebSocket to each connected client. start sets up
 * the routes, the listening port and the keep-alive timer; accept then enters each connection in
 * two tables, one by socket and one by id, which must change together. Faces and replies pass
 * through send, which parks a message for a client that is too far behind until bytesWritten shows
 * it has caught up. Incoming text passes through read and leaves as a signal carrying the client's
 * id, which sendTo, setRemote and closeClient take back.
 */
#include "net/roomserver.h"

#include <QDateTime>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>

#include "bridge/bridge.h"

#include "net/roommessages.h"

namespace tablemark {

namespace {

// Every path the server answers, and the resource it answers with.
struct Page {
    const char* path;
    const char* resource;
    const char* type;
};
// Each row becomes one route in start, so a new page needs a row here and a resource under the
// named path. The leading ":" makes QFile read from the resources built into the program.
const Page kPages[] = {
    {"/", ":/room/display.html", "text/html; charset=utf-8"},
    {"/display.css", ":/room/display.css", "text/css; charset=utf-8"},
    {"/display.js", ":/room/display.js", "text/javascript; charset=utf-8"},
    {"/remote", ":/room/remote.html", "text/html; charset=utf-8"},
    {"/remote.css", ":/room/remote.css", "text/css; charset=utf-8"},
    {"/remote.js", ":/room/remote.js", "text/javascript; charset=utf-8"},
    {"/icon.svg", ":/room/icon.svg", "image/svg+xml"},
    {"/fonts/Inter-SemiBold.otf", ":/room/fonts/Inter-SemiBold.otf", "font/otf"},
    {"/fonts/Inter-Bold.otf", ":/room/fonts/Inter-Bold.otf", "font/otf"},
    {"/fonts/JetBrainsMono-Bold.ttf", ":/room/fonts/JetBrainsMono-Bold.ttf", "font/ttf"},
};

QHttpServerResponse pageResponse(const Page& page) {
    QFile file(QString::fromLatin1(page.resource));
    if (!file.open(QIODevice::ReadOnly)) {
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    }
    QHttpServerResponse response(QByteArray(page.type), file.readAll());
    // The page and its script change with the program; fonts and the icon do not.
    const bool lasting = !QByteArray(page.type).startsWith("text/");
    // 86400 seconds is one day, during which a browser may reuse its copy; no-cache makes it ask
    // again before each use. The type's prefix decides: "font/otf" and "image/svg+xml" count as
    // lasting, "text/css" does not.
    response.setHeader("Cache-Control", lasting ? "max-age=86400" : "no-cache");
    // Tells browsers to keep to the declared type instead of guessing one from the content.
    response.setHeader("X-Content-Type-Options", "nosniff");
    return response;
}

// A browser names the page that opened the socket; it must be this server's own page.
bool fromOwnPage(const QWebSocket& socket) {
    const QString origin = socket.origin();
    if (origin.isEmpty()) {
        return true;  // not a browser: the display is read-only
    }
    const QUrl page(origin);
    const QUrl asked = socket.requestUrl();
    // Port 80 stands in where a URL names none, so an origin without a port matches a request to
    // port 80, while 8080 against 8081 fails. The schemes are not compared, as a page has http
    // where its socket has ws.
    return page.host().compare(asked.host(), Qt::CaseInsensitive) == 0 &&
           page.port(80) == asked.port(80);
}

}  // namespace

RoomServer::RoomServer(QObject* parent) : QObject(parent) {}

RoomServer::~RoomServer() {
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        // Disconnected first, so that closing the socket cannot call forget, which would change
        // m_clients in the middle of this loop.
        it.key()->disconnect(this);
        it.key()->close();
        // The sockets are also children of this object; deleting one takes it off the child list,
        // so QObject's destructor does not delete it again.
        delete it.key();
    }
    m_clients.clear();
}

void RoomServer::start(quint16 port) {
    m_http = new QHttpServer(this);
    for (const Page& page : kPages) {
        // The lambda copies the row, so the handler does not depend on the loop variable.
        m_http->route(QString::fromLatin1(page.path), [page] { return pageResponse(page); });
    }
    // Qt hands over a WebSocket upgrade only on a path it has a rule for, once the rule has
    // answered nothing; a plain request there finds nothing.
    m_http->route(QStringLiteral("/ws"),
                  [](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                      if (request.value("Upgrade").compare("websocket", Qt::CaseInsensitive) != 0) {
                          responder.write(QHttpServerResponder::StatusCode::NotFound);
                      }
                  });
    connect(m_http, &QHttpServer::newWebSocketConnection, this, &RoomServer::accept);
    // listen returns the port it bound, or 0 on failure. With a requested port of 0 the system
    // picks one, so the bound port is the one to report.
    const quint16 bound = m_http->listen(QHostAddress::Any, port);
    if (bound == 0) {
        emit failed(QStringLiteral("port %1 cannot be used").arg(port));
        return;
    }
    m_keepAlive = new QTimer(this);
    m_keepAlive->setInterval(kKeepAliveMs);
    connect(m_keepAlive, &QTimer::timeout, this, [this] {
        const QByteArray alive =
            roommessages::keepAliveMessage(QDateTime::currentMSecsSinceEpoch());
        // A client still catching up is alive enough: it is sent nothing more.
        for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
            if (it.key()->bytesToWrite() <= kBacklogBytes) {
                it.key()->sendTextMessage(QString::fromUtf8(alive));
            }
        }
    });
    m_keepAlive->start();
    emit listening(bound);
}

void RoomServer::accept() {
    while (m_http->hasPendingWebSocketConnections()) {
        // release takes the socket out of its unique_ptr, and setParent on the next line hands the
        // ownership to this object.
        QWebSocket* client = m_http->nextPendingWebSocketConnection().release();
        client->setParent(this);
        // Both limits are needed because a message may come in several frames: one bounds each
        // frame, the other the joined whole.
        client->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        client->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
        // Refused before it gets an id or a place in the tables, so neither gone nor
        // displaysChanged is emitted for it.
        if (client->requestUrl().path() != QLatin1String("/ws") || !fromOwnPage(*client)) {
            client->close(QWebSocketProtocol::CloseCodePolicyViolated);
            client->deleteLater();
            continue;
        }
        // Ids start at 1 and are not handed out twice, so an id kept after its connection has
        // closed finds nobody in m_byId rather than a newer client.
        const quint64 id = ++m_lastId;
        m_clients.insert(client, Client{id, {}, false});
        m_byId.insert(id, client);
        connect(client, &QWebSocket::disconnected, this, [this, client] { forget(client); });
        connect(client, &QWebSocket::bytesWritten, this, [this, client] {
            auto it = m_clients.find(client);
            if (it != m_clients.end() && !it->waiting.isEmpty() && client->bytesToWrite() == 0) {
                // The slot is emptied before sending, so a bytesWritten raised by this very send
                // finds nothing to send a second time.
                const QByteArray waiting = std::exchange(it->waiting, QByteArray());
                send(client, waiting);
            }
        });
        connect(client, &QWebSocket::textMessageReceived, this,
                [this, client](const QString& text) { read(client, text); });
        // A binary message is read as empty text, which does not parse, so the client gets the
        // badMessage answer.
        connect(client, &QWebSocket::binaryMessageReceived, this,
                [this, client](const QByteArray&) { read(client, QString()); });
        if (!m_captions.isEmpty()) {
            send(client, m_captions);
        }
        if (!m_latest.isEmpty()) {
            send(client, m_latest);
        }
        countDisplays();
    }
}

void RoomServer::read(QWebSocket* client, const QString& text) {
    const auto it = m_clients.constFind(client);
    if (it == m_clients.cend()) {
        return;
    }
    const QByteArray bytes = text.toUtf8();
    // The last argument turns exceptions off: broken JSON gives a discarded value that is not an
    // object, and so ends in the same error branch as an array or a bare number.
    const Json message = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    const auto type = message.is_object() ? message.find("type") : message.end();
    // The order of the tests matters: type may be dereferenced only once the message is known to
    // be an object that has the key.
    if (!message.is_object() || type == message.end() || !type->is_string()) {
        static const QByteArray kNotUnderstood =
            QByteArrayLiteral(R"({"type":"error","reasonKey":"badMessage"})");
        send(client, kNotUnderstood);
        return;
    }
    emit received(it->id, client->peerAddress().toString(), bytes);
}

void RoomServer::publishCaptions(const QByteArray& message) {
    m_captions = message;
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        // Sent directly rather than through send, so captions published here do not land in the
        // waiting slot, where a following face would replace them.
        it.key()->sendTextMessage(QString::fromUtf8(message));
    }
}

void RoomServer::sendTo(const QList<quint64>& clients, const QByteArray& message) {
    for (quint64 id : clients) {
        // value gives a null pointer for an unknown id, so connections that have closed are passed
        // over.
        if (QWebSocket* client = m_byId.value(id)) {
            send(client, message);
        }
    }
}

void RoomServer::setRemote(quint64 client) {
    if (QWebSocket* socket = m_byId.value(client)) {
        // operator[] would add an entry for a missing key, but a socket found in m_byId has its
        // entry in m_clients too.
        m_clients[socket].remote = true;
        countDisplays();
    }
}

void RoomServer::closeClient(quint64 client) {
    if (QWebSocket* socket = m_byId.value(client)) {
        // The tables are left alone here; forget clears them when the socket reports that it is
        // disconnected.
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
    }
}

// m_displays starts at -1, so the first count is reported whatever it is. If the first connection
// then pairs as a remote, listeners see 1 and then 0.
void RoomServer::countDisplays() {
    const auto count = static_cast<int>(std::count_if(m_clients.cbegin(), m_clients.cend(),
                                                      [](const Client& c) { return !c.remote; }));
    if (count != m_displays) {
        m_displays = count;
        emit displaysChanged(count);
    }
}

void RoomServer::publish(const QByteArray& message) {
    m_latest = message;
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        send(it.key(), message);
    }
}

// Holds at most one message per client: if three faces come while more than 256 KiB are unsent,
// the first two are dropped and the third goes out once the buffer is empty. This works for faces
// because each is a whole picture, not a change to the one before.
void RoomServer::send(QWebSocket* client, const QByteArray& message) {
    if (client->bytesToWrite() > kBacklogBytes) {
        m_clients[client].waiting = message;  // only the latest, once it has caught up
        return;
    }
    client->sendTextMessage(QString::fromUtf8(message));
}

void RoomServer::forget(QWebSocket* client) {
    const auto it = m_clients.find(client);
    if (it == m_clients.end()) {
        return;
    }
    // Copied now, because erase makes the iterator invalid and the id is still needed below.
    const quint64 id = it->id;
    m_clients.erase(it);
    m_byId.remove(id);
    // This runs inside a signal of the same socket, so deleting it at once would destroy the
    // sender while it is still emitting.
    client->deleteLater();
    // Emitted after both tables are updated, so a handler that calls sendTo with this id reaches
    // nobody.
    emit gone(id);
    countDisplays();
}

}  // namespace tablemark
