#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QTimer>
#include <QVariantList>

namespace tablemark {

class RemotePairing;
class SettingsStore;
class StringLookup;
class TimeSource;

// The network card's phones: the pairing code while one is shown (with the time it still
// holds and the address a phone opens), and every paired phone with when it was last seen,
// whether it is connected now, and revoking it.
class RemotesPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(bool pairing READ pairing NOTIFY changed)
    // "482 913" while a code is shown.
    Q_PROPERTY(QString code READ code NOTIFY changed)
    // "1:45" of the code's two minutes.
    Q_PROPERTY(QString codeLeft READ codeLeft NOTIFY changed)
    // The remote's address on the first network address, "" while nothing is served.
    Q_PROPERTY(QString remoteAddress READ remoteAddress NOTIFY changed)
    // {id, name, seen, online} per paired phone, in pairing order.
    Q_PROPERTY(QVariantList remotes READ remotes NOTIFY changed)
public:
    RemotesPanel(SettingsStore& settings, RemotePairing& pairing, const StringLookup& strings,
                 const TimeSource& time, QObject* parent = nullptr);

    bool pairing() const;
    QString code() const;
    QString codeLeft() const;
    QString remoteAddress() const;
    QVariantList remotes() const;

    Q_INVOKABLE void beginPairing();
    Q_INVOKABLE void cancelPairing();
    Q_INVOKABLE void revoke(const QString& id);
    // The question asked before revoking.
    Q_INVOKABLE QString revokeQuestion(const QString& id) const;

signals:
    void changed();

private:
    SettingsStore& m_settings;
    RemotePairing& m_pairing;
    const StringLookup& m_strings;
    const TimeSource& m_time;
    // Moves the code's time left on while one is shown.
    QTimer m_tick;
};

}  // namespace tablemark
