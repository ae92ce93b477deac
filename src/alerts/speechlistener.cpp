/*
 * Turns level changes and warnings from the bridge into announcements for the speech engine. The
 * subscription calls `onLevelChange` or `onWarning`, which check the switches and the payload,
 * have a static function build the utterance and emit it with `say`. The settings are read again
 * at each event, so a new volume or room language applies from the next announcement. The static
 * functions use only their arguments and need no listener.
 */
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
    // Applies the setting as it stands now; the connection below only hears of later changes.
    m_subscription.follow(settings.state().speech.enabled);
    connect(&settings, &SettingsStore::changed, this,
            [this] { m_subscription.follow(m_settings.state().speech.enabled); });
}

namespace {
// Keeps the digits in the shown text and turns them into words only in the spoken one.
Utterance utterance(const QString& text, double volume, const QString& language) {
    return {text, numberwords::withWords(text, language), volume, language};
}
// A field the level lacks counts as 0.
qint64 number(const Json& level, const char* key) {
    qint64 value = 0;
    if (const Json* field = jsonvalues::field(level, key)) {
        jsonvalues::read(*field, value);
    }
    return value;
}
}  // namespace

Utterance SpeechListener::levelAnnouncement(qint64 smallBlind, qint64 bigBlind, qint64 ante,
                                            double volume, const QString& language) {
    return utterance(fixedcaptions::newLevelSpeech(smallBlind, bigBlind, ante, language), volume,
                     language);
}

Utterance SpeechListener::breakAnnouncement(qint64 seconds, double volume,
                                            const QString& language) {
    // Adding half a minute before the whole division rounds halves up: 89 s gives 119 / 60 = 1, 90
    // s gives 120 / 60 = 2, and under 30 s gives 0.
    const qint64 minutes = (seconds + 30) / 60;
    // The helper has already put words in place of the digits in `spoken`, so the number could not
    // be found there. The sentence is therefore built again with its digits before the
    // replacement.
    Utterance said = utterance(fixedcaptions::breakSpeech(minutes, language), volume, language);
    // Minutes are counted in the feminine: "одна хвилина", "дві хвилини".
    said.spoken =
        fixedcaptions::breakSpeech(minutes, language)
            .replace(QString::number(minutes),
                     numberwords::words(minutes, language, numberwords::Gender::Feminine));
    return said;
}

std::optional<Utterance> SpeechListener::warningAnnouncement(int seconds, double volume,
                                                             const QString& language) {
    if (seconds == 60) {
        return utterance(fixedcaptions::text(QStringLiteral("speech.warning60"), language), volume,
                         language);
    }
    if (seconds == 30) {
        return utterance(fixedcaptions::text(QStringLiteral("speech.warning30"), language), volume,
                         language);
    }
    // Empty for other times, which makes `onWarning` stay silent.
    return std::nullopt;
}

void SpeechListener::onLevelChange(const Json& payload) {
    const SpeechSettings& speech = m_settings.state().speech;
    const Json* level = jsonvalues::field(payload, "level");
    if (!speech.enabled || !level) {
        return;
    }
    // Stays empty when the level names no type; it then matches neither branch and nothing is
    // said.
    QString type;
    if (const Json* field = jsonvalues::field(*level, "type")) {
        jsonvalues::read(*field, type);
    }
    if (type == QLatin1String("break") && speech.announceBreaks) {
        emit say(breakAnnouncement(number(*level, "duration"), speech.volume,
                                   m_settings.state().roomLanguage));
    } else if (type == QLatin1String("blind") && speech.announceLevels) {
        emit say(levelAnnouncement(number(*level, "smallBlind"), number(*level, "bigBlind"),
                                   number(*level, "ante"), speech.volume,
                                   m_settings.state().roomLanguage));
    }
}

void SpeechListener::onWarning(const Json& payload) {
    const SpeechSettings& speech = m_settings.state().speech;
    int seconds = 0;
    const Json* field = jsonvalues::field(payload, "seconds");
    // Either switch is enough, since only the seconds are read here, not whether a level or a
    // break is ending. The null test must come before the read, which also fills `seconds`.
    if (!speech.enabled || !(speech.announceLevels || speech.announceBreaks) || !field ||
        !jsonvalues::read(*field, seconds)) {
        return;
    }
    if (const auto said =
            warningAnnouncement(seconds, speech.volume, m_settings.state().roomLanguage)) {
        emit say(*said);
    }
}

}  // namespace tablemark
