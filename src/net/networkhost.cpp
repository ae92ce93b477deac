/*
 * Keeps the room server on a worker thread and everything else on this object's thread, with
 * queued calls between them. start() builds thread and server and posts the listen request; once
 * the server reports that it listens, timer snapshots are subscribed to and their faces posted to
 * it. The desk's answers travel the same way, and phone messages come back into the desk. stop()
 * takes this down in a fixed order, and start() runs it first.
 */
#include "net/networkhost.h"

#include <QDateTime>
#include <QNetworkInterface>
#include <QThread>

#include "bridge/events.h"
#include "net/remotedesk.h"
#include "net/roommessages.h"
#include "net/roomserver.h"

namespace tablemark {

NetworkHost::NetworkHost(Bridge& bridge, RemoteDesk& desk, QObject* parent)
    : QObject(parent), m_bridge(bridge), m_desk(desk) {
    wireDesk();
}

// Connected once for this object's life: the links outlast restarts because m_server is read at
// each signal, not bound here.
void NetworkHost::wireDesk() {
    // The desk's answers go to the server's thread; each finds the server of the moment, or
    // nothing once it has stopped.
    const auto onServer = [this](auto work) {
        if (RoomServer* server = m_server) {
            // The server is the call's context object, so the work runs on its thread and is
            // dropped if the server is destroyed first.
            QMetaObject::invokeMethod(
                server, [server, work] { work(*server); }, Qt::QueuedConnection);
        }
    };
    connect(&m_desk, &RemoteDesk::send, this,
            [onServer](const QList<quint64>& clients, const QByteArray& message) {
                onServer([clients, message](RoomServer& s) { s.sendTo(clients, message); });
            });
    connect(&m_desk, &RemoteDesk::becameRemote, this, [onServer](quint64 client) {
        onServer([client](RoomServer& s) { s.setRemote(client); });
    });
    connect(&m_desk, &RemoteDesk::close, this, [onServer](quint64 client) {
        onServer([client](RoomServer& s) { s.closeClient(client); });
    });
}

NetworkHost::~NetworkHost() {
    // Nobody hears the last stop: a listener that still wants serving would start it again
    // while this object goes.
    blockSignals(true);
    stop();
}

void NetworkHost::start(quint16 port) {
    stop();
    m_requested = port;
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("room server"));
    m_server = new RoomServer;
    m_server->moveToThread(m_thread);
    // The server belongs to the worker thread, so it is deleted there as the thread finishes;
    // stop() only lets go of the pointer.
    connect(m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    connect(m_server, &RoomServer::listening, this, [this](quint16 bound) {
        m_port = bound;
        // Every snapshot the room's window gets, the displays get as a face.
        m_stopSync = m_bridge.listen(events::kTimerSync, [this](const Json& snapshot) {
            const roommessages::Face face =
                roommessages::faceMessage(snapshot, QDateTime::currentMSecsSinceEpoch());
            if (!m_server || face.message.isEmpty()) {
                return;
            }
            // The captions go before the first face in a language, and only then.
            QByteArray captions;
            if (face.language != m_language) {
                m_language = face.language;
                captions = roommessages::captionsMessage(face.language);
            }
            RoomServer* server = m_server;
            // Captions and face travel in one call, so no other posted work can come between them.
            QMetaObject::invokeMethod(
                server,
                [server, captions, message = face.message] {
                    if (!captions.isEmpty()) {
                        server->publishCaptions(captions);
                    }
                    server->publish(message);
                },
                Qt::QueuedConnection);
        });
        emit started(bound);
    });
    connect(m_server, &RoomServer::failed, this, [this](const QString& reason) {
        // A failure before listening leaves m_port at 0, so only `failed` is heard; after serving,
        // `stopped` comes first.
        stop();
        emit failed(reason);
    });
    connect(m_server, &RoomServer::received, this,
            [this](quint64 client, const QString& address, const QByteArray& text) {
                // A message still on its way when the server stopped finds nobody to answer.
                if (m_server) {
                    // Parsing without exceptions turns malformed text into a discarded value, in
                    // which the desk finds no type.
                    m_desk.receive(client, address,
                                   Json::parse(text.constBegin(), text.constEnd(), nullptr, false));
                }
            });
    connect(m_server, &RoomServer::gone, &m_desk, &RemoteDesk::forget);
    connect(m_server, &RoomServer::displaysChanged, this, [this](int count) {
        m_displays = count;
        emit displaysChanged(count);
    });
    m_thread->start();
    RoomServer* server = m_server;
    QMetaObject::invokeMethod(
        server, [server, port] { server->start(port); }, Qt::QueuedConnection);
}

void NetworkHost::stop() {
    if (!m_thread) {
        return;
    }
    if (m_stopSync) {
        m_stopSync();
        m_stopSync = {};
    }
    m_server->disconnect(this);
    m_server = nullptr;
    m_thread->quit();
    // Blocks until the worker has ended, since a running QThread must not be destroyed.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_desk.forgetAll();
    const bool wasServing = m_port != 0;
    m_port = 0;
    m_requested = 0;
    // A new server holds no captions; with the language forgotten, the first face sends them
    // again.
    m_language.clear();
    m_displays = 0;
    if (wasServing) {
        emit stopped();
    }
}

QStringList NetworkHost::addresses(quint16 port) {
    QStringList out;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        // IPv6 addresses are left out as well as loopback.
        if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol) {
            continue;
        }
        out << QStringLiteral("http://%1:%2/").arg(address.toString()).arg(port);
    }
    return out;
}

}  // namespace tablemark
