/*
 * Presents the settings store's pairing and network state to QML. The getters work their answers
 * out from the store's current state on each read, so the panel holds no copy that could go stale.
 * Starting, cancelling and revoking are passed straight to the pairing object, and the panel shows
 * a result once the settings store reports a change. A single changed signal covers the
 * properties; it follows the settings, the language and a one-second tick.
 */
#include "ui/settings/remotespanel.h"

#include <QDateTime>

#include "engine/settings/remotepairing.h"
#include "engine/settings/settingsstore.h"
#include "engine/text/format.h"
#include "engine/timesource.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

RemotesPanel::RemotesPanel(SettingsStore& settings, RemotePairing& pairing,
                           const StringLookup& strings, const TimeSource& time, QObject* parent)
    : QObject(parent), m_settings(settings), m_pairing(pairing), m_strings(strings), m_time(time) {
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &RemotesPanel::changed);
    // Starts the tick only when it is idle: starting a running QTimer begins its interval again,
    // so frequent settings changes could hold the countdown still.
    const auto follow = [this] {
        // The constructor's pairing parameter hides the method of that name, hence the explicit
        // this.
        const bool shown = this->pairing();
        if (shown && !m_tick.isActive()) {
            m_tick.start();
        } else if (!shown) {
            m_tick.stop();
        }
        emit changed();
    };
    connect(&settings, &SettingsStore::changed, this, follow);
    connect(&strings, &StringLookup::langChanged, this, &RemotesPanel::changed);
    // A code may already be set when the panel is built, and no change signal would announce it.
    follow();
}

bool RemotesPanel::pairing() const {
    return !m_settings.state().pairingCode.isEmpty();
}

QString RemotesPanel::code() const {
    const QString& code = m_settings.state().pairingCode;
    return code.size() == 6 ? code.left(3) + QLatin1Char(' ') + code.mid(3) : code;
}

QString RemotesPanel::codeLeft() const {
    if (!pairing()) {
        return {};
    }
    const qint64 left = std::max<qint64>(0, m_settings.state().pairingUntil - m_time.now());
    // Rounds up, so "0:00" appears only once the time is over: 104001 ms left gives 105 seconds,
    // shown as "1:45", and 1 ms still shows "0:01".
    const qint64 seconds = (left + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString RemotesPanel::remoteAddress() const {
    const QStringList& addresses = m_settings.state().serverAddresses;
    // Joined without a separator, so a slash between the two has to come with the stored address.
    return addresses.isEmpty() ? QString() : addresses.first() + QStringLiteral("remote");
}

QVariantList RemotesPanel::remotes() const {
    const SettingsState& s = m_settings.state();
    QVariantList list;
    for (const RemoteDevice& d : s.remotes) {
        const bool online = s.remotesOnline.contains(d.id);
        const QString when =
            QDateTime::fromMSecsSinceEpoch(d.lastSeen).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        list.append(
            QVariantMap{{QStringLiteral("id"), d.id},
                        {QStringLiteral("name"), d.name},
                        {QStringLiteral("seen"),
                         online ? m_strings.t(QStringLiteral("settings.remoteOnline"))
                                : m_strings.t(QStringLiteral("settings.remoteSeen")).arg(when)},
                        {QStringLiteral("online"), online}});
    }
    return list;
}

void RemotesPanel::beginPairing() {
    m_pairing.beginPairing();
}

void RemotesPanel::cancelPairing() {
    m_pairing.cancelPairing();
}

void RemotesPanel::revoke(const QString& id) {
    m_pairing.revoke(id);
}

QString RemotesPanel::revokeQuestion(const QString& id) const {
    const RemoteDevice* device = m_pairing.device(id);
    return device ? m_strings.t(QStringLiteral("settings.revokeText")).arg(device->name)
                  : QString();
}

}  // namespace tablemark
