#pragma once

#include <QtQml/qqml.h>
#include <QObject>

#include "engine/kinds.h"

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class Floor;
class PlayersStore;
class StringLookup;
class TimeSource;
class TimerStore;
class TournamentStore;

// What the tournament timer screen shows and the actions behind its controls. Every text is
// computed here; each property notifies only when its value changes, so the countdown repaints
// once a second. While no screen shows it (`active` false) the clock's frames cost it nothing.
class TimerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool running READ running NOTIFY viewChanged)
    Q_PROPERTY(bool hasLevel READ hasLevel NOTIFY viewChanged)
    Q_PROPERTY(tablemark::Kinds::LevelType levelType READ levelType NOTIFY viewChanged)
    Q_PROPERTY(QString levelTitle READ levelTitle NOTIFY viewChanged)
    Q_PROPERTY(QString blindsText READ blindsText NOTIFY viewChanged)
    Q_PROPERTY(QString anteText READ anteText NOTIFY viewChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY countdownChanged)
    Q_PROPERTY(
        tablemark::Kinds::CountdownTone countdownTone READ countdownTone NOTIFY countdownChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY viewChanged)
    Q_PROPERTY(tablemark::Kinds::LevelType nextType READ nextType NOTIFY viewChanged)
    Q_PROPERTY(QString nextText READ nextText NOTIFY viewChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
    Q_PROPERTY(bool canPrev READ canPrev NOTIFY viewChanged)
    Q_PROPERTY(bool canNext READ canNext NOTIFY viewChanged)
    Q_PROPERTY(bool showGameActions READ showGameActions NOTIFY viewChanged)
    Q_PROPERTY(bool showIcm READ showIcm NOTIFY viewChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY viewChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY viewChanged)
    Q_PROPERTY(QString playersText READ playersText NOTIFY viewChanged)
    Q_PROPERTY(QString averageStackText READ averageStackText NOTIFY viewChanged)
    Q_PROPERTY(QString prizePoolText READ prizePoolText NOTIFY viewChanged)
    Q_PROPERTY(QString nextBreakText READ nextBreakText NOTIFY countdownChanged)
public:
    TimerModel(TimerStore& timer, TournamentStore& tournament, PlayersStore& players,
               Floor& floor, const StringLookup& strings, const TimeSource& time,
               QObject* parent = nullptr);

    bool running() const { return m_view.running; }
    bool hasLevel() const { return m_view.hasLevel; }
    bool active() const { return m_active; }
    void setActive(bool active);
    LevelType levelType() const { return m_view.levelType; }
    QString levelTitle() const { return m_view.levelTitle; }
    QString blindsText() const { return m_view.blindsText; }
    QString anteText() const { return m_view.anteText; }
    QString countdownText() const { return m_countdownText; }
    CountdownTone countdownTone() const { return m_countdownTone; }
    bool hasNext() const { return m_view.hasNext; }
    LevelType nextType() const { return m_view.nextType; }
    QString nextText() const { return m_view.nextText; }
    QString elapsedText() const { return m_elapsedText; }
    bool canPrev() const { return m_view.canPrev; }
    bool canNext() const { return m_view.canNext; }
    // The finish area: players registered and a clock that has been used since its reset.
    bool showGameActions() const { return m_view.showGameActions; }
    // ICM needs at least two players still in.
    bool showIcm() const { return m_view.showIcm; }
    // Stopped part-way: the clock has run since its reset and is not running now.
    bool paused() const { return m_view.paused; }
    // The start button's action: start, pause or resume.
    QString startText() const { return m_view.startText; }
    // The figures under the clock: players still in / entries, average stack, prize pool, and
    // the playing time to the next break ("--" when none follows).
    QString playersText() const { return m_view.playersText; }
    QString averageStackText() const { return m_view.averageStackText; }
    QString prizePoolText() const { return m_view.prizePoolText; }
    QString nextBreakText() const { return m_nextBreakText; }

    // Resetting now would lose a game under way: the screen asks first.
    Q_INVOKABLE bool resetNeedsConfirmation() const;

    // The clock's actions; the journal notes those that came from the keyboard's shortcuts.
    Q_INVOKABLE void toggleStart(bool fromKeyboard = false);
    Q_INVOKABLE void next(bool fromKeyboard = false);
    Q_INVOKABLE void previous(bool fromKeyboard = false);
    Q_INVOKABLE void reset();
    // Adds a player by the typed name, or "Игрок N" (the next number) when it is blank.
    Q_INVOKABLE void quickAdd(const QString& name);

public slots:
    void refresh();

signals:
    void activeChanged();
    void viewChanged();
    void countdownChanged();
    void elapsedChanged();

private:
    struct View {
        bool running = false;
        bool hasLevel = false;
        LevelType levelType = LevelType::Blind;
        QString levelTitle;
        QString blindsText;
        QString anteText;
        bool hasNext = false;
        LevelType nextType = LevelType::Blind;
        QString nextText;
        bool canPrev = false;
        bool canNext = false;
        bool showGameActions = false;
        bool showIcm = false;
        bool paused = false;
        QString startText;
        QString playersText;
        QString averageStackText;
        QString prizePoolText;
        bool operator==(const View& o) const;
    };

    TimerStore& m_timer;
    TournamentStore& m_tournament;
    PlayersStore& m_players;
    Floor& m_floor;
    const StringLookup& m_strings;
    const TimeSource& m_time;
    void refreshClockTexts();

    bool m_active = false;
    View m_view;
    QString m_countdownText;
    CountdownTone m_countdownTone = CountdownTone::Normal;
    QString m_elapsedText;
    QString m_nextBreakText;
};

// QML's `Clock` singleton.
struct TimerForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::TimerModel)
    QML_NAMED_ELEMENT(Clock)
    QML_SINGLETON
public:
    static TimerModel* create(QQmlEngine*, QJSEngine* engine);
};

}  // namespace tablemark
