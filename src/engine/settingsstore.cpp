/*
 * Moves the operator's settings between memory and stored JSON and gives each preference its
 * setter. applyStored() lays a stored object over m_state, repair() replaces an empty sound
 * preset, and persistedState() builds the object to save. Each setter changes m_state first and
 * calls commit() last, so commit() works on the new value. The stored member names stand in both
 * the reading and the writing code and must stay the same in both.
 */
#include "engine/settingsstore.h"

#include <algorithm>

#include "engine/jsonread.h"

namespace tablemark {

using jsonread::read;
using jsonread::text;

namespace {

SoundSettings soundFromJson(const Json& j) {
    // Starts with everything off and empty, not with the defaults of SoundSettings, so a member
    // that read() does not fill ends up off. The braces fill the fields by position and must
    // follow their order in the struct.
    SoundSettings s{false, 0.0, false, false, false, QString(), QString()};
    read(j, "enabled", s.enabled);
    read(j, "volume", s.volume);
    read(j, "levelChangeSound", s.levelChangeSound);
    read(j, "warning60s", s.warning60s);
    read(j, "warning30s", s.warning30s);
    read(j, "levelChangeSoundPreset", s.levelChangeSoundPreset);
    read(j, "customSoundDataUrl", s.customSoundDataUrl);
    return s;
}

SpeechSettings speechFromJson(const Json& j) {
    SpeechSettings s{false, 0.0, false, false};
    read(j, "enabled", s.enabled);
    read(j, "volume", s.volume);
    read(j, "announceLevels", s.announceLevels);
    read(j, "announceBreaks", s.announceBreaks);
    return s;
}

// Keeps a volume within 0 to 1: 1.4 becomes 1.0 and -0.2 becomes 0.0.
double clampUnit(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

SettingsStore::SettingsStore(KeyValueStorage& storage, QObject* parent)
    : PersistedStore(storage, kKey, parent) {}

void SettingsStore::applyStored(const Json& state) {
    read(state, "accentColor", m_state.accentColor);
    read(state, "gameMode", m_state.gameMode);
    read(state, "currency", m_state.currency);
    // A stored section replaces the whole struct; without an object under this key the current
    // values stay.
    if (const Json* sound = jsonread::objectAt(state, "sound")) {
        m_state.sound = soundFromJson(*sound);
    }
    if (const Json* speech = jsonread::objectAt(state, "speech")) {
        m_state.speech = speechFromJson(*speech);
    }
}

bool SettingsStore::repair() {
    // soundFromJson() starts the preset empty, so an empty text here means the section brought
    // none. The result is true only when the state was changed.
    if (!m_state.sound.levelChangeSoundPreset.isEmpty()) {
        return false;
    }
    m_state.sound.levelChangeSoundPreset = QStringLiteral("chime");
    m_state.sound.customSoundDataUrl.clear();
    return true;
}

Json SettingsStore::persistedState() const {
    const SoundSettings& s = m_state.sound;
    const SpeechSettings& v = m_state.speech;
    // Lists made up of pairs that begin with a string become JSON objects, which gives the nested
    // sound and speech members. A constant stands in for the custom sound's data, which keeps it
    // out of the item.
    return Json{{"accentColor", text(m_state.accentColor)},
                {"gameMode", text(m_state.gameMode)},
                {"currency", text(m_state.currency)},
                {"sound",
                 {{"enabled", s.enabled},
                  {"volume", s.volume},
                  {"levelChangeSound", s.levelChangeSound},
                  {"warning60s", s.warning60s},
                  {"warning30s", s.warning30s},
                  {"levelChangeSoundPreset", text(s.levelChangeSoundPreset)},
                  {"customSoundDataUrl", ""}}},
                {"speech",
                 {{"enabled", v.enabled},
                  {"volume", v.volume},
                  {"announceLevels", v.announceLevels},
                  {"announceBreaks", v.announceBreaks}}}};
}

void SettingsStore::setAccentColor(const QString& accent) {
    m_state.accentColor = accent;
    commit();
}

void SettingsStore::setGameMode(const QString& mode) {
    m_state.gameMode = mode;
    commit();
}

void SettingsStore::setCurrency(const QString& symbol) {
    m_state.currency = symbol;
    commit();
}

void SettingsStore::setSoundEnabled(bool enabled) {
    m_state.sound.enabled = enabled;
    commit();
}

void SettingsStore::setSoundVolume(double volume) {
    m_state.sound.volume = clampUnit(volume);
    commit();
}

void SettingsStore::toggleLevelChangeSound() {
    m_state.sound.levelChangeSound = !m_state.sound.levelChangeSound;
    commit();
}

void SettingsStore::toggleWarning60() {
    m_state.sound.warning60s = !m_state.sound.warning60s;
    commit();
}

void SettingsStore::toggleWarning30() {
    m_state.sound.warning30s = !m_state.sound.warning30s;
    commit();
}

void SettingsStore::setSoundPreset(const QString& preset) {
    // The custom sound's data stays in m_state, so choosing "custom" again in the same run still
    // finds it.
    m_state.sound.levelChangeSoundPreset = preset;
    commit();
}

void SettingsStore::setCustomSoundDataUrl(const QString& dataUrl) {
    // Both fields change before the single commit(), so the new sound and the preset that selects
    // it go out together.
    m_state.sound.customSoundDataUrl = dataUrl;
    m_state.sound.levelChangeSoundPreset = QStringLiteral("custom");
    commit();
}

void SettingsStore::setSpeechEnabled(bool enabled) {
    m_state.speech.enabled = enabled;
    commit();
}

void SettingsStore::setSpeechVolume(double volume) {
    m_state.speech.volume = clampUnit(volume);
    commit();
}

void SettingsStore::toggleAnnounceLevels() {
    m_state.speech.announceLevels = !m_state.speech.announceLevels;
    commit();
}

void SettingsStore::toggleAnnounceBreaks() {
    m_state.speech.announceBreaks = !m_state.speech.announceBreaks;
    commit();
}

void SettingsStore::setProjectorOpen(bool open) {
    // Commits like the other setters, though persistedState() has no projector field and so builds
    // the same object as before.
    m_state.projectorOpen = open;
    commit();
}

void SettingsStore::setProjectorBackground(const QString& background) {
    m_state.projectorBackground = background;
    commit();
}

}  // namespace tablemark
