/*
 * Serves the main window's frame to QML, answering from the stores instead of keeping copies of
 * mode, accent or language. Writes go out through setGameMode and setLang, and the news returns
 * through the stores' changed signals, where the m_last values decide which property signals are
 * emitted. The active tab is the one piece of state kept here. Both setActiveTab and setGameMode
 * check it against offers(), which combines the tab's table row with the current mode.
 */
#include "ui/frame/framemodel.h"

#include "engine/clock/clockview.h"
#include "engine/clock/timerstore.h"
#include "engine/floor/floor.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/settingsstore.h"
#include "ui/frame/framerows.h"
#include "ui/text/stringlookup.h"
#include "ui/uicontext.h"

namespace tablemark {

FrameModel::FrameModel(SettingsStore& settings, TimerStore& timer, PlayersStore& players,
                       Floor& floor, LanguageStore& language, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_timer(timer),
      m_floor(floor),
      m_players(players),
      m_language(language),
      m_lastMode(settings.state().gameMode),
      m_lastAccent(settings.state().accentColor),
      m_lastLang(language.lang()) {
    connect(&settings, &SettingsStore::changed, this, &FrameModel::onSettingsChanged);
    // The store's signal does not say what changed, so the language is compared with the last one
    // announced. A repeated signal with the same language emits nothing.
    connect(&language, &LanguageStore::changed, this, [this] {
        if (m_language.lang() != m_lastLang) {
            m_lastLang = m_language.lang();
            emit langChanged();
        }
    });
}

void FrameModel::onSettingsChanged() {
    const SettingsState& s = m_settings.state();
    if (s.gameMode != m_lastMode) {
        // Remembered before the emit, so a slot that sets off another settings change does not get
        // the same mode announced twice.
        m_lastMode = s.gameMode;
        emit gameModeChanged();
    }
    if (s.accentColor != m_lastAccent) {
        m_lastAccent = s.accentColor;
        emit accentChanged();
    }
}

bool FrameModel::offers(Tab tab) const {
    const ShownIn shown = tabRow(tab).shownIn;
    // Compares two yes/no answers: is this a cash tab, and is this cash mode? A Tournament tab
    // gives false == true in cash mode and is refused, but false == false in tournament mode and
    // is offered.
    return shown == ShownIn::Both || (shown == ShownIn::Cash) == cashMode();
}

void FrameModel::setActiveTab(Tab tab) {
    if (tab == m_activeTab || !offers(tab)) {
        return;
    }
    m_activeTab = tab;
    emit activeTabChanged();
}

QUrl FrameModel::activeScreen() const {
    return QUrl(QString::fromLatin1(tabRow(m_activeTab).screen));
}

QString FrameModel::activeTitleKey() const {
    return QString::fromLatin1(tabRow(m_activeTab).titleKey);
}

QVariantList FrameModel::tabs() const {
    QVariantList list;
    for (const TabRow& row : tabTable()) {
        if (offers(row.tab)) {
            list.append(QVariant::fromValue(TabEntry{row.tab, QString::fromLatin1(row.name),
                                                     QString::fromLatin1(row.titleKey),
                                                     QString::fromLatin1(row.icon)}));
        }
    }
    return list;
}

QVariantList FrameModel::modes() const {
    QVariantList list;
    for (const GameMode mode : {GameMode::Tournament, GameMode::Cash}) {
        const bool cash = mode == GameMode::Cash;
        list.append(QVariant::fromValue(
            ModeEntry{mode, QLatin1String(fieldio::enumToText(mode)),
                      QString::fromLatin1(cash ? textKey("gameMode.cash")
                                               : textKey("gameMode.tournament"))}));
    }
    return list;
}

GameMode FrameModel::gameMode() const {
    return m_settings.state().gameMode;
}
bool FrameModel::cashMode() const {
    return m_settings.isCashMode();
}
Accent FrameModel::accent() const {
    return m_settings.state().accentColor;
}
QString FrameModel::lang() const {
    return m_language.lang();
}

void FrameModel::setGameMode(GameMode mode) {
    ActionArgs args;
    args.mode = mode;
    // Asking for the current mode stops before the floor is called, and a switch the floor does
    // not carry out leaves the tab alone. No gameModeChanged is emitted here; that is left to
    // onSettingsChanged.
    if (mode == gameMode() || !m_floor.perform(FloorAction::SwitchMode, args).done) {
        return;
    }
    // Has to follow the switch, because offers() reads the mode from the settings. Someone on
    // Prizes who switches to cash lands on Timer, while someone on Journal stays there.
    if (!offers(m_activeTab)) {
        m_activeTab = Tab::Timer;
        emit activeTabChanged();
    }
}

bool FrameModel::switchNeedsConfirmation() const {
    return gameUnderway(m_timer.state(), m_players.players());
}

void FrameModel::setLang(const QString& lang) {
    m_language.setLang(lang);
}

FrameModel* FrameForeign::create(QQmlEngine*, QJSEngine* engine) {
    return singletonFor(&UiContext::frame, engine);
}

}  // namespace tablemark
