#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QVariantList>

namespace tablemark {

class Floor;
class PlayersStore;
class StringLookup;
class TournamentStore;
struct Seating;

// The seating tab's backend: the room's tables with who sits where, the moves waiting for the
// floor, the players still to seat, and the floor's actions on them (set the tables, draw, mark
// a button, confirm a move, move a player by hand). Every action goes through the floor, so each
// is journaled and undone like any other.
class SeatingScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends.seatingScreen")
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(int tableCount READ tableCount NOTIFY changed)
    Q_PROPERTY(int seatsPerTable READ seatsPerTable NOTIFY changed)
    Q_PROPERTY(bool canDraw READ canDraw NOTIFY changed)
    Q_PROPERTY(QVariantList tables READ tables NOTIFY changed)
    Q_PROPERTY(QVariantList moves READ moves NOTIFY changed)
    Q_PROPERTY(QVariantList unseated READ unseated NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString proposalNote READ proposalNote NOTIFY changed)
    Q_PROPERTY(bool finalTablePending READ finalTablePending NOTIFY changed)
    // "5 4 3 2 1": the tables in play in the order they break.
    Q_PROPERTY(QString breakOrderText READ breakOrderText NOTIFY changed)
    Q_PROPERTY(int tolerance READ tolerance NOTIFY changed)
public:
    SeatingScreenModel(Floor& floor, const TournamentStore& tournament, const PlayersStore& players,
                       const StringLookup& strings, QObject* parent = nullptr);

    bool enabled() const;
    int tableCount() const;
    int seatsPerTable() const;
    bool canDraw() const;
    // One map per table in number order: number, seats, inPlay, count, button (0 when not
    // marked), breaking, name, title ("Стол 3", "Стол 3 · VIP"), countText ("7/9") and `seatList`,
    // one map per seat: seat, playerId, name, short ("Иван П."), movingOut (a move waits for this
    // player), isButton.
    QVariantList tables() const { return m_tables; }
    // One map per move waiting: playerId, name, fromText, toText, whyText, pickedAtRandom.
    QVariantList moves() const { return m_moves; }
    // The players in the game without a seat (every seat is taken): playerId, name.
    QVariantList unseated() const { return m_unseated; }
    // "40 игроков · 5 столов · 45 мест".
    QString summary() const { return m_summary; }
    // What the moves waiting are for: a table breaking, the final table, or "" for balancing.
    QString proposalNote() const { return m_proposalNote; }
    bool finalTablePending() const;
    QString breakOrderText() const;
    int tolerance() const;

    // The free seats of the tables in play a player may be moved to: table, seat, text.
    Q_INVOKABLE QVariantList freeSeats() const;
    // The seated players, by name, who could be moved to a free seat: playerId, text.
    Q_INVOKABLE QVariantList seatedPlayers() const;

    Q_INVOKABLE bool setTables(int count, int seats);
    Q_INVOKABLE bool drawSeats();
    Q_INVOKABLE bool confirmMove(const QString& playerId);
    Q_INVOKABLE bool confirmMoves();
    Q_INVOKABLE bool movePlayer(const QString& playerId, int table, int seat);
    // Marks the dealer button at `seat` (0 takes the mark away).
    Q_INVOKABLE bool setButton(int table, int seat);
    // The break order as typed: table numbers apart by spaces or commas.
    Q_INVOKABLE bool setBreakOrder(const QString& text);
    Q_INVOKABLE bool setTolerance(int tolerance);
    // Names the table ("" takes its name away).
    Q_INVOKABLE bool nameTable(int table, const QString& name);

signals:
    void changed();

private:
    void rebuild();
    const Seating* seating() const;
    QString nameOf(const QString& playerId) const;
    QString placeText(int table, int seat) const;

    Floor& m_floor;
    const TournamentStore& m_tournament;
    const PlayersStore& m_players;
    const StringLookup& m_strings;
    QVariantList m_tables;
    QVariantList m_moves;
    QVariantList m_unseated;
    QString m_summary;
    QString m_proposalNote;
};

}  // namespace tablemark
