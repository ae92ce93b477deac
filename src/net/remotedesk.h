#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include "bridge/bridge.h"

namespace tablemark {

class Floor;
class PlayerDirectory;
class RemotePairing;

// Where the phones' messages become floor actions, on the window's thread. A connection pairs
// with the code the operator shows, or says hello with the token it was given; from then on it
// may call the actions a remote is allowed (each checked and journaled by the floor with the
// phone's name as its source) and is sent the players, the purchase types and what undo would
// take back whenever they change. Messages reach the desk already parsed and shape-checked by
// the server; every answer goes to the connection that asked.
class RemoteDesk : public QObject {
    Q_OBJECT
public:
    RemoteDesk(Floor& floor, PlayerDirectory& directory, RemotePairing& pairing,
               QObject* parent = nullptr);

    // A message from connection `client` at `address`: an object with a string "type".
    void receive(quint64 client, const QString& address, const Json& message);
    // The connection is closed.
    void forget(quint64 client);
    // The server stopped: every connection is gone.
    void forgetAll();

    // The ids of the phones connected now.
    QStringList online() const;

    // The actions a phone may call by name.
    static bool allowedFromRemote(const QString& action);

signals:
    void send(const QList<quint64>& clients, const QByteArray& message);
    void becameRemote(quint64 client);
    void close(quint64 client);
    void onlineChanged(const QStringList& deviceIds);

private:
    void hello(quint64 client, const Json& message);
    void pair(quint64 client, const QString& address, const Json& message);
    void act(quint64 client, const Json& message);
    void undo(quint64 client, const Json& message);
    void find(quint64 client, const Json& message);
    void welcome(quint64 client, const QString& deviceId);
    void revoked(const QString& deviceId);
    void reply(quint64 client, const Json& message);
    // The outcome of request `id`: done, or refused for the reason given (the window's words).
    void answer(quint64 client, qint64 id, const QString& refusal);
    void sendState();
    Json texts() const;
    Json state() const;
    // The window's text at a key, in its language.
    QString text(const QString& key) const;
    QString t(const char* key) const;

    Floor& m_floor;
    PlayerDirectory& m_directory;
    RemotePairing& m_pairing;
    // Each paired connection and the phone it speaks for.
    QHash<quint64, QString> m_devices;
    QTimer m_stateDue;
};

}  // namespace tablemark
