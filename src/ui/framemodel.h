#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tablemark {

class LanguageStore;
class SettingsStore;
class TimerStore;

// The main window's frame: the active tab, the tabs on offer in the current game mode, the mode
// switch, the accent colour and the language the whole view is built in.
class FrameModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the frame belongs to the application")
    Q_PROPERTY(QString activeTab READ activeTab WRITE setActiveTab NOTIFY activeTabChanged)
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY gameModeChanged)
    Q_PROPERTY(QString gameMode READ gameMode NOTIFY gameModeChanged)
    Q_PROPERTY(bool cashMode READ cashMode NOTIFY gameModeChanged)
    Q_PROPERTY(QString accent READ accent NOTIFY accentChanged)
    Q_PROPERTY(QString lang READ lang NOTIFY langChanged)
public:
    FrameModel(SettingsStore& settings, TimerStore& timer, LanguageStore& language,
               QObject* parent = nullptr);

    // Every tab in sidebar order; the last two of the tournament-only ones leave in cash mode.
    static const QStringList& allTabs();

    QString activeTab() const { return m_activeTab; }
    void setActiveTab(const QString& tab);
    QStringList tabs() const;
    QString gameMode() const;
    bool cashMode() const;
    QString accent() const;
    QString lang() const;

    // Switches between "tournament" and "cash": the clock starts afresh, and a tab that the new
    // mode does not offer gives way to the timer.
    Q_INVOKABLE void setGameMode(const QString& mode);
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
    LanguageStore& m_language;
    QString m_activeTab = QStringLiteral("timer");
    QString m_lastMode;
    QString m_lastAccent;
    QString m_lastLang;
};

}  // namespace tablemark
