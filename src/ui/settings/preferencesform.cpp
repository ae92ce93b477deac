/*
 * Puts the program's settings behind one form: getters read the settings store's current state and
 * setters write to it, so the form holds no second copy that could fall out of step. A change in
 * the store or in the interface language comes back as the form's own changed signal, on which the
 * shown values are read again. Sound files go through UserFiles, and keeping a sound or driving
 * the projector goes through the Bridge; both end in callbacks that may run after the form is
 * closed. The static functions at the end work without a form, loading the kept sound and turning
 * alert failures into notices.
 */
#include "ui/settings/preferencesform.h"

#include <QDebug>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <cmath>

#include "alerts/soundplayer.h"
#include "bridge/bridge.h"
#include "bridge/commands.h"
#include "bridge/userfiles.h"
#include "engine/notices.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "ui/settings/settingsrows.h"
#include "ui/text/stringlookup.h"
#include "alerts/speaker.h"

namespace tablemark {

namespace {

// One row of the currency list, in UTF-8. The symbol is what gets stored; the code and the two
// names only make up the label.
struct Currency {
    const char* code;
    const char* symbol;
    const char* russian;
    const char* english;
};

// The order is the index that currencyIndex() returns and chooseCurrency() takes. Symbols have to
// stay unique: with a second "$" row, currencyIndex() would stop at the first and the other could
// not be shown as chosen.
const Currency kCurrencies[] = {
    {"USD", "$", "Доллар США", "US Dollar"},     {"EUR", "€", "Евро", "Euro"},
    {"UAH", "₴", "Гривна", "Ukrainian Hryvnia"}, {"RUB", "₽", "Рубль", "Russian Ruble"},
    {"KZT", "₸", "Тенге", "Kazakh Tenge"},       {"GBP", "£", "Фунт", "British Pound"},
    {"PLN", "zł", "Злотый", "Polish Zloty"},     {"USDT", "USDT", "USDT (крипта)", "USDT (crypto)"},
    {"BTC", "₿", "Bitcoin", "Bitcoin"},
};

// The tooltip and colour are read as Latin-1, so they have to stay plain ASCII.
struct AccentChoice {
    Accent value;
    const char* tooltip;
    const char* color;
};

const AccentChoice kAccents[] = {
    {Accent::Green, "Green", "#10b981"},
    {Accent::Blue, "Blue", "#3b82f6"},
    {Accent::Red, "Red", "#ef4444"},
    {Accent::Purple, "Purple", "#a855f7"},
};

// Holds text keys, not texts, so presets() gives the labels in the language in force when it is
// called.
const std::pair<SoundPreset, const char*> kPresets[] = {
    {SoundPreset::Chime, "settings.presetChime"}, {SoundPreset::Bell, "settings.presetBell"},
    {SoundPreset::Horn, "settings.presetHorn"},   {SoundPreset::Drum, "settings.presetDrum"},
    {SoundPreset::Ding, "settings.presetDing"},   {SoundPreset::Custom, "settings.presetCustom"},
};

// Rounds instead of cutting off: 0.29 * 100 comes out just under 29 in floating point and would
// otherwise show as 28%.
QString percent(double volume) {
    return QString::number(std::lround(volume * 100)) + QLatin1Char('%');
}

}  // namespace

PreferencesForm::PreferencesForm(SettingsStore& settings, LanguageStore& language,
                                 TournamentStore& tournament, Bridge& bridge, UserFiles& files,
                                 SoundPlayer* player, Notices& notices, const StringLookup& strings,
                                 QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_language(language),
      m_tournament(tournament),
      m_bridge(bridge),
      m_files(files),
      m_player(player),
      m_notices(notices),
      m_strings(strings) {
    connect(&settings, &SettingsStore::changed, this, &PreferencesForm::changed);
    // Currency and preset labels are built from the current language on each read, so a language
    // change has to make the form read them again too.
    connect(&strings, &StringLookup::langChanged, this, &PreferencesForm::changed);
}

QString PreferencesForm::lang() const {
    return m_strings.lang();
}

QVariantList PreferencesForm::currencies() const {
    // Only English gets the English names; any other language code gets the Russian ones.
    const bool english = lang() == QLatin1String("en");
    QVariantList list;
    for (const Currency& c : kCurrencies) {
        const QString symbol = QString::fromUtf8(c.symbol);
        // The row's value is the bare symbol and its label reads like "$ — US Dollar (USD)".
        list.append(QVariant::fromValue(ChoiceRow{
            symbol, symbol + QStringLiteral(" — ") +
                        QString::fromUtf8(english ? c.english : c.russian) + QStringLiteral(" (") +
                        QLatin1String(c.code) + QLatin1Char(')')}));
    }
    return list;
}

// Finds the row by its stored symbol: "€" gives 1. A symbol that is not in the table gives -1,
// meaning no row is chosen.
int PreferencesForm::currencyIndex() const {
    int i = 0;
    for (const Currency& c : kCurrencies) {
        if (QString::fromUtf8(c.symbol) == m_settings.state().currency) {
            return i;
        }
        ++i;
    }
    return -1;
}

QVariantList PreferencesForm::accents() const {
    QVariantList list;
    for (const AccentChoice& a : kAccents) {
        list.append(QVariant::fromValue(AccentOption{
            static_cast<int>(a.value), QLatin1String(fieldio::enumToText(a.value)),
            QLatin1String(a.tooltip), QLatin1String(a.color)}));
    }
    return list;
}

Accent PreferencesForm::accent() const {
    return m_settings.state().accentColor;
}

bool PreferencesForm::soundEnabled() const {
    return m_settings.state().sound.enabled;
}
double PreferencesForm::soundVolume() const {
    return m_settings.state().sound.volume;
}
QString PreferencesForm::soundVolumeText() const {
    return percent(soundVolume());
}
bool PreferencesForm::levelChangeSound() const {
    return m_settings.state().sound.levelChangeSound;
}
bool PreferencesForm::warning60() const {
    return m_settings.state().sound.warning60s;
}
bool PreferencesForm::warning30() const {
    return m_settings.state().sound.warning30s;
}

QVariantList PreferencesForm::presets() const {
    QVariantList list;
    for (const auto& [value, key] : kPresets) {
        list.append(QVariant::fromValue(PresetOption{static_cast<int>(value),
                                                     QLatin1String(fieldio::enumToText(value)),
                                                     m_strings.t(QLatin1String(key))}));
    }
    return list;
}

SoundPreset PreferencesForm::preset() const {
    return m_settings.state().sound.levelChangeSoundPreset;
}

bool PreferencesForm::customLoaded() const {
    return !m_settings.state().sound.customSoundDataUrl.isEmpty();
}

bool PreferencesForm::voiceEnabled() const {
    return m_settings.state().speech.enabled;
}
double PreferencesForm::voiceVolume() const {
    return m_settings.state().speech.volume;
}
QString PreferencesForm::voiceVolumeText() const {
    return percent(voiceVolume());
}
bool PreferencesForm::announceLevels() const {
    return m_settings.state().speech.announceLevels;
}
bool PreferencesForm::announceBreaks() const {
    return m_settings.state().speech.announceBreaks;
}

bool PreferencesForm::announceSeating() const {
    return m_settings.state().speech.announceSeating;
}
ProjectorMode::Mode PreferencesForm::projectorMode() const {
    return m_settings.state().projectorMode;
}

bool PreferencesForm::projectorOpen() const {
    return m_settings.state().projectorOpen;
}

// The system may name a music folder that does not exist, so the path is checked on disk and the
// home folder stands in for it.
QUrl PreferencesForm::musicFolder() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QUrl::fromLocalFile(folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath()
                                                                          : folder);
}

// Writes to the language store, while lang() reads from the string lookup; the form announces the
// change when the lookup emits langChanged.
void PreferencesForm::setLang(const QString& lang) {
    m_language.setLang(lang);
}

void PreferencesForm::chooseCurrency(int index) {
    // Ignores -1, which currencyIndex() gives for an unknown symbol, and anything past the end of
    // the table.
    if (index < 0 || index >= static_cast<int>(std::size(kCurrencies))) {
        return;
    }
    const QString symbol = QString::fromUtf8(kCurrencies[index].symbol);
    // The symbol is held in three places: the settings, the tournament's configuration and the
    // cash game's. They are written together so that amounts do not show different currencies.
    m_settings.setCurrency(symbol);
    m_tournament.updateConfig([&](TournamentConfig& c) { c.currency = symbol; });
    m_tournament.updateCashConfig([&](CashConfig& c) { c.currency = symbol; });
}

void PreferencesForm::setAccent(Accent accent) {
    m_settings.setAccentColor(accent);
}

void PreferencesForm::setSoundEnabled(bool on) {
    m_settings.setSoundEnabled(on);
}

void PreferencesForm::setSoundVolume(double volume) {
    // Steps of a tenth, as the slider moves.
    m_settings.setSoundVolume(std::round(volume * 10) / 10);
}

void PreferencesForm::toggleLevelChangeSound() {
    m_settings.toggleLevelChangeSound();
}
void PreferencesForm::toggleWarning60() {
    m_settings.toggleWarning60();
}
void PreferencesForm::toggleWarning30() {
    m_settings.toggleWarning30();
}

void PreferencesForm::choosePreset(SoundPreset preset) {
    // Stored before the checks below, so the choice holds even when nothing can be played. The
    // sound settings are read after it, from the updated state.
    m_settings.setSoundPreset(preset);
    const SoundSettings& sound = m_settings.state().sound;
    // With no player or with sound switched off, the preset is chosen without being heard.
    if (!m_player || !sound.enabled) {
        return;
    }
    if (preset == SoundPreset::Custom && sound.customSoundDataUrl.isEmpty()) {
        return;  // nothing loaded: chosen silently
    }
    m_player->playPreset(preset, sound.volume, sound.customSoundDataUrl);
}

// Plays the loaded sound whichever preset is chosen, but under the same conditions: a player,
// sound switched on and something loaded.
void PreferencesForm::previewCustom() {
    const SoundSettings& sound = m_settings.state().sound;
    if (m_player && sound.enabled && !sound.customSoundDataUrl.isEmpty()) {
        m_player->playPreset(SoundPreset::Custom, sound.volume, sound.customSoundDataUrl);
    }
}

// Signals only a real change, so setting the same value twice does not disturb the bindings.
void PreferencesForm::setUploading(bool on) {
    if (on != m_uploading) {
        m_uploading = on;
        emit uploadingChanged();
    }
}

void PreferencesForm::uploadSound(const QUrl& file) {
    const QString path = file.toLocalFile();
    // An address that is not a local file gives an empty path and is ignored. One upload runs at a
    // time; a second request during it is dropped.
    if (path.isEmpty() || m_uploading) {
        return;
    }
    setUploading(true);
    // The size limit goes along with the request, so an oversized file comes back as TooLarge. The
    // content arrives as a data URL, the form in which the settings hold it.
    m_files.read(
        path, kMaxSoundBytes, UserFiles::Encoding::DataUrl,
        [self = QPointer<PreferencesForm>(this), path](const UserFiles::ReadResult& result) {
            // If the form was closed during the read, the result is dropped and the earlier sound
            // stays.
            if (!self) {
                return;
            }
            // Cleared before the outcome is looked at, so a file that is too large or unreadable
            // does not block the next upload.
            self->setUploading(false);
            Notices& notices = self->m_notices;
            const StringLookup& strings = self->m_strings;
            if (result.status == UserFiles::ReadResult::Status::TooLarge) {
                notices.post(strings.t(textKey("notice.soundTooLarge")));
                return;
            }
            if (result.status == UserFiles::ReadResult::Status::Unreadable) {
                notices.post(strings.t(textKey("notice.soundUnreadable"))
                                 .arg(QDir::toNativeSeparators(path), result.error));
                return;
            }
            // A data URL is plain ASCII, so reading it as Latin-1 loses nothing.
            const QString dataUrl = QString::fromLatin1(result.content);
            self->m_settings.setCustomSoundDataUrl(dataUrl);
            // Kept on disk for the next start; the sound plays meanwhile either way.
            QPointer<Notices> notified(&notices);
            // The inner callback does not use the form, so the save is answered even after it
            // closes. The notices are checked through QPointer, but the strings are a plain
            // pointer and have to outlive the call.
            const StringLookup* text = &strings;
            self->m_bridge.call(
                commands::name(Command::SaveCustomSound), Json{{"data", dataUrl.toStdString()}},
                [notified, text](const CallResult& saved) {
                    if (!saved.ok && notified) {
                        notified->post(text->t(textKey("notice.soundNotKept")).arg(saved.error));
                    }
                });
        });
}

void PreferencesForm::setVoiceEnabled(bool on) {
    m_settings.setSpeechEnabled(on);
}

void PreferencesForm::setVoiceVolume(double volume) {
    // Tenths, as for the sound volume: 0.84 is stored as 0.8 and shown as 80%.
    m_settings.setSpeechVolume(std::round(volume * 10) / 10);
}

void PreferencesForm::toggleAnnounceLevels() {
    m_settings.toggleAnnounceLevels();
}
void PreferencesForm::toggleAnnounceBreaks() {
    m_settings.toggleAnnounceBreaks();
}

void PreferencesForm::toggleAnnounceSeating() {
    m_settings.toggleAnnounceSeating();
}

QString PreferencesForm::roomLanguage() const {
    return m_settings.state().roomLanguage;
}

// The names do not go through the string lookup, so the list reads the same in any interface
// language.
QVariantList PreferencesForm::roomLanguages() const {
    // Each language by its own name, as the language card shows them.
    const std::pair<const char*, const char*> names[] = {
        {"uk", "Українська"}, {"ru", "Русский"}, {"en", "English"}};
    QVariantList list;
    for (const auto& [code, name] : names) {
        list.append(QVariant::fromValue(
            ChoiceRow{QString::fromLatin1(code), QString::fromUtf8(name)}));
    }
    return list;
}

QString PreferencesForm::roomMessage() const {
    return m_settings.state().roomMessage;
}

void PreferencesForm::setRoomLanguage(const QString& language) {
    m_settings.setRoomLanguage(language);
}

void PreferencesForm::setRoomMessage(const QString& message) {
    m_settings.setRoomMessage(message);
}

bool PreferencesForm::serverEnabled() const {
    return m_settings.state().serverEnabled;
}

int PreferencesForm::serverPort() const {
    return m_settings.state().serverPort;
}

bool PreferencesForm::serving() const {
    return m_settings.state().serving;
}

QStringList PreferencesForm::serverAddresses() const {
    return m_settings.state().serverAddresses;
}

QString PreferencesForm::serverDisplays() const {
    return m_strings.t(textKey("settings.serverDisplays"))
        .arg(m_settings.state().serverDisplays);
}

void PreferencesForm::setServerEnabled(bool on) {
    // setServer takes the switch and the port together, so the half that is not changing is passed
    // on from the current state. setServerPort() does the same the other way round.
    m_settings.setServer(on, m_settings.state().serverPort);
}

// Returns the message to show, or an empty string once the port is stored. On an error the old
// port stays.
QString PreferencesForm::setServerPort(const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // Ports below 1024 are reserved for privileged programs on many systems, and 65535 is the
    // highest there is. " 8080 " is accepted after trimming; "80" and "80a" are turned down.
    if (!ok || port < 1024 || port > 65535) {
        return m_strings.t(textKey("settings.serverPortRange"));
    }
    m_settings.setServer(m_settings.state().serverEnabled, port);
    return {};
}

void PreferencesForm::toggleProjector() {
    QPointer<SettingsStore> settings(&m_settings);
    QPointer<Notices> notices(&m_notices);
    const StringLookup* strings = &m_strings;
    // Taken once, before the call: it picks the command, and the reply then sets the opposite of
    // this value instead of flipping whatever the state is by then.
    const bool open = m_settings.state().projectorOpen;
    const Command command = open ? Command::CloseProjector : Command::OpenProjector;
    // Opening sends the stored mode so that the window starts in it; closing needs no arguments.
    const Json args = open ? Json::object() : Json{{"mode", ProjectorMode::text(projectorMode())}};
    m_bridge.call(
        commands::name(command), args,
        [settings, notices, strings, open](const CallResult& result) {
            if (!result.ok) {
                qWarning().noquote() << "Projector error:" << result.error;
                if (notices) {
                    notices->post(strings->t(textKey("notice.projectorFailed")).arg(result.error));
                }
                return;
            }
            // The state changes only after the host has done it, so a failed open or close leaves
            // the setting as it was.
            if (settings) {
                settings->setProjectorOpen(!open);
            }
        });
}

void PreferencesForm::chooseProjectorMode(ProjectorMode::Mode mode) {
    // The mode is stored even with the projector closed, and toggleProjector() sends it at the
    // next opening. With the projector open the command goes out even if the mode is the same. A
    // failure is told, but the stored mode is not taken back.
    if (mode != projectorMode()) {
        m_settings.setProjectorMode(mode);
    }
    if (!m_settings.state().projectorOpen) {
        return;
    }
    QPointer<Notices> notices(&m_notices);
    const StringLookup* strings = &m_strings;
    m_bridge.call(
        commands::name(Command::SetProjectorMode), Json{{"mode", ProjectorMode::text(mode)}},
        [notices, strings](const CallResult& result) {
            if (!result.ok) {
                qWarning().noquote() << "Mode change error:" << result.error;
                if (notices) {
                    notices->post(
                        strings->t(textKey("notice.projectorModeFailed")).arg(result.error));
                }
            }
        });
}

// Captures its arguments by reference, so the settings, notices and strings have to outlive the
// reply.
void PreferencesForm::loadCustomSound(Bridge& bridge, SettingsStore& settings, Notices& notices,
                                      const StringLookup& strings) {
    bridge.call(
        commands::name(Command::LoadCustomSound), Json::object(),
        [&settings, &notices, &strings](const CallResult& result) {
            // An empty string counts as no kept sound and falls through to the checks below.
            if (result.ok && result.value.is_string() && !result.value.get<std::string>().empty()) {
                settings.restoreCustomSound(QString::fromStdString(result.value.get<std::string>()));
                return;
            }
            // Having no kept sound matters only when the custom preset is chosen, so otherwise it
            // passes in silence. A failed read is told whatever the preset.
            const bool chosen = settings.state().sound.levelChangeSoundPreset == SoundPreset::Custom;
            if (!result.ok) {
                qWarning().noquote() << "[sound] the kept sound could not be read:" << result.error;
                notices.post(strings.t(textKey("notice.customSoundNotLoaded")).arg(result.error),
                             Notices::Kind::Lasting);
            } else if (chosen) {
                qWarning().noquote() << "[sound] the chosen sound's file is missing";
                notices.post(strings.t(textKey("notice.customSoundMissing")),
                             Notices::Kind::Lasting);
            }
        });
}

void PreferencesForm::announceAlertFailures(Speaker& speaker, SoundPlayer& player,
                                            Notices& notices, const StringLookup& strings) {
    // The notices object is the connection's context, so the connection ends when it is destroyed.
    // The strings are captured by reference and have to live as long as the connection.
    QObject::connect(&player, &SoundPlayer::customSoundUndecodable, &notices,
                     [&notices, &strings] {
                         notices.post(strings.t(textKey("notice.soundUndecodable")));
                     });
    // One notice a run: an evening without speech is said once.
    auto told = std::make_shared<bool>(false);
    // The flag is shared through a pointer because a lambda's own captures are constant when it is
    // called; it lives as long as the connection.
    QObject::connect(&speaker, &Speaker::failed, &notices,
                     [&notices, &strings, told](const QString& reason) {
                         qWarning().noquote() << "[voice]" << reason;
                         // exchange() returns the old value while setting true: the first failure
                         // gets false and posts, later ones get true and are only logged.
                         if (!std::exchange(*told, true)) {
                             notices.post(strings.t(textKey("notice.speechFailed")).arg(reason));
                         }
                     });
}

}  // namespace tablemark
