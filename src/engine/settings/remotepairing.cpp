/*
 * Turns a short-lived code into a lasting device record. beginPairing stores a code with its
 * deadline in the settings store, pair checks an attempt against that state and swaps the code for
 * a token, and deviceFor later finds the device by hashing the token it is shown. Codes and
 * devices live in SettingsStore, while the count of wrong tries per address lives only in this
 * object and starts afresh with it.
 */
#include "engine/settings/remotepairing.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <array>

#include "engine/idgenerator.h"
#include "engine/settings/settingsstore.h"
#include "engine/timesource.h"

namespace tablemark {

namespace {

QString newCode() {
    // The upper bound is exclusive, so n runs from 0 to 999999; zero padding turns 42 into
    // "000042".
    const quint32 n = QRandomGenerator::system()->bounded(1'000'000u);
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

QString newToken() {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()),
                           static_cast<qsizetype>(sizeof(words)));
    // The 32 bytes become 43 characters that can stand in a URL without escaping.
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace

RemotePairing::RemotePairing(SettingsStore& settings, const TimeSource& time, IdGenerator& ids,
                             QObject* parent)
    : QObject(parent), m_settings(settings), m_time(time), m_ids(ids) {
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &RemotePairing::cancelPairing);
}

void RemotePairing::beginPairing() {
    m_settings.setPairingCode(newCode(), m_time.now() + kCodeLifeMs);
    // Starting a running timer restarts it, so an earlier code's timeout can't cut the new code
    // short.
    m_expiry.start(static_cast<int>(kCodeLifeMs));
}

void RemotePairing::cancelPairing() {
    m_expiry.stop();
    if (!m_settings.state().pairingCode.isEmpty()) {
        m_settings.setPairingCode({}, 0);
    }
}

RemotePairing::Outcome RemotePairing::pair(const QString& code, const QString& address,
                                           const QString& name) {
    const qint64 now = m_time.now();
    Tries& tries = m_tries[address];
    if (tries.lockedUntil > now) {
        return {QStringLiteral("remote.lockedOut"), tries.lockedUntil - now, {}, {}, {}};
    }
    const SettingsState& s = m_settings.state();
    // The deadline is checked here as well as by the timer, so a late timeout doesn't prolong the
    // code.
    const bool codeHolds = !s.pairingCode.isEmpty() && now < s.pairingUntil;
    if (!codeHolds || code != s.pairingCode) {
        if (++tries.wrong < kFreeTries) {
            return {QStringLiteral("remote.codeWrong"), 0, {}, {}, {}};
        }
        tries.wrong = 0;
        // The fifth wrong try locks for 60000 ms and the next lock will last 120000 ms; the count
        // restarts at 0, but the doubling stays until this address pairs.
        tries.lockedUntil = now + tries.nextLockMs;
        tries.nextLockMs *= 2;
        return {QStringLiteral("remote.lockedOut"), tries.lockedUntil - now, {}, {}, {}};
    }
    const QString deviceName = name.simplified().left(kLongestName).trimmed();
    // A missing name costs no try and leaves the code in place, so the phone can send it again
    // with a name.
    if (deviceName.isEmpty()) {
        return {QStringLiteral("remote.nameMissing"), 0, {}, {}, {}};
    }
    // This ends the life of the reference `tries`, which must not be used below.
    m_tries.remove(address);
    cancelPairing();
    const QString token = newToken();
    const RemoteDevice device{m_ids.newId(), deviceName, hashOf(token), now, now};
    m_settings.addRemote(device);
    return {{}, 0, token, device.id, device.name};
}

const RemoteDevice* RemotePairing::deviceFor(const QString& token) const {
    if (token.isEmpty()) {
        return nullptr;
    }
    const QString hash = hashOf(token);
    for (const RemoteDevice& d : m_settings.state().remotes) {
        if (d.tokenHash == hash) {
            // Points into the store's own list, so use it before remotes are added or removed.
            return &d;
        }
    }
    return nullptr;
}

const RemoteDevice* RemotePairing::device(const QString& id) const {
    for (const RemoteDevice& d : m_settings.state().remotes) {
        if (d.id == id) {
            return &d;
        }
    }
    return nullptr;
}

void RemotePairing::markSeen(const QString& deviceId) {
    m_settings.setRemoteSeen(deviceId, m_time.now());
}

void RemotePairing::revoke(const QString& deviceId) {
    if (!device(deviceId)) {
        return;
    }
    m_settings.removeRemote(deviceId);
    // Emitted after the removal, so a listener that looks the id up no longer finds it.
    emit revoked(deviceId);
}

QString RemotePairing::hashOf(const QString& token) {
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace tablemark
