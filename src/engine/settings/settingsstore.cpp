/*
 * Keeps the program's settings in one record and changes them through update, which each setter
 * hands a small function that edits the state. Values are brought into range or refused on the way
 * in, and repair applies matching rules to a state that did not come through the setters. The
 * custom sound's data is held in memory but left out of what persistedState returns, so it has to
 * be supplied again through restoreCustomSound.
 */
#include "engine/settings/settingsstore.h"

#include <algorithm>

#include "engine/text/fixedcaptions.h"

namespace tablemark {

namespace {
double clampUnit(double v) {
    // For example, 1.3 becomes 1.0 and -0.2 becomes 0.0.
    return std::clamp(v, 0.0, 1.0);
}
// The room's message as one trimmed line of at most 200 characters.
QString oneLine(const QString& text) {
    constexpr int kLongest = 200;
    // Cutting at 200 can leave a space at the end, hence the second trim. Running the result
    // through again changes nothing, which repair relies on to tell a clean message from one that
    // needs mending.
    return text.simplified().left(kLongest).trimmed();
}
}  // namespace

SettingsStore::SettingsStore(KeyValueStorage& storage, QObject* parent)
    : RecordStore(storage, kKey, parent) {}

// Mends each field on its own and returns true if at least one changed. It writes to m_state
// directly instead of going through update.
bool SettingsStore::repair() {
    bool repaired = false;
    // The sound's data never comes from the stored item: the host keeps it.
    if (!m_state.sound.customSoundDataUrl.isEmpty()) {
        m_state.sound.customSoundDataUrl.clear();
        repaired = true;
    }
    // A language this version does not speak in the room reads as Ukrainian.
    if (m_state.roomLanguage != fixedcaptions::roomLanguage(m_state.roomLanguage)) {
        m_state.roomLanguage = fixedcaptions::roomLanguage(m_state.roomLanguage);
        repaired = true;
    }
    // Port 0 or 70000, say, becomes 8080, whereas setServer refuses such a port and keeps the old
    // one.
    if (m_state.serverPort < 1 || m_state.serverPort > 65535) {
        m_state.serverPort = 8080;
        repaired = true;
    }
    const QString message = oneLine(m_state.roomMessage);
    if (message != m_state.roomMessage) {
        m_state.roomMessage = message;
        repaired = true;
    }
    return repaired;
}

Json SettingsStore::persistedState() const {
    // The sound is cleared on a copy, so the running program keeps its data in m_state.
    SettingsState stored = m_state;
    stored.sound.customSoundDataUrl.clear();
    return fieldio::toJson(stored);
}

void SettingsStore::setAccentColor(Accent accent) {
    update([&](SettingsState& s) { s.accentColor = accent; });
}

void SettingsStore::setGameMode(GameMode mode) {
    update([&](SettingsState& s) { s.gameMode = mode; });
}

// The symbol is stored as given, without trimming or checking, as are the save folder and the
// projector background.
void SettingsStore::setCurrency(const QString& symbol) {
    update([&](SettingsState& s) { s.currency = symbol; });
}

void SettingsStore::setSaveFolder(const QString& folder) {
    update([&](SettingsState& s) { s.saveFolder = folder; });
}

void SettingsStore::setSoundEnabled(bool enabled) {
    update([&](SettingsState& s) { s.sound.enabled = enabled; });
}

void SettingsStore::setSoundVolume(double volume) {
    update([&](SettingsState& s) { s.sound.volume = clampUnit(volume); });
}

// Flips the value held at the time of the call, so calling twice restores it. The other toggles
// work the same way.
void SettingsStore::toggleLevelChangeSound() {
    update([](SettingsState& s) { s.sound.levelChangeSound = !s.sound.levelChangeSound; });
}

void SettingsStore::toggleWarning60() {
    update([](SettingsState& s) { s.sound.warning60s = !s.sound.warning60s; });
}

void SettingsStore::toggleWarning30() {
    update([](SettingsState& s) { s.sound.warning30s = !s.sound.warning30s; });
}

void SettingsStore::setSoundPreset(SoundPreset preset) {
    update([&](SettingsState& s) { s.sound.levelChangeSoundPreset = preset; });
}

// Choosing a sound also selects the Custom preset, in the same update, so no state is seen with
// the new data and the old preset.
void SettingsStore::setCustomSoundDataUrl(const QString& dataUrl) {
    update([&](SettingsState& s) {
        s.sound.customSoundDataUrl = dataUrl;
        s.sound.levelChangeSoundPreset = SoundPreset::Custom;
    });
}

// Puts the data back without touching the preset: a user who has a custom sound but picked another
// preset keeps that choice.
void SettingsStore::restoreCustomSound(const QString& dataUrl) {
    update([&](SettingsState& s) { s.sound.customSoundDataUrl = dataUrl; });
}

void SettingsStore::setSpeechEnabled(bool enabled) {
    update([&](SettingsState& s) { s.speech.enabled = enabled; });
}

void SettingsStore::setSpeechVolume(double volume) {
    update([&](SettingsState& s) { s.speech.volume = clampUnit(volume); });
}

void SettingsStore::toggleAnnounceLevels() {
    update([](SettingsState& s) { s.speech.announceLevels = !s.speech.announceLevels; });
}

void SettingsStore::toggleAnnounceBreaks() {
    update([](SettingsState& s) { s.speech.announceBreaks = !s.speech.announceBreaks; });
}

void SettingsStore::toggleAnnounceSeating() {
    update([](SettingsState& s) { s.speech.announceSeating = !s.speech.announceSeating; });
}

void SettingsStore::setProjectorOpen(bool open) {
    update([&](SettingsState& s) { s.projectorOpen = open; });
}

void SettingsStore::setProjectorMode(ProjectorMode::Mode mode) {
    update([&](SettingsState& s) { s.projectorMode = mode; });
}

void SettingsStore::setProjectorBackground(const QString& background) {
    update([&](SettingsState& s) { s.projectorBackground = background; });
}

void SettingsStore::setRoomLanguage(const QString& language) {
    // A language is accepted only if roomLanguage maps it to itself. Any other leaves the current
    // one in place, while repair replaces it with the mapped one.
    if (fixedcaptions::roomLanguage(language) != language) {
        return;
    }
    update([&](SettingsState& s) { s.roomLanguage = language; });
}

void SettingsStore::setRoomMessage(const QString& message) {
    update([&](SettingsState& s) { s.roomMessage = oneLine(message); });
}

void SettingsStore::setServer(bool enabled, int port) {
    // A port out of range drops the whole call, so `enabled` isn't applied either.
    if (port < 1 || port > 65535) {
        return;
    }
    update([&](SettingsState& s) {
        s.serverEnabled = enabled;
        s.serverPort = port;
    });
}

// Reports what the server is doing, as opposed to setServer, which holds what was asked for. The
// three values change in one update so that they agree with each other.
void SettingsStore::setServerStatus(bool serving, const QStringList& addresses, int displays) {
    update([&](SettingsState& s) {
        s.serving = serving;
        s.serverAddresses = addresses;
        s.serverDisplays = displays;
    });
}

void SettingsStore::setPairingCode(const QString& code, qint64 until) {
    update([&](SettingsState& s) {
        s.pairingCode = code;
        // An empty code always gets deadline 0, whatever `until` says, so no deadline outlives its
        // code.
        s.pairingUntil = code.isEmpty() ? 0 : until;
    });
}

void SettingsStore::addRemote(const RemoteDevice& device) {
    // Appended without looking for an equal id; RemotePairing::pair passes a newly made id each
    // time.
    update([&](SettingsState& s) { s.remotes.push_back(device); });
}

void SettingsStore::removeRemote(const QString& id) {
    update([&](SettingsState& s) {
        // remove_if moves the kept devices forward in their order and erase cuts off the rest; an
        // unknown id removes nothing.
        s.remotes.erase(std::remove_if(s.remotes.begin(), s.remotes.end(),
                                       [&](const RemoteDevice& d) { return d.id == id; }),
                        s.remotes.end());
    });
}

void SettingsStore::setRemoteSeen(const QString& id, qint64 at) {
    update([&](SettingsState& s) {
        for (RemoteDevice& d : s.remotes) {
            // An id that is no longer in the list changes no device, so a late report can't bring
            // back a removed one.
            if (d.id == id) {
                d.lastSeen = at;
            }
        }
    });
}

void SettingsStore::setRemotesOnline(const QStringList& ids) {
    // Replaces the whole list, so the caller passes every id that is online, not just the
    // newcomers.
    update([&](SettingsState& s) { s.remotesOnline = ids; });
}

}  // namespace tablemark
