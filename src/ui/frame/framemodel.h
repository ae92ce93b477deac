#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QUrl>
#include <QVariantList>

#include "engine/kinds.h"
#include "ui/frame/tabs.h"

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class Floor;
class LanguageStore;
class PlayersStore;
class SettingsStore;
class TimerStore;

// The main window's frame: the active tab and its screen, the tabs on offer in the current game
// mode, the mode switch, the accent colour and the language the whole view is built in.
class FrameModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        tablemark::tabs::Tab activeTab READ activeTab WRITE setActiveTab NOTIFY activeTabChanged)
    Q_PROPERTY(QUrl activeScreen READ activeScreen NOTIFY activeTabChanged)
    Q_PROPERTY(QString activeTitleKey READ activeTitleKey NOTIFY activeTabChanged)
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY gameModeChanged)
    Q_PROPERTY(QVariantList modes READ modes CONSTANT)
    Q_PROPERTY(tablemark::Kinds::GameMode gameMode READ gameMode NOTIFY gameModeChanged)
    Q_PROPERTY(bool cashMode READ cashMode NOTIFY gameModeChanged)
    Q_PROPERTY(tablemark::Kinds::Accent accent READ accent NOTIFY accentChanged)
    Q_PROPERTY(QString lang READ lang NOTIFY langChanged)
public:
    FrameModel(SettingsStore& settings, TimerStore& timer, PlayersStore& players, Floor& floor,
               LanguageStore& language, QObject* parent = nullptr);

    Tab activeTab() const { return m_activeTab; }
    void setActiveTab(Tab tab);
    QUrl activeScreen() const;
    QString activeTitleKey() const;
    // The tabs of the current mode, in sidebar order: {tab, name, titleKey, icon} each.
    QVariantList tabs() const;
    // The two game modes of the switch: {mode, name, titleKey} each.
    QVariantList modes() const;
    bool offers(Tab tab) const;
    GameMode gameMode() const;
    bool cashMode() const;
    Accent accent() const;
    QString lang() const;

    // Switches between the tournament and the cash game: the clock starts afresh, and a tab that
    // the new mode does not offer gives way to the timer.
    Q_INVOKABLE void setGameMode(tablemark::Kinds::GameMode mode);
    // Switching now would lose a game under way (the switch resets the clock): the sidebar asks
    // first.
    Q_INVOKABLE bool switchNeedsConfirmation() const;
    Q_INVOKABLE void setLang(const QString& lang);

signals:
    void activeTabChanged();
    void gameModeChanged();
    void accentChanged();
    void langChanged();

private:
    void onSettingsChanged();

    SettingsStore& m_settings;
    TimerStore& m_timer;
    Floor& m_floor;
    PlayersStore& m_players;
    LanguageStore& m_language;
    Tab m_activeTab = Tab::Timer;
    GameMode m_lastMode;
    Accent m_lastAccent;
    QString m_lastLang;
};

// QML's `AppFrame` singleton.
struct FrameForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::FrameModel)
    QML_NAMED_ELEMENT(AppFrame)
    QML_SINGLETON
public:
    static FrameModel* create(QQmlEngine*, QJSEngine* engine);
};

}  // namespace tablemark
