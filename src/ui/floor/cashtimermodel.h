#pragma once

#include <QtQml/qqml.h>
#include <QObject>

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class CashClockController;
class CashStore;
class StringLookup;
class TimeSource;
class TimerStore;
class TournamentStore;

// What the cash timer screen shows: the session clock, the break cycle, the table's blinds,
// minimum buy-in and rake, and the night's players: everyone seated tonight and those seated now.
// While no screen shows it (`active` false) the clock's frames cost it nothing.
class CashTimerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool running READ running NOTIFY viewChanged)
    Q_PROPERTY(QString sessionText READ sessionText NOTIFY viewChanged)
    Q_PROPERTY(bool onBreak READ onBreak NOTIFY viewChanged)
    Q_PROPERTY(bool showNextBreak READ showNextBreak NOTIFY viewChanged)
    Q_PROPERTY(QString breakText READ breakText NOTIFY viewChanged)
    Q_PROPERTY(QString blindsText READ blindsText NOTIFY viewChanged)
    Q_PROPERTY(QString minBuyInText READ minBuyInText NOTIFY viewChanged)
    Q_PROPERTY(int rake READ rake NOTIFY viewChanged)
    Q_PROPERTY(int playersTotal READ playersTotal NOTIFY viewChanged)
    Q_PROPERTY(int playersRemaining READ playersRemaining NOTIFY viewChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY viewChanged)
public:
    CashTimerModel(TimerStore& timer, TournamentStore& tournament, const CashStore& cash,
                   CashClockController& clock, const StringLookup& strings, const TimeSource& time,
                   QObject* parent = nullptr);

    bool active() const { return m_active; }
    void setActive(bool active);
    bool running() const { return m_view.running; }
    QString sessionText() const { return m_view.sessionText; }
    bool onBreak() const { return m_view.onBreak; }
    // The cycle is on, the session has started and no break runs.
    bool showNextBreak() const { return m_view.showNextBreak; }
    // Time to the next break, or during a break the time until it ends.
    QString breakText() const { return m_view.breakText; }
    QString blindsText() const { return m_view.blindsText; }
    QString minBuyInText() const { return m_view.minBuyInText; }
    int rake() const { return m_view.rake; }
    int playersTotal() const { return m_view.playersTotal; }
    int playersRemaining() const { return m_view.playersRemaining; }
    // The start button's action: start, pause or resume.
    QString startText() const { return m_view.startText; }

    Q_INVOKABLE void toggleStart();
    Q_INVOKABLE void reset();
    // Resetting now would lose a session under way: the screen asks first.
    Q_INVOKABLE bool resetNeedsConfirmation() const;

public slots:
    void refresh();

signals:
    void activeChanged();
    void viewChanged();

private:
    struct View {
        bool running = false;
        QString sessionText;
        bool onBreak = false;
        bool showNextBreak = false;
        QString breakText;
        QString blindsText;
        QString minBuyInText;
        int rake = 0;
        int playersTotal = 0;
        int playersRemaining = 0;
        QString startText;
        bool operator==(const View& o) const;
    };

    TimerStore& m_timer;
    TournamentStore& m_tournament;
    const CashStore& m_cash;
    CashClockController& m_clock;
    const StringLookup& m_strings;
    const TimeSource& m_time;
    bool m_active = false;
    View m_view;
};

// QML's `CashClock` singleton.
struct CashTimerForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::CashTimerModel)
    QML_NAMED_ELEMENT(CashClock)
    QML_SINGLETON
public:
    static CashTimerModel* create(QQmlEngine*, QJSEngine* engine);
};

}  // namespace tablemark
