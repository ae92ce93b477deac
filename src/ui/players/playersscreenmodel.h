#pragma once

#include <QtQml/qqml.h>
#include <QAbstractItemModel>
#include <QObject>
#include <QVariantList>

#include "engine/kinds.h"

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class Floor;
class Notices;
class PlayerDirectory;
class PlayersListModel;
class PlayersStore;
class RosterModel;
class StringLookup;
class TimerStore;
class TournamentStore;

// The players screen's backend: the roster, its counters, whether registration is closed, what
// can be bought, and the screen's actions, which it reads from the fields (numbers typed as
// text) and hands to the floor's action table. Removing one entry can be undone from the notice
// that follows while it is the last action.
class PlayersScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* roster READ roster CONSTANT)
    Q_PROPERTY(int total READ total NOTIFY countsChanged)
    Q_PROPERTY(int remaining READ remaining NOTIFY countsChanged)
    Q_PROPERTY(int eliminatedCount READ eliminatedCount NOTIFY countsChanged)
    Q_PROPERTY(bool registrationClosed READ registrationClosed NOTIFY purchasesChanged)
    Q_PROPERTY(bool bountyEnabled READ bountyEnabled NOTIFY purchasesChanged)
    Q_PROPERTY(bool hasPurchaseTypes READ hasPurchaseTypes NOTIFY purchasesChanged)
    Q_PROPERTY(QVariantList purchaseTypes READ purchaseTypes NOTIFY purchasesChanged)
    Q_PROPERTY(bool purchaseMenuEnabled READ purchaseMenuEnabled NOTIFY purchasesChanged)
    // The tournament's currency sign, as money is written on this screen.
    Q_PROPERTY(QString currency READ currency NOTIFY purchasesChanged)
    // With seating: the tables to narrow the list to ({value, text}, 0 for all of them), the one
    // chosen, and whether the players still in are listed by table and seat.
    Q_PROPERTY(bool seatingOn READ seatingOn NOTIFY seatingChanged)
    Q_PROPERTY(QVariantList tableChoices READ tableChoices NOTIFY seatingChanged)
    Q_PROPERTY(int tableFilter READ tableFilter WRITE setTableFilter NOTIFY seatingChanged)
    Q_PROPERTY(bool sortByTable READ sortByTable WRITE setSortByTable NOTIFY seatingChanged)
public:
    PlayersScreenModel(PlayersStore& players, PlayersListModel& list, TournamentStore& tournament,
                       TimerStore& timer, Floor& floor, PlayerDirectory& directory,
                       Notices& notices, const StringLookup& strings, QObject* parent = nullptr);
    ~PlayersScreenModel() override;

    QAbstractItemModel* roster() const;
    int total() const;
    int remaining() const;
    int eliminatedCount() const { return total() - remaining(); }
    bool registrationClosed() const;
    bool bountyEnabled() const;
    bool hasPurchaseTypes() const;
    // The rebuy and add-on types in their order: {key, name, isAddon, priceText, enabled} each;
    // rebuy types are not enabled once registration is closed.
    QVariantList purchaseTypes() const;
    // The menu opens unless registration is closed and only rebuy types exist.
    bool purchaseMenuEnabled() const;
    bool seatingOn() const;
    QVariantList tableChoices() const;
    int tableFilter() const;
    void setTableFilter(int table);
    bool sortByTable() const;
    void setSortByTable(bool byTable);

    // The database players matching the trimmed text, without those already registered:
    // {id, name, nickname, initial} each.
    Q_INVOKABLE QVariantList suggestions(const QString& text) const;

    Q_INVOKABLE void addPlayer(const QString& name);
    Q_INVOKABLE void addFromDatabase(const QString& name, const QString& dbPlayerId);
    Q_INVOKABLE void quickAdd();
    // How many players the bulk dialog adds for the text typed: what is not a number, or below
    // 1, adds one; above 100, a hundred.
    Q_INVOKABLE int bulkCountFor(const QString& text) const;
    // Adds `count` players (1…100) named by number after the entries so far.
    Q_INVOKABLE void bulkAdd(int count);
    Q_INVOKABLE void clearAll();
    // Removes the entry at once; the notice that follows offers to undo it.
    Q_INVOKABLE void removePlayer(const QString& playerId);

    Q_INVOKABLE void pay(const QString& playerId, const QString& method);
    Q_INVOKABLE void rebuy(const QString& playerId);
    Q_INVOKABLE void addon(const QString& playerId);
    // Buys the type with `key` ("rebuy_<id>" or "addon_<id>") at its current price and chips.
    Q_INVOKABLE void buy(const QString& playerId, const QString& key);
    Q_INVOKABLE void bounty(const QString& playerId);
    // Corrects a player's knockouts to the whole number typed (0 up to the entries of the game:
    // nobody knocks out more entries than there were); returns whether it was taken.
    Q_INVOKABLE bool setBountyWins(const QString& playerId, const QString& text);
    // The whole number typed, or 0 when it is not a number.
    Q_INVOKABLE void setBonus(const QString& playerId, const QString& text);
    // Adds a side sale when the amount typed is a number above 0; returns whether it did.
    Q_INVOKABLE bool addExtra(const QString& playerId, tablemark::Kinds::SideSaleCategory category,
                              const QString& text);
    Q_INVOKABLE void setComment(const QString& playerId, const QString& comment);
    // Renames the entry; "" when done, else why not, in words for beside the field.
    Q_INVOKABLE QString rename(const QString& playerId, const QString& name);
    // Puts a player registered by a typed name into the club's database (the regular of that
    // very name when there is exactly one), so the game goes on their card.
    Q_INVOKABLE void addToDatabase(const QString& playerId);
    // The roster's first row whose name holds `text` (any case), or -1.
    Q_INVOKABLE int findRow(const QString& text) const;
    Q_INVOKABLE void eliminate(const QString& playerId);
    Q_INVOKABLE void restore(const QString& playerId);

    // Money in the tournament's currency, and chips with digit grouping.
    QString currency() const;
    Q_INVOKABLE QString money(double amount) const;
    Q_INVOKABLE QString chips(double amount) const;

signals:
    void seatingChanged();
    void countsChanged();
    void purchasesChanged();

private:
    PlayersStore& m_players;
    PlayersListModel& m_list;
    TournamentStore& m_tournament;
    TimerStore& m_timer;
    Floor& m_floor;
    PlayerDirectory& m_directory;
    Notices& m_notices;
    const StringLookup& m_strings;
    RosterModel* m_roster;
    // Whether the screen was last told that registration is closed.
    bool m_registrationShownClosed = false;
};

// QML's `PlayersScreen` singleton.
struct PlayersScreenForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::PlayersScreenModel)
    QML_NAMED_ELEMENT(PlayersScreen)
    QML_SINGLETON
public:
    static PlayersScreenModel* create(QQmlEngine*, QJSEngine* engine);
};

}  // namespace tablemark
