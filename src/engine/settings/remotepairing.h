#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

namespace tablemark {

class IdGenerator;
class SettingsStore;
class TimeSource;
struct RemoteDevice;

// Pairs phones as the floor's remotes and knows them again. The operator shows a six-digit code
// for two minutes; the phone that types it first (once) gets a random 256-bit token it shows on
// every visit. Only the token's SHA-256 is kept. An address that types five wrong codes is
// locked out for a minute, then for twice as long after each further five.
class RemotePairing : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kCodeLifeMs = 2 * 60 * 1000;
    static constexpr int kFreeTries = 5;
    static constexpr qint64 kFirstLockMs = 60 * 1000;
    static constexpr int kLongestName = 40;

    RemotePairing(SettingsStore& settings, const TimeSource& time, IdGenerator& ids,
                  QObject* parent = nullptr);

    // Shows a new code; an earlier one no longer pairs.
    void beginPairing();
    void cancelPairing();

    struct Outcome {
        // Why the phone was not paired, as a text key; "" when it was.
        QString refusal;
        // How long the address must wait before it may try again.
        qint64 retryInMs = 0;
        QString token;
        QString deviceId;
        QString name;
    };
    // A phone at `address` types `code` and names itself `name` (a default when empty).
    Outcome pair(const QString& code, const QString& address, const QString& name);

    // The paired phone holding `token`, or nullptr.
    const RemoteDevice* deviceFor(const QString& token) const;
    // The paired phone with that id, or nullptr.
    const RemoteDevice* device(const QString& id) const;
    void markSeen(const QString& deviceId);
    // Forgets the phone: its token opens nothing any more.
    void revoke(const QString& deviceId);

    static QString hashOf(const QString& token);

signals:
    void revoked(const QString& deviceId);

private:
    struct Tries {
        int wrong = 0;
        qint64 lockedUntil = 0;
        qint64 nextLockMs = kFirstLockMs;
    };

    SettingsStore& m_settings;
    const TimeSource& m_time;
    IdGenerator& m_ids;
    QTimer m_expiry;
    QHash<QString, Tries> m_tries;
};

}  // namespace tablemark
