#pragma once

#include <QObject>
#include <QString>

#include "alerts/alertlistener.h"

namespace tablemark {

class SettingsStore;

// One announcement: the text as shown and logged (with digits), the words handed to the speech
// engine (numbers as Ukrainian words), and the volume.
struct Utterance {
    QString text;
    QString spoken;
    double volume = 0;
};

// Decides what the clock's events call for under the speech settings of that moment. It speaks
// nothing itself: it asks with `say`.
class SpeechListener : public QObject {
    Q_OBJECT
public:
    SpeechListener(const SettingsStore& settings, Bridge& bridge, QObject* parent = nullptr);

    void onLevelChange(const Json& payload);
    void onWarning(const Json& payload);

    // The announcement of a level, a break (seconds rounded to minutes, halves up) or a
    // warning (60 or 30 s; nothing for any other).
    static Utterance levelAnnouncement(qint64 smallBlind, qint64 bigBlind, qint64 ante,
                                       double volume);
    static Utterance breakAnnouncement(qint64 seconds, double volume);
    static std::optional<Utterance> warningAnnouncement(int seconds, double volume);

signals:
    void say(const tablemark::Utterance& utterance);

private:
    const SettingsStore& m_settings;
    AlertSubscription m_subscription;
};

}  // namespace tablemark
