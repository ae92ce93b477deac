#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

#include "alerts/speechlistener.h"

namespace tablemark {

class CashStore;
class SettingsStore;
class TimeSource;
struct CashState;

// Decides what the room hears when the floor calls someone from a cash waiting list: "Іван,
// стіл 2, NLH 1/2", every call one change brought in one announcement, under the speech
// settings of that moment (the seating announcements' switch). A call is told once: not again
// after an undo and a redo, and not after a restart.
class CashSpeech : public QObject {
    Q_OBJECT
public:
    CashSpeech(const CashStore& cash, const SettingsStore& settings, const TimeSource& time,
               QObject* parent = nullptr);

    // The words for the calls of `night` not yet in `told` and made since `freshSince`; each
    // told is added to `told`.
    static std::optional<Utterance> announcement(const CashState& night,
                                                 QHash<QString, qint64>& told, qint64 freshSince,
                                                 double volume, const QString& language);

signals:
    void say(const tablemark::Utterance& utterance);

private:
    void follow();

    const CashStore& m_cash;
    const SettingsStore& m_settings;
    const TimeSource& m_time;
    // The calls already told (or there when this started), with when they were made.
    QHash<QString, qint64> m_told;
};

}  // namespace tablemark
