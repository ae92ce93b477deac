#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>
#include <QVariantList>

#include "bridge/projectormode.h"

namespace tablemark {

class Speaker;
class Bridge;
class LanguageStore;
class Notices;
class SettingsStore;
class SoundPlayer;
class StringLookup;
class TournamentStore;
class UserFiles;

// The settings screen's backend: language, currency, accent, sound, voice and the projector
// window. Every control writes its setting at once. The projector mode chosen here lasts until
// the program closes.
class PreferencesForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString lang READ lang NOTIFY changed)
    // {value, text} per currency, in the list's order; the texts follow the language.
    Q_PROPERTY(QVariantList currencies READ currencies NOTIFY changed)
    Q_PROPERTY(int currencyIndex READ currencyIndex NOTIFY changed)
    // {value (Kinds.Accent), name, tooltip, color} per accent.
    Q_PROPERTY(QVariantList accents READ accents CONSTANT)
    Q_PROPERTY(tablemark::Kinds::Accent accent READ accent NOTIFY changed)
    Q_PROPERTY(bool soundEnabled READ soundEnabled NOTIFY changed)
    Q_PROPERTY(double soundVolume READ soundVolume NOTIFY changed)
    Q_PROPERTY(QString soundVolumeText READ soundVolumeText NOTIFY changed)
    Q_PROPERTY(bool levelChangeSound READ levelChangeSound NOTIFY changed)
    Q_PROPERTY(bool warning60 READ warning60 NOTIFY changed)
    Q_PROPERTY(bool warning30 READ warning30 NOTIFY changed)
    // {value (Kinds.SoundPreset), name, text} per level-change preset, and the chosen one.
    Q_PROPERTY(QVariantList presets READ presets NOTIFY changed)
    Q_PROPERTY(tablemark::Kinds::SoundPreset preset READ preset NOTIFY changed)
    Q_PROPERTY(bool customLoaded READ customLoaded NOTIFY changed)
    Q_PROPERTY(bool voiceEnabled READ voiceEnabled NOTIFY changed)
    Q_PROPERTY(double voiceVolume READ voiceVolume NOTIFY changed)
    Q_PROPERTY(QString voiceVolumeText READ voiceVolumeText NOTIFY changed)
    Q_PROPERTY(bool announceLevels READ announceLevels NOTIFY changed)
    Q_PROPERTY(bool announceBreaks READ announceBreaks NOTIFY changed)
    Q_PROPERTY(bool announceSeating READ announceSeating NOTIFY changed)
    Q_PROPERTY(bool projectorOpen READ projectorOpen NOTIFY changed)
    Q_PROPERTY(tablemark::ProjectorMode::Mode projectorMode READ projectorMode NOTIFY changed)
    // The room's language ("uk", "ru", "en") and the choices, each in its own language.
    Q_PROPERTY(QString roomLanguage READ roomLanguage NOTIFY changed)
    Q_PROPERTY(QVariantList roomLanguages READ roomLanguages CONSTANT)
    // The floor's line on the projector, "" for none.
    Q_PROPERTY(QString roomMessage READ roomMessage NOTIFY changed)
    // The room's displays over the local network: on or off, the port, and while serving the
    // page's addresses and how many displays are connected.
    Q_PROPERTY(bool serverEnabled READ serverEnabled NOTIFY changed)
    Q_PROPERTY(int serverPort READ serverPort NOTIFY changed)
    Q_PROPERTY(bool serving READ serving NOTIFY changed)
    Q_PROPERTY(QStringList serverAddresses READ serverAddresses NOTIFY changed)
    Q_PROPERTY(QString serverDisplays READ serverDisplays NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY uploadingChanged)
    Q_PROPERTY(QUrl musicFolder READ musicFolder CONSTANT)
public:
    // Larger sound files are refused before they are read.
    static constexpr qint64 kMaxSoundBytes = 16 * 1024 * 1024;

    // Works on the application's stores.
    PreferencesForm(SettingsStore& settings, LanguageStore& language, TournamentStore& tournament,
                    Bridge& bridge, UserFiles& files, SoundPlayer* player, Notices& notices,
                    const StringLookup& strings, QObject* parent = nullptr);

    QString lang() const;
    QVariantList currencies() const;
    int currencyIndex() const;
    QVariantList accents() const;
    Accent accent() const;
    bool soundEnabled() const;
    double soundVolume() const;
    QString soundVolumeText() const;
    bool levelChangeSound() const;
    bool warning60() const;
    bool warning30() const;
    QVariantList presets() const;
    SoundPreset preset() const;
    bool customLoaded() const;
    bool voiceEnabled() const;
    double voiceVolume() const;
    QString voiceVolumeText() const;
    bool announceLevels() const;
    bool announceBreaks() const;
    bool announceSeating() const;
    bool projectorOpen() const;
    ProjectorMode::Mode projectorMode() const;
    QString roomLanguage() const;
    QVariantList roomLanguages() const;
    QString roomMessage() const;
    bool serverEnabled() const;
    int serverPort() const;
    bool serving() const;
    QStringList serverAddresses() const;
    QString serverDisplays() const;
    bool uploading() const { return m_uploading; }
    QUrl musicFolder() const;

    Q_INVOKABLE void setLang(const QString& lang);
    // Sets the currency at `index` of the list here and in the tournament and cash settings.
    Q_INVOKABLE void chooseCurrency(int index);
    Q_INVOKABLE void setAccent(tablemark::Kinds::Accent accent);
    Q_INVOKABLE void setSoundEnabled(bool on);
    Q_INVOKABLE void setSoundVolume(double volume);
    Q_INVOKABLE void toggleLevelChangeSound();
    Q_INVOKABLE void toggleWarning60();
    Q_INVOKABLE void toggleWarning30();
    // Chooses a preset and plays it as a preview ("custom" only when a sound is loaded).
    Q_INVOKABLE void choosePreset(tablemark::Kinds::SoundPreset preset);
    Q_INVOKABLE void previewCustom();
    // Reads a sound file, keeps it through the host and chooses it.
    Q_INVOKABLE void uploadSound(const QUrl& file);
    Q_INVOKABLE void setVoiceEnabled(bool on);
    Q_INVOKABLE void setVoiceVolume(double volume);
    Q_INVOKABLE void toggleAnnounceLevels();
    Q_INVOKABLE void toggleAnnounceBreaks();
    Q_INVOKABLE void toggleAnnounceSeating();
    // Opens the projector window in the chosen mode, or closes it.
    Q_INVOKABLE void toggleProjector();
    Q_INVOKABLE void chooseProjectorMode(tablemark::ProjectorMode::Mode mode);
    Q_INVOKABLE void setRoomLanguage(const QString& language);
    // Shown on one line until cleared; "" clears it.
    Q_INVOKABLE void setRoomMessage(const QString& message);
    Q_INVOKABLE void setServerEnabled(bool on);
    // A typed port: "" when taken, else why it is refused (it must be 1024–65535 to be opened
    // without the system's rights).
    Q_INVOKABLE QString setServerPort(const QString& text);

    // At start: reads the operator's own level-change sound; tells when it cannot be read, or
    // when it is the chosen sound and its file is gone (the room would hear the chime).
    static void loadCustomSound(Bridge& bridge, SettingsStore& settings, Notices& notices,
                                const StringLookup& strings);
    // Tells the operator when the chosen sound cannot be decoded, and (once a run) when the
    // voice cannot speak.
    static void announceAlertFailures(Speaker& speaker, SoundPlayer& player, Notices& notices,
                                      const StringLookup& strings);

signals:
    void changed();
    void uploadingChanged();

private:
    void setUploading(bool on);

    SettingsStore& m_settings;
    LanguageStore& m_language;
    TournamentStore& m_tournament;
    Bridge& m_bridge;
    UserFiles& m_files;
    SoundPlayer* m_player;
    Notices& m_notices;
    const StringLookup& m_strings;
    bool m_uploading = false;
};

}  // namespace tablemark
