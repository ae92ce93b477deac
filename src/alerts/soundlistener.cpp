/*
 * Turns the clock's level-change and warning events into play() requests. The subscription hands
 * an event's payload to one of the two handlers, which reads the settings afresh, chooses the kind
 * of sound and emits at most one request. The subscription is also told whether sound is on, at
 * the start and after each change of the settings.
 */
#include "alerts/soundlistener.h"

#include "engine/persist/jsonvalues.h"
#include "engine/settings/settingsstore.h"

namespace tablemark {

SoundListener::SoundListener(const SettingsStore& settings, Bridge& bridge, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_subscription(
          bridge, [this](const Json& p) { onLevelChange(p); },
          [this](const Json& p) { onWarning(p); }) {
    // The signal below reports later changes only, so the present value is passed on by hand.
    m_subscription.follow(settings.state().sound.enabled);
    connect(&settings, &SettingsStore::changed, this,
            [this] { m_subscription.follow(m_settings.state().sound.enabled); });
}

void SoundListener::onLevelChange(const Json& payload) {
    const SoundSettings& sound = m_settings.state().sound;
    // Tested here too, because the handler is public and can be called without the subscription.
    if (!sound.enabled) {
        return;
    }
    // Stays empty when the payload has no level or no type; the event then counts as an ordinary
    // level change.
    QString type;
    const Json* level = jsonvalues::field(payload, "level");
    const Json* typeField = level ? jsonvalues::field(*level, "type") : nullptr;
    if (typeField) {
        jsonvalues::read(*typeField, type);
    }
    SoundRequest request;
    request.volume = sound.volume;
    // A break obeys the main switch alone, since levelChangeSound is tested after it.
    if (type == QLatin1String("break")) {
        request.kind = SoundRequest::Kind::Break;
        emit play(request);
        return;
    }
    if (!sound.levelChangeSound) {
        return;
    }
    request.kind = SoundRequest::Kind::LevelChange;
    request.preset = sound.levelChangeSoundPreset;
    request.customDataUrl = sound.customSoundDataUrl;
    emit play(request);
}

void SoundListener::onWarning(const Json& payload) {
    const SoundSettings& sound = m_settings.state().sound;
    int seconds = 0;
    const Json* field = jsonvalues::field(payload, "seconds");
    if (!sound.enabled || !field || !jsonvalues::read(*field, seconds)) {
        return;
    }
    SoundRequest request;
    request.volume = sound.volume;
    // Any other number of seconds is silent, as are 60 and 30 when their own switch is off.
    if (seconds == 60 && sound.warning60s) {
        request.kind = SoundRequest::Kind::Warning60;
    } else if (seconds == 30 && sound.warning30s) {
        request.kind = SoundRequest::Kind::Warning30;
    } else {
        return;
    }
    emit play(request);
}

}  // namespace tablemark
