/*
 * Holds the operator's preferences in one SettingsState that outside code changes through the
 * setters. The protected overrides turn that state into JSON and back and mend it for the base
 * class. The member initialisers are the values in force until stored ones are laid over them.
 */
#pragma once

#include "engine/persistedstore.h"

namespace tablemark {

struct SoundSettings {
    bool enabled = true;
    double volume = 0.7;
    bool levelChangeSound = true;
    bool warning60s = true;
    bool warning30s = true;
    // Free text; an empty one counts as missing, and repair() turns it back into the chime.
    QString levelChangeSoundPreset = QStringLiteral("chime");
    QString customSoundDataUrl;
};

struct SpeechSettings {
    bool enabled = true;
    double volume = 0.8;
    bool announceLevels = true;
    bool announceBreaks = true;
};

// A new field that should outlast a restart must be added to both applyStored() and
// persistedState(), as nothing ties them to this struct.
struct SettingsState {
    QString accentColor = QStringLiteral("green");
    QString gameMode = QStringLiteral("tournament");
    QString currency = QStringLiteral("$");
    SoundSettings sound;
    SpeechSettings speech;
    bool projectorOpen = false;      // never stored: the projector is closed after a restart
    QString projectorBackground;     // never stored
};

// The operator's preferences: accent, game mode, currency, sound, speech and projector flags.
class SettingsStore : public PersistedStore {
    Q_OBJECT
public:
    static constexpr const char* kKey = "poker-settings";

    explicit SettingsStore(KeyValueStorage& storage, QObject* parent = nullptr);

    // A reference, not a copy: it shows later changes too.
    const SettingsState& state() const { return m_state; }
    // Only the exact text "cash" counts; every other value, an unknown one included, is not cash.
    bool isCashMode() const { return m_state.gameMode == QLatin1String("cash"); }

    void setAccentColor(const QString& accent);
    void setGameMode(const QString& mode);
    void setCurrency(const QString& symbol);
    void setSoundEnabled(bool enabled);
    void setSoundVolume(double volume);
    void toggleLevelChangeSound();
    void toggleWarning60();
    void toggleWarning30();
    void setSoundPreset(const QString& preset);
    void setCustomSoundDataUrl(const QString& dataUrl);
    void setSpeechEnabled(bool enabled);
    void setSpeechVolume(double volume);
    void toggleAnnounceLevels();
    void toggleAnnounceBreaks();
    void setProjectorOpen(bool open);
    void setProjectorBackground(const QString& background);

protected:
    void applyStored(const Json& state) override;
    bool repair() override;
    Json persistedState() const override;

private:
    SettingsState m_state;
};

}  // namespace tablemark
