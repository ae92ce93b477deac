#include "alerts/speechlistener.h"

#include "alerts/numberwords.h"
#include "engine/persist/jsonvalues.h"
#include "engine/settings/settingsstore.h"
#include "engine/text/fixedcaptions.h"

namespace tablemark {

SpeechListener::SpeechListener(const SettingsStore& settings, Bridge& bridge, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_subscription(
          bridge, [this](const Json& p) { onLevelChange(p); },
          [this](const Json& p) { onWarning(p); }) {
    m_subscription.follow(settings.state().speech.enabled);
    connect(&settings, &SettingsStore::changed, this,
            [this] { m_subscription.follow(m_settings.state().speech.enabled); });
}

namespace {
Utterance utterance(const QString& text, double volume) {
    return {text, numberwords::withWords(text), volume};
}
qint64 number(const Json& level, const char* key) {
    qint64 value = 0;
    if (const Json* field = jsonvalues::field(level, key)) {
        jsonvalues::read(*field, value);
    }
    return value;
}
}  // namespace

Utterance SpeechListener::levelAnnouncement(qint64 smallBlind, qint64 bigBlind, qint64 ante,
                                            double volume) {
    return utterance(fixedcaptions::newLevelSpeech(smallBlind, bigBlind, ante), volume);
}

Utterance SpeechListener::breakAnnouncement(qint64 seconds, double volume) {
    return utterance(fixedcaptions::breakSpeech((seconds + 30) / 60), volume);
}

std::optional<Utterance> SpeechListener::warningAnnouncement(int seconds, double volume) {
    if (seconds == 60) {
        return utterance(fixedcaptions::text(QStringLiteral("speech.warning60")), volume);
    }
    if (seconds == 30) {
        return utterance(fixedcaptions::text(QStringLiteral("speech.warning30")), volume);
    }
    return std::nullopt;
}

void SpeechListener::onLevelChange(const Json& payload) {
    const SpeechSettings& speech = m_settings.state().speech;
    const Json* level = jsonvalues::field(payload, "level");
    if (!speech.enabled || !level) {
        return;
    }
    QString type;
    if (const Json* field = jsonvalues::field(*level, "type")) {
        jsonvalues::read(*field, type);
    }
    if (type == QLatin1String("break") && speech.announceBreaks) {
        emit say(breakAnnouncement(number(*level, "duration"), speech.volume));
    } else if (type == QLatin1String("blind") && speech.announceLevels) {
        emit say(levelAnnouncement(number(*level, "smallBlind"), number(*level, "bigBlind"),
                                   number(*level, "ante"), speech.volume));
    }
}

void SpeechListener::onWarning(const Json& payload) {
    const SpeechSettings& speech = m_settings.state().speech;
    int seconds = 0;
    const Json* field = jsonvalues::field(payload, "seconds");
    if (!speech.enabled || !(speech.announceLevels || speech.announceBreaks) || !field ||
        !jsonvalues::read(*field, seconds)) {
        return;
    }
    if (const auto said = warningAnnouncement(seconds, speech.volume)) {
        emit say(*said);
    }
}

}  // namespace tablemark
