#include "net/roomserver.h"

#include <QDateTime>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QTimer>
#include <QWebSocket>

#include "net/roommessages.h"

namespace tablemark {

namespace {

// Every path the server answers, and the resource it answers with.
struct Page {
    const char* path;
    const char* resource;
    const char* type;
};
const Page kPages[] = {
    {"/", ":/room/display.html", "text/html; charset=utf-8"},
    {"/display.css", ":/room/display.css", "text/css; charset=utf-8"},
    {"/display.js", ":/room/display.js", "text/javascript; charset=utf-8"},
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
    response.setHeader("Cache-Control", lasting ? "max-age=86400" : "no-cache");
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
    return page.host().compare(asked.host(), Qt::CaseInsensitive) == 0 &&
           page.port(80) == asked.port(80);
}

}  // namespace

RoomServer::RoomServer(QObject* parent) : QObject(parent) {}

RoomServer::~RoomServer() {
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        it.key()->disconnect(this);
        it.key()->close();
        delete it.key();
    }
    m_clients.clear();
}

void RoomServer::start(quint16 port) {
    m_http = new QHttpServer(this);
    for (const Page& page : kPages) {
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
        QWebSocket* client = m_http->nextPendingWebSocketConnection().release();
        client->setParent(this);
        client->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        client->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
        if (client->requestUrl().path() != QLatin1String("/ws") || !fromOwnPage(*client)) {
            client->close(QWebSocketProtocol::CloseCodePolicyViolated);
            client->deleteLater();
            continue;
        }
        m_clients.insert(client, QByteArray());
        connect(client, &QWebSocket::disconnected, this, [this, client] { forget(client); });
        connect(client, &QWebSocket::bytesWritten, this, [this, client] {
            auto it = m_clients.find(client);
            if (it != m_clients.end() && !it->isEmpty() && client->bytesToWrite() == 0) {
                const QByteArray waiting = std::exchange(*it, QByteArray());
                send(client, waiting);
            }
        });
        if (!m_latest.isEmpty()) {
            send(client, m_latest);
        }
        emit displaysChanged(static_cast<int>(m_clients.size()));
    }
}

void RoomServer::publish(const QByteArray& message) {
    m_latest = message;
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        send(it.key(), message);
    }
}

void RoomServer::send(QWebSocket* client, const QByteArray& message) {
    if (client->bytesToWrite() > kBacklogBytes) {
        m_clients[client] = message;  // only the latest, once it has caught up
        return;
    }
    client->sendTextMessage(QString::fromUtf8(message));
}

void RoomServer::forget(QWebSocket* client) {
    if (m_clients.remove(client) > 0) {
        client->deleteLater();
        emit displaysChanged(static_cast<int>(m_clients.size()));
    }
}

}  // namespace tablemark
