/*
 * Keeps the frame's state with tabs, modes and accents as plain strings. The mode, accent and
 * language are read from their stores on demand, and the m_last copies serve only to tell which of
 * them a general changed signal was about. The active tab is held here and checked against tabs(),
 * whose content depends on the mode.
 */
#include "ui/framemodel.h"

#include "engine/languagestore.h"
#include "engine/settingsstore.h"
#include "engine/timerstore.h"

namespace tablemark {

namespace {
// Names must match those in allTabs() exactly, because tabs() removes them by string comparison.
const QStringList kTournamentOnly{QStringLiteral("prizes"), QStringLiteral("history")};
}

FrameModel::FrameModel(SettingsStore& settings, TimerStore& timer, LanguageStore& language,
                       QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_timer(timer),
      m_language(language),
      m_lastMode(settings.state().gameMode),
      m_lastAccent(settings.state().accentColor),
      m_lastLang(language.lang()) {
    connect(&settings, &SettingsStore::changed, this, &FrameModel::onSettingsChanged);
    connect(&language, &LanguageStore::changed, this, [this] {
        if (m_language.lang() != m_lastLang) {
            m_lastLang = m_language.lang();
            emit langChanged();
        }
    });
}

const QStringList& FrameModel::allTabs() {
    static const QStringList tabs{"timer",    "blinds", "players", "prizes",  "history",
                                  "database", "staff",  "reports", "settings"};
    return tabs;
}

void FrameModel::onSettingsChanged() {
    const SettingsState& s = m_settings.state();
    if (s.gameMode != m_lastMode) {
        m_lastMode = s.gameMode;
        emit gameModeChanged();
    }
    if (s.accentColor != m_lastAccent) {
        m_lastAccent = s.accentColor;
        emit accentChanged();
    }
}

void FrameModel::setActiveTab(const QString& tab) {
    // Also turns away unknown names, since only strings in the current list pass.
    if (tab == m_activeTab || !tabs().contains(tab)) {
        return;
    }
    m_activeTab = tab;
    emit activeTabChanged();
}

QStringList FrameModel::tabs() const {
    if (!cashMode()) {
        return allTabs();
    }
    // A copy, so the removals leave the shared static list whole. In cash mode the nine names
    // shrink to seven.
    QStringList tabs = allTabs();
    for (const QString& tab : kTournamentOnly) {
        tabs.removeAll(tab);
    }
    return tabs;
}

QString FrameModel::gameMode() const { return m_settings.state().gameMode; }
bool FrameModel::cashMode() const { return m_settings.isCashMode(); }
QString FrameModel::accent() const { return m_settings.state().accentColor; }
QString FrameModel::lang() const { return m_language.lang(); }

void FrameModel::setGameMode(const QString& mode) {
    if (mode == gameMode()) {
        return;
    }
    m_settings.setGameMode(mode);
    // The timer is reset only on a real change of mode; the early return above keeps a repeated
    // choice from restarting the clock.
    m_timer.resetTimer(0);
    // Checked after the store has the new mode, because tabs() reads it from there. Switching to
    // cash on "history" moves to "timer"; on "players" the tab stays.
    if (!tabs().contains(m_activeTab)) {
        m_activeTab = QStringLiteral("timer");
        emit activeTabChanged();
    }
}

void FrameModel::setLang(const QString& lang) { m_language.setLang(lang); }

}  // namespace tablemark
