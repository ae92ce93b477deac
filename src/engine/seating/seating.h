#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/persist/fields.h"

namespace tablemark {

class SeatRandom;

// One table of the room: its number, how many seats it has (numbered from 1), whether it is in
// play, the seat with the dealer button when the floor has marked it, and its name if it has one.
struct SeatTable {
    int number = 0;
    int seats = 9;
    bool inPlay = true;
    std::optional<int> button;
    // The club's name for the table ("VIP"), or "".
    QString name;
};

template <class V>
void fields(V& v, SeatTable& t) {
    v("number", t.number);
    v("seats", t.seats);
    v("inPlay", t.inPlay);
    v("button", t.button, fieldio::OmitWhenEmpty);
    v("name", t.name, fieldio::OmitWhenEmpty);
}

struct SeatedPlayer {
    QString playerId;
    int table = 0;
    int seat = 0;
};

template <class V>
void fields(V& v, SeatedPlayer& p) {
    v("playerId", p.playerId);
    v("table", p.table);
    v("seat", p.seat);
}

struct SeatMove {
    enum class Why { Balance, Break, FinalTable };
    QString playerId;
    int fromTable = 0;
    int fromSeat = 0;
    int toTable = 0;
    int toSeat = 0;
    Why why = Why::Balance;
    // No button was marked at the table losing the player: the program chose who moves.
    bool pickedAtRandom = false;
};

template <class V>
void fields(V& v, SeatMove& m) {
    v("playerId", m.playerId);
    v("fromTable", m.fromTable);
    v("fromSeat", m.fromSeat);
    v("toTable", m.toTable);
    v("toSeat", m.toSeat);
    v("why", m.why);
    v("pickedAtRandom", m.pickedAtRandom);
}

// What the room needs next: nothing, moves to balance, a table to break, or the final table.
struct SeatingProposal {
    std::vector<SeatMove> moves;
    std::optional<int> brokenTable;
    bool finalTable = false;
    bool empty() const { return moves.empty(); }
};

template <class V>
void fields(V& v, SeatingProposal& p) {
    v("moves", p.moves);
    v("brokenTable", p.brokenTable, fieldio::OmitWhenEmpty);
    v("finalTable", p.finalTable);
}

// A seat the room should hear about: a player moved there, or a newcomer seated there after the
// start, and when (wall-clock ms).
struct SeatNews {
    QString playerId;
    int table = 0;
    int seat = 0;
    qint64 at = 0;
};

template <class V>
void fields(V& v, SeatNews& n) {
    v("playerId", n.playerId);
    v("table", n.table);
    v("seat", n.seat);
    v("at", n.at);
}

// The room's tables and who sits where. The break order names the tables in play, the first to
// break first; the tolerance is how many players more the fullest table may have than the
// emptiest.
struct Seating {
    std::vector<SeatTable> tables;
    std::vector<int> breakOrder;
    int tolerance = 1;
    std::vector<SeatedPlayer> players;
    bool finalTableDrawn = false;
    // Who the last balancing move took, so the next one takes someone else when it can.
    QString lastMoved;
    // The moves waiting for the floor to confirm them.
    SeatingProposal pending;
    // The latest seats the room is told about, oldest first (see `addNews`).
    std::vector<SeatNews> news;
};

template <class V>
void fields(V& v, Seating& s) {
    v("tables", s.tables);
    v("breakOrder", s.breakOrder);
    v("tolerance", s.tolerance);
    v("players", s.players);
    v("finalTableDrawn", s.finalTableDrawn);
    v("lastMoved", s.lastMoved, fieldio::OmitWhenEmpty);
    v("pending", s.pending);
    v("news", s.news, fieldio::OmitWhenEmpty);
}

namespace seating {

// Tables numbered 1..count with `seats` each, broken highest number first.
Seating makeTables(int count, int seats);

const SeatTable* table(const Seating& s, int number);
const SeatedPlayer* seatOf(const Seating& s, const QString& playerId);
int playersAt(const Seating& s, int table);
// The free seats of a table, in seat order.
std::vector<int> freeSeats(const Seating& s, int table);
int seatsInPlay(const Seating& s);

// A seat for a new player: a table in play with the fewest players (one of them at random when
// several are equal), a random free seat there; nothing when every seat is taken or the player
// already sits.
std::optional<SeatedPlayer> drawSeat(const Seating& s, const QString& playerId, SeatRandom& random);
// Everyone drawn anew, in random order, as before the start.
Seating drawAll(Seating s, const std::vector<QString>& playerIds, SeatRandom& random);
// The player leaves their seat (out, or removed from the game).
Seating unseat(Seating s, const QString& playerId);

// What the room needs now that players have come or gone: the final table once everyone fits at
// it (drawn once), else the next table in the break order once the rest fit at one table fewer
// within the tolerance, else the fewest moves that bring every table within the tolerance.
SeatingProposal propose(const Seating& s, SeatRandom& random);
// One move confirmed: a balancing or breaking move is confirmed alone; a table broken is out of
// play once its last player has moved.
Seating applyMove(Seating s, const SeatMove& move);
// Every move of a proposal at once (the final table is only confirmed whole).
Seating applyProposal(Seating s, const SeatingProposal& proposal);

// How long the room is shown a seat's news, and how long it is kept.
constexpr qint64 kNewsShownMs = 3 * 60 * 1000;
constexpr std::size_t kMostNews = 40;
// Tells the room where the player sits now; news older than it is shown is dropped, and no more
// than `kMostNews` are kept.
void addNews(Seating& s, const QString& playerId, qint64 now);
// The news still shown at `now`, newest first.
std::vector<SeatNews> newsShown(const Seating& s, qint64 now);

// The fewest moves that bring these table counts within `tolerance` (what balancing must reach).
int fewestMoves(const std::vector<int>& counts, int tolerance);

}  // namespace seating
}  // namespace tablemark

namespace tablemark::fieldio {

template <>
struct EnumText<SeatMove::Why> {
    static const EnumNames<SeatMove::Why>& names() {
        static const EnumNames<SeatMove::Why> n{{SeatMove::Why::Balance, "balance"},
                                                {SeatMove::Why::Break, "break"},
                                                {SeatMove::Why::FinalTable, "finalTable"}};
        return n;
    }
};

}  // namespace tablemark::fieldio
