#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QTimer>
#include <QVariantList>

namespace tablemark {

class CashNightEnder;
class CashStore;
class Floor;
class PlayerDatabaseStore;
class StringLookup;
class TimeSource;
class TournamentStore;

// The cash floor tab's backend: the night's open tables with who sits where and what each has
// brought, the waiting lists by game, the drawer, and the floor's actions on them. Every action
// goes through the floor, so each is journaled and undone like any other. Times seated and
// waited are counted again each minute.
class CashFloorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends.cashFloor")
    Q_PROPERTY(QVariantList tables READ tables NOTIFY changed)
    Q_PROPERTY(QVariantList waitingLists READ waitingLists NOTIFY changed)
    Q_PROPERTY(QStringList games READ games NOTIFY changed)
    Q_PROPERTY(QVariantList drawerLines READ drawerLines NOTIFY drawerChanged)
    // Counts the minutes the screen has been shown: times seated and waited are read again with
    // it, so the lists themselves (and the keyboard in them) stay as they are.
    Q_PROPERTY(int minute READ minute NOTIFY minuteChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(int nextTableNumber READ nextTableNumber NOTIFY changed)
    Q_PROPERTY(QVariantList openTableNumbers READ openTableNumbers NOTIFY changed)
    Q_PROPERTY(bool nightStarted READ nightStarted NOTIFY changed)
    Q_PROPERTY(bool ending READ ending NOTIFY endingChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY changed)
    Q_PROPERTY(QString timeChargeText READ timeChargeText NOTIFY changed)
public:
    struct Stores {
        Floor& floor;
        const CashStore& cash;
        const TournamentStore& tournament;
        const PlayerDatabaseStore& database;
        CashNightEnder& ender;
    };
    CashFloorModel(Stores stores, const StringLookup& strings, const TimeSource& time,
                   QObject* parent = nullptr);

    // One map per open table, by number: number, title ("Стол 2 · NLH 1/2"), countText ("5/9"),
    // full, waiting (how many wait for its game, not yet called), rakeText, and `players`, one map
    // per seated player by seat: id, name, seat, inText, buyIns.
    QVariantList tables() const { return m_tables; }
    // One map per game with people waiting: game, count, `people`, one map each in order:
    // id, name, place, called, calledTable.
    QVariantList waitingLists() const { return m_waiting; }
    // "NLH 1/2" for each game of the night, for the waiting list's choice.
    QStringList games() const { return m_games; }
    // The drawer as money lines (label, value, tone, indent, bold).
    QVariantList drawerLines() const { return m_drawer; }
    // "2 стола · 11 игроков · 4 ждут".
    QString summary() const { return m_summary; }
    int nextTableNumber() const { return m_nextTable; }
    QVariantList openTableNumbers() const { return m_openNumbers; }
    int minute() const { return m_minuteCount; }
    bool nightStarted() const;
    bool ending() const;
    QString currency() const;
    // "30 ₴ в час" or "" when there is no time charge.
    QString timeChargeText() const;

    // "1:25 · 250$ · 12$": how long the player has sat, what they brought and their time charge.
    Q_INVOKABLE QString sittingText(const QString& playerId) const;
    // "ждёт 12 мин" or "вызван за стол 2 · 3 мин".
    Q_INVOKABLE QString waitingText(const QString& waitId) const;

    // Each returns whether the floor did it; a refusal is told to the operator.
    Q_INVOKABLE bool openTable(int number, const QString& game, const QString& stakes, int seats);
    Q_INVOKABLE bool closeTable(int number);
    // `game` as "NLH 1/2"; `dbPlayerId` links a regular ("" for none).
    Q_INVOKABLE bool addWaiting(const QString& name, const QString& game,
                                const QString& dbPlayerId);
    Q_INVOKABLE bool removeWaiting(const QString& waitId);
    Q_INVOKABLE bool callNext(int table);
    Q_INVOKABLE bool noShow(const QString& waitId);
    // Seats the called person at the table they were called to, or a newcomer (`waitId` "") at
    // `table`; `amount` as typed ("" for no buy-in yet), `byCard` for the method.
    Q_INVOKABLE bool seat(const QString& waitId, const QString& name, int table,
                          const QString& amount, bool byCard);
    Q_INVOKABLE bool buyIn(const QString& playerId, const QString& amount, bool byCard);
    Q_INVOKABLE bool cashOut(const QString& playerId, const QString& amount);
    Q_INVOKABLE bool move(const QString& playerId, int table);
    Q_INVOKABLE bool setRake(int table, const QString& amount);
    // The rake entered for the table so far, as typed digits ("" for none).
    Q_INVOKABLE QString rakeOf(int table) const;
    // Ends the night: its record goes to the history.
    Q_INVOKABLE bool endNight();
    // Regulars whose name or nickname has the text (at most five): id, name.
    Q_INVOKABLE QVariantList regulars(const QString& text) const;

signals:
    void changed();
    void drawerChanged();
    void minuteChanged();
    void endingChanged();

private:
    void refresh();
    void refreshDrawer();
    QString money(qint64 amount) const;
    std::optional<double> typedMoney(const QString& text) const;

    Stores m_stores;
    const StringLookup& m_strings;
    const TimeSource& m_time;
    QTimer m_minute;
    QVariantList m_tables;
    QVariantList m_waiting;
    QStringList m_games;
    QVariantList m_drawer;
    QVariantList m_openNumbers;
    QString m_summary;
    int m_nextTable = 1;
    int m_minuteCount = 0;
};

}  // namespace tablemark
