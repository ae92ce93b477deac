#pragma once

#include <QObject>
#include <QString>

#include "alerts/alertlistener.h"

namespace tablemark {

class SettingsStore;

// One announcement: the text as shown and logged (with digits), the words handed to the speech
// engine (numbers as words of the room's language), the volume and that language.
struct Utterance {
    QString text;
    QString spoken;
    double volume = 0;
    QString language = QStringLiteral("uk");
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
    // warning (60 or 30 s; nothing for any other), in a room language.
    static Utterance levelAnnouncement(qint64 smallBlind, qint64 bigBlind, qint64 ante,
                                       double volume, const QString& language = "uk");
    static Utterance breakAnnouncement(qint64 seconds, double volume,
                                       const QString& language = "uk");
    static std::optional<Utterance> warningAnnouncement(int seconds, double volume,
                                                        const QString& language = "uk");

signals:
    void say(const tablemark::Utterance& utterance);

private:
    const SettingsStore& m_settings;
    AlertSubscription m_subscription;
};

}  // namespace tablemark
