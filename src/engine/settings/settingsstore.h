#pragma once

#include <vector>

#include "bridge/projectormode.h"
#include "engine/kinds.h"
#include "engine/persist/persistedstore.h"

namespace tablemark {

struct SoundSettings {
    bool enabled = true;
    double volume = 0.7;
    bool levelChangeSound = true;
    bool warning60s = true;
    bool warning30s = true;
    // Stored as its text; a text this version does not know reads as the chime.
    SoundPreset levelChangeSoundPreset = SoundPreset::Chime;
    QString customSoundDataUrl;  // stored as "": the sound's data never goes into the item
};

template <class V>
void fields(V& v, SoundSettings& s) {
    v("enabled", s.enabled);
    v("volume", s.volume);
    v("levelChangeSound", s.levelChangeSound);
    v("warning60s", s.warning60s);
    v("warning30s", s.warning30s);
    v("levelChangeSoundPreset", s.levelChangeSoundPreset);
    v("customSoundDataUrl", s.customSoundDataUrl);
}

struct SpeechSettings {
    bool enabled = true;
    double volume = 0.8;
    bool announceLevels = true;
    bool announceBreaks = true;
    // Moves, tables breaking and the final table.
    bool announceSeating = true;
};

template <class V>
void fields(V& v, SpeechSettings& s) {
    v("enabled", s.enabled);
    v("volume", s.volume);
    v("announceLevels", s.announceLevels);
    v("announceBreaks", s.announceBreaks);
    v("announceSeating", s.announceSeating);
}

// A phone paired as the floor's remote: its name, when it was paired and last seen, and the
// SHA-256 of its token in hex (the token itself is never kept).
struct RemoteDevice {
    QString id;
    QString name;
    QString tokenHash;
    qint64 pairedAt = 0;
    qint64 lastSeen = 0;

    bool operator==(const RemoteDevice& o) const {
        return id == o.id && name == o.name && tokenHash == o.tokenHash && pairedAt == o.pairedAt &&
               lastSeen == o.lastSeen;
    }
};

template <class V>
void fields(V& v, RemoteDevice& d) {
    v("id", d.id);
    v("name", d.name);
    v("tokenHash", d.tokenHash);
    v("pairedAt", d.pairedAt);
    v("lastSeen", d.lastSeen);
}

struct SettingsState {
    // Stored as its text; a text this version does not know reads as green.
    Accent accentColor = Accent::Green;
    GameMode gameMode = GameMode::Tournament;
    QString currency = QStringLiteral("$");
    SoundSettings sound;
    SpeechSettings speech;
    QString saveFolder;          // where the last file was saved (exports); "" for none yet
    bool projectorOpen = false;  // never stored: the projector is closed after a restart
    // How the projector opens, as last chosen; never stored.
    ProjectorMode::Mode projectorMode = ProjectorMode::Mode::Fullscreen;
    QString projectorBackground;  // never stored
    // The language of the projector's captions and the spoken announcements: "uk", "ru", "en".
    QString roomLanguage = QStringLiteral("uk");
    // One line the floor puts on the projector ("Колор-ап на перерыве"); "" shows none.
    QString roomMessage;
    // The room's displays over the local network: served from this port when on.
    bool serverEnabled = false;
    int serverPort = 8080;
    // Never stored: whether the server listens now, at which addresses, to how many displays.
    bool serving = false;
    QStringList serverAddresses;
    int serverDisplays = 0;
    // The phones paired as remotes.
    std::vector<RemoteDevice> remotes;
    // Never stored: the code a phone pairs with now ("" for none) and until when it holds.
    QString pairingCode;
    qint64 pairingUntil = 0;
    // Never stored: the ids of the paired phones connected now.
    QStringList remotesOnline;
};

// The stored fields; the projector flags are left out.
template <class V>
void fields(V& v, SettingsState& s) {
    v("accentColor", s.accentColor);
    v("gameMode", s.gameMode);
    v("currency", s.currency);
    v("sound", s.sound);
    v("speech", s.speech);
    v("saveFolder", s.saveFolder);
    v("roomLanguage", s.roomLanguage);
    v("roomMessage", s.roomMessage);
    v("serverEnabled", s.serverEnabled);
    v("serverPort", s.serverPort);
    v("remotes", s.remotes);
}

// The operator's preferences: accent, game mode, currency, sound, speech and projector flags.
class SettingsStore : public RecordStore<SettingsState> {
    Q_OBJECT
public:
    static constexpr const char* kKey = "poker-settings";

    explicit SettingsStore(KeyValueStorage& storage, QObject* parent = nullptr);

    bool isCashMode() const { return m_state.gameMode == GameMode::Cash; }

    void setAccentColor(Accent accent);
    void setGameMode(GameMode mode);
    void setCurrency(const QString& symbol);
    void setSoundEnabled(bool enabled);
    void setSoundVolume(double volume);
    void toggleLevelChangeSound();
    void toggleWarning60();
    void toggleWarning30();
    void setSoundPreset(SoundPreset preset);
    void setCustomSoundDataUrl(const QString& dataUrl);
    // The sound kept from an earlier run comes back; the chosen preset stays as it is.
    void restoreCustomSound(const QString& dataUrl);
    void setSpeechEnabled(bool enabled);
    void setSpeechVolume(double volume);
    void toggleAnnounceLevels();
    void toggleAnnounceBreaks();
    void toggleAnnounceSeating();
    void setSaveFolder(const QString& folder);
    void setProjectorOpen(bool open);
    void setProjectorMode(ProjectorMode::Mode mode);
    void setProjectorBackground(const QString& background);
    // A language that is not a room language is refused (nothing changes).
    void setRoomLanguage(const QString& language);
    // Kept on one line and trimmed; "" clears it.
    void setRoomMessage(const QString& message);
    // A port outside 1–65535 is refused (nothing changes).
    void setServer(bool enabled, int port);
    void setServerStatus(bool serving, const QStringList& addresses, int displays);
    void setPairingCode(const QString& code, qint64 until);
    void addRemote(const RemoteDevice& device);
    void removeRemote(const QString& id);
    void setRemoteSeen(const QString& id, qint64 at);
    void setRemotesOnline(const QStringList& ids);

protected:
    bool repair() override;
    Json persistedState() const override;
};

}  // namespace tablemark
