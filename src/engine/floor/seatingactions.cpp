/*
 * Turns the floor's table commands into new seating states. Each check returns a refusal key or
 * nullptr and changes nothing; the matching do function repeats no check and dereferences the
 * seating and the arguments directly, so it must run only after its check has passed. The effects
 * that keep the tables edit a copy of the current seating and write it back whole. Most go through
 * `store`, which replaces the waiting moves with a fresh proposal, while naming a table or
 * confirming one of several moves keeps those already waiting. `syncSeats` then reconciles the
 * result with the list of players.
 */
#include "engine/floor/seatingactions.h"

#include <QSet>
#include <algorithm>

#include "engine/clock/timerstore.h"
#include "engine/players/playersstore.h"
#include "engine/seating/seatrandom.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"

namespace tablemark::seatingactions {

namespace {

// Keeps the order of the players' store, which is the order seats are handed out in `syncSeats`.
std::vector<QString> playersIn(const FloorStores& s) {
    std::vector<QString> ids;
    for (const Player& p : s.players.players()) {
        if (!p.isEliminated) {
            ids.push_back(p.id);
        }
    }
    return ids;
}

// The pointer looks into the tournament's state, so the effects copy the seating before changing
// it. It is nullptr when no tables are set up.
const Seating* seatingOf(const FloorStores& s) {
    const auto& seating = s.tournament.state().seating;
    return seating ? &*seating : nullptr;
}

// Whether every waiting move still finds its player where it starts and its seat free.
bool pendingHolds(const Seating& s) {
    // A move from table 2 seat 5 to table 1 seat 3 fails here once its player has left seat 5 or
    // someone else has taken seat 3.
    for (const SeatMove& m : s.pending.moves) {
        const SeatedPlayer* p = seating::seatOf(s, m.playerId);
        if (!p || p->table != m.fromTable || p->seat != m.fromSeat) {
            return false;
        }
        // Final table moves skip this test: everyone is reseated together, so a target seat may
        // still be occupied by a player who is moving too.
        if (!s.pending.finalTable) {
            const std::vector<int> free = seating::freeSeats(s, m.toTable);
            if (std::find(free.begin(), free.end(), m.toSeat) == free.end()) {
                return false;
            }
        }
    }
    return true;
}

// A cash game keeps its tables as they are: players come and go, nobody is moved for balance.
void store(FloorStores& s, Seating seating) {
    // The proposal is worked out from the seating as already changed, and whatever was pending
    // before is dropped. In a cash game the empty proposal also clears moves left from tournament
    // mode.
    seating.pending = s.settings.state().gameMode == GameMode::Cash
                          ? SeatingProposal{}
                          : seating::propose(seating, s.seatRandom);
    s.tournament.setSeating(std::move(seating));
}

}  // namespace

const SeatMove* pendingMove(const Seating& seating, const QString& playerId) {
    for (const SeatMove& m : seating.pending.moves) {
        if (m.playerId == playerId) {
            return &m;
        }
    }
    return nullptr;
}

// A count of 0 is allowed and means no tables at all, though the seats argument is still read and
// must be in range.
Refusal checkSetTables(const FloorStores&, const ActionArgs& a) {
    if (*a.count < 0 || *a.count > kMostTables) {
        return "refused.tableCount";
    }
    return *a.seats < kFewestSeats || *a.seats > kMostSeats ? "refused.seatCount" : nullptr;
}

void doSetTables(FloorStores& s, const ActionArgs& a) {
    if (*a.count == 0) {
        s.tournament.setSeating(std::nullopt);
        return;
    }
    // The new tables start from scratch; only the tolerance is carried over from the previous
    // setup, and everyone still in is drawn a seat again.
    Seating seating = seating::makeTables(*a.count, *a.seats);
    if (const Seating* before = seatingOf(s)) {
        seating.tolerance = before->tolerance;
    }
    store(s, seating::drawAll(std::move(seating), playersIn(s), s.seatRandom));
}

Refusal checkDrawSeats(const FloorStores& s, const ActionArgs&) {
    if (!seatingOf(s)) {
        return "refused.noTables";
    }
    // A paused clock refuses as well once it has been used, so a full redraw is possible only
    // before play begins.
    const TimerState& clock = s.timer.state();
    return clock.isRunning || clock.hasBeenUsed() ? "refused.drawStarted" : nullptr;
}

void doDrawSeats(FloorStores& s, const ActionArgs&) {
    Seating seating = *seatingOf(s);
    // Broken tables come back into play and the marks of the earlier draw go, so the new draw
    // covers the whole room.
    for (SeatTable& t : seating.tables) {
        t.inPlay = true;
        t.button.reset();
    }
    seating.finalTableDrawn = false;
    seating.news.clear();
    store(s, seating::drawAll(std::move(seating), playersIn(s), s.seatRandom));
}

Refusal checkConfirmMove(const FloorStores& s, const ActionArgs& a) {
    // A final table proposal can be accepted only through `checkConfirmMoves`, all at once.
    const Seating* seating = seatingOf(s);
    // The final table is drawn whole.
    if (!seating || seating->pending.finalTable || !pendingMove(*seating, *a.playerId)) {
        return "refused.noSuchMove";
    }
    return nullptr;
}

void doConfirmMove(FloorStores& s, const ActionArgs& a) {
    Seating seating = *seatingOf(s);
    // Copied, not referenced: the pointer leads into `seating.pending.moves`, and the seating is
    // moved from on the next line and its list trimmed below.
    const SeatMove move = *pendingMove(seating, *a.playerId);
    seating = seating::applyMove(std::move(seating), move);
    seating::addNews(seating, move.playerId, s.time.now());
    auto& moves = seating.pending.moves;
    moves.erase(std::remove_if(moves.begin(), moves.end(),
                               [&](const SeatMove& m) { return m.playerId == move.playerId; }),
                moves.end());
    // While other moves wait they stay exactly as proposed, so the floor can work through one
    // list. Confirming the last one asks for a new proposal.
    if (moves.empty()) {
        store(s, std::move(seating));
    } else {
        s.tournament.setSeating(std::move(seating));
    }
}

Refusal checkConfirmMoves(const FloorStores& s, const ActionArgs&) {
    const Seating* seating = seatingOf(s);
    return !seating || seating->pending.empty() ? "refused.noMoves" : nullptr;
}

void doConfirmMoves(FloorStores& s, const ActionArgs&) {
    Seating seating = *seatingOf(s);
    // The copy outlives the seating passed to `applyProposal` and still lists the moved players
    // for the news below, all stamped with the same time.
    const SeatingProposal pending = seating.pending;
    seating = seating::applyProposal(std::move(seating), pending);
    const qint64 now = s.time.now();
    for (const SeatMove& m : pending.moves) {
        seating::addNews(seating, m.playerId, now);
    }
    store(s, std::move(seating));
}

Refusal checkMovePlayer(const FloorStores& s, const ActionArgs& a) {
    const Seating* seating = seatingOf(s);
    if (!seating) {
        return "refused.noTables";
    }
    if (!seating::seatOf(*seating, *a.playerId)) {
        return "refused.notSeated";
    }
    const SeatTable* table = seating::table(*seating, *a.table);
    // A broken table is refused like one that doesn't exist.
    if (!table || !table->inPlay) {
        return "refused.noSuchTable";
    }
    // Any seat number missing from the free list gets this same refusal, whatever the reason it is
    // missing.
    const std::vector<int> free = seating::freeSeats(*seating, *a.table);
    return std::find(free.begin(), free.end(), *a.seat) == free.end() ? "refused.seatTaken"
                                                                      : nullptr;
}

void doMovePlayer(FloorStores& s, const ActionArgs& a) {
    Seating seating = *seatingOf(s);
    const SeatedPlayer* from = seating::seatOf(seating, *a.playerId);
    // The starting place is read out of `from` before the seating is moved, since that pointer
    // leads into its players. A move by hand carries the Balance reason, and `store` may then
    // propose further moves to even out the tables.
    const SeatMove move{
        *a.playerId, from->table, from->seat, *a.table, *a.seat, SeatMove::Why::Balance, false};
    seating = seating::applyMove(std::move(seating), move);
    seating::addNews(seating, move.playerId, s.time.now());
    store(s, std::move(seating));
}

Refusal checkSetButton(const FloorStores& s, const ActionArgs& a) {
    const Seating* seating = seatingOf(s);
    if (!seating) {
        return "refused.noTables";
    }
    const SeatTable* table = seating::table(*seating, *a.table);
    if (!table || !table->inPlay) {
        return "refused.noSuchTable";
    }
    // Seats count from 1 and 0 stands for no button; the seat need not be occupied.
    return *a.seat < 0 || *a.seat > table->seats ? "refused.noSuchSeat" : nullptr;
}

void doSetButton(FloorStores& s, const ActionArgs& a) {
    Seating seating = *seatingOf(s);
    for (SeatTable& t : seating.tables) {
        if (t.number == *a.table) {
            t.button = *a.seat > 0 ? std::optional(*a.seat) : std::nullopt;
        }
    }
    store(s, std::move(seating));
}

Refusal checkSetBreakOrder(const FloorStores& s, const ActionArgs& a) {
    const Seating* seating = seatingOf(s);
    if (!seating) {
        return "refused.noTables";
    }
    // Sorting both lists compares them as collections: with tables 1, 2 and 3 in play, 3 1 2
    // passes, while 1 2 or 1 1 2 is refused.
    std::vector<int> given = *a.order;
    std::vector<int> inPlay;
    for (const SeatTable& t : seating->tables) {
        if (t.inPlay) {
            inPlay.push_back(t.number);
        }
    }
    std::sort(given.begin(), given.end());
    std::sort(inPlay.begin(), inPlay.end());
    return given == inPlay ? nullptr : "refused.breakOrder";
}

void doSetBreakOrder(FloorStores& s, const ActionArgs& a) {
    Seating seating = *seatingOf(s);
    // With a stored order of 4 2 1 3, table 4 broken and 3 1 2 given, the result is 3 1 2 4.
    std::vector<int> order = *a.order;
    // Tables already broken keep their places at the end.
    for (const int number : seating.breakOrder) {
        if (std::find(order.begin(), order.end(), number) == order.end()) {
            order.push_back(number);
        }
    }
    seating.breakOrder = std::move(order);
    store(s, std::move(seating));
}

Refusal checkSetTolerance(const FloorStores& s, const ActionArgs& a) {
    if (!seatingOf(s)) {
        return "refused.noTables";
    }
    return *a.count < 1 || *a.count > kMostTolerance ? "refused.tolerance" : nullptr;
}

void doSetTolerance(FloorStores& s, const ActionArgs& a) {
    Seating seating = *seatingOf(s);
    // Storing proposes again at once, because a different tolerance can call for moves or make
    // waiting ones needless.
    seating.tolerance = *a.count;
    store(s, std::move(seating));
}

Refusal checkNameTable(const FloorStores& s, const ActionArgs& a) {
    const Seating* seating = seatingOf(s);
    if (!seating) {
        return "refused.noTables";
    }
    // Unlike the button or a move, a name may be given to a broken table too. The length is
    // measured after outer spaces are trimmed and inner runs of whitespace collapsed, the same
    // form that is saved.
    if (!seating::table(*seating, *a.table)) {
        return "refused.noSuchTable";
    }
    return a.text->simplified().size() > kLongestTableName ? "refused.tableName" : nullptr;
}

void doNameTable(FloorStores& s, const ActionArgs& a) {
    Seating seating = *seatingOf(s);
    for (SeatTable& t : seating.tables) {
        if (t.number == *a.table) {
            t.name = a.text->simplified();
        }
    }
    // A name has no bearing on who should move, so the waiting moves are kept.
    s.tournament.setSeating(std::move(seating));
}

void syncSeats(FloorStores& s) {
    const Seating* current = seatingOf(s);
    if (!current) {
        return;
    }
    Seating seating = *current;
    bool changed = false;
    // The list fixes the order of the draw, and the set makes the membership test quick.
    const std::vector<QString> inOrder = playersIn(s);
    const QSet<QString> in(inOrder.begin(), inOrder.end());
    QSet<QString> seated;
    // Leavers go first, so their seats are free for the newcomers drawn below.
    for (auto it = seating.players.begin(); it != seating.players.end();) {
        if (!in.contains(it->playerId)) {
            it = seating.players.erase(it);
            changed = true;
        } else {
            seated.insert(it->playerId);
            ++it;
        }
    }
    // Before the start the room reads the whole list; after it, a newcomer's seat is news.
    const bool started = s.timer.state().isRunning || s.timer.state().hasBeenUsed();
    const qint64 now = s.time.now();
    for (const QString& id : inOrder) {
        if (!seated.contains(id)) {
            // Each drawn seat is added before the next draw, so that draw sees it as taken. When
            // no seat is found the player stays unseated and is tried again on the next call.
            if (auto seat = seating::drawSeat(seating, id, s.seatRandom)) {
                seating.players.push_back(*seat);
                if (started) {
                    seating::addNews(seating, id, now);
                }
                changed = true;
            }
        }
    }
    const bool cashWithMoves =
        s.settings.state().gameMode == GameMode::Cash && !seating.pending.empty();
    // Nothing is written when the room is unchanged and its moves still hold, so actions that
    // don't touch seating leave the proposal alone.
    if (changed || cashWithMoves || !pendingHolds(seating)) {
        store(s, std::move(seating));
    }
}

}  // namespace tablemark::seatingactions
