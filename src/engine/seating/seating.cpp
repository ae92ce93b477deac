/*
 * Seats players at tables and works out who has to move as the field shrinks. A proposal is
 * computed from a Seating without changing the caller's copy: propose picks a final table draw,
 * the breaking of a table or balancing moves, and applyProposal later carries them out. The
 * proposals for breaking and balancing play their own moves on a working copy, so each move sees
 * the seats taken by the earlier ones. Seats and tables are numbered from 1, and 0 means none.
 * Chance comes from the SeatRandom passed in.
 */
#include "engine/seating/seating.h"

#include <algorithm>
#include <limits>

#include "engine/seating/seatrandom.h"

namespace tablemark::seating {

namespace {

std::vector<int> tablesInPlay(const Seating& s) {
    std::vector<int> numbers;
    for (const SeatTable& t : s.tables) {
        if (t.inPlay) {
            numbers.push_back(t.number);
        }
    }
    return numbers;
}

// The table in play that breaks next, or 0.
int nextToBreak(const Seating& s) {
    for (int number : s.breakOrder) {
        const SeatTable* t = table(s, number);
        if (t && t->inPlay) {
            return number;
        }
    }
    return 0;
}

// The table in play that breaks last: the final table.
int finalTable(const Seating& s) {
    for (auto it = s.breakOrder.rbegin(); it != s.breakOrder.rend(); ++it) {
        const SeatTable* t = table(s, *it);
        if (t && t->inPlay) {
            return *it;
        }
    }
    // Used when the break order names no table that is still in play.
    const std::vector<int> inPlay = tablesInPlay(s);
    return inPlay.empty() ? 0 : inPlay.front();
}

// One of the tables among `candidates` with the fewest (or most) players, a random one of those
// that tie; 0 when there is none.
int pickByCount(const Seating& s, const std::vector<int>& candidates, bool fewest,
                SeatRandom& random) {
    std::vector<int> best;
    // The starting value loses to any real count, so the first candidate is always taken. With
    // counts 7, 6, 6 and fewest set, the list ends up holding the two tables of 6 and one of them
    // is drawn.
    int bestCount = fewest ? std::numeric_limits<int>::max() : -1;
    for (int number : candidates) {
        const int count = playersAt(s, number);
        if ((fewest && count < bestCount) || (!fewest && count > bestCount)) {
            bestCount = count;
            best.assign(1, number);
        } else if (count == bestCount) {
            best.push_back(number);
        }
    }
    return best.empty()
               ? 0
               : best[static_cast<std::size_t>(random.below(static_cast<int>(best.size())))];
}

// The tables in play with a free seat.
std::vector<int> withRoom(const Seating& s, const std::vector<int>& among) {
    std::vector<int> out;
    for (int number : among) {
        const SeatTable* t = table(s, number);
        // A table with fewer players than seats has at least one free seat, as a player fills one
        // at most. Callers rely on this when they index freeSeats of a table chosen from this list
        // without checking that it is empty.
        if (t && playersAt(s, number) < t->seats) {
            out.push_back(number);
        }
    }
    return out;
}

// The occupied seats of a table in order round the table from the seat after `from`.
std::vector<int> occupiedAfter(const Seating& s, const SeatTable& t, int from) {
    // Slot 0 stays unused so that seat numbers index directly.
    std::vector<bool> taken(static_cast<std::size_t>(t.seats) + 1, false);
    for (const SeatedPlayer& p : s.players) {
        if (p.table == t.number && p.seat >= 1 && p.seat <= t.seats) {
            taken[static_cast<std::size_t>(p.seat)] = true;
        }
    }
    std::vector<int> out;
    for (int step = 1; step <= t.seats; ++step) {
        // Shifts to counting from zero for the wrap and back again. At a table of 9 with `from` at
        // 8, the steps visit 9, 1, 2 and so on, and come to seat 8 itself last.
        const int seat = (from - 1 + step) % t.seats + 1;
        if (taken[static_cast<std::size_t>(seat)]) {
            out.push_back(seat);
        }
    }
    return out;
}

const SeatedPlayer* playerIn(const Seating& s, int table, int seat) {
    for (const SeatedPlayer& p : s.players) {
        if (p.table == table && p.seat == seat) {
            return &p;
        }
    }
    return nullptr;
}

// Who leaves the table `from` to balance: the player who is big blind next when the button is
// marked there, else one at random, not the one the last move took while another could go.
const SeatedPlayer* mover(const Seating& s, int from, SeatRandom& random, bool& pickedAtRandom) {
    const SeatTable* t = table(s, from);
    if (t && t->button) {
        // The list starts with the seat after the button, so entries 0, 1 and 2 are the small
        // blind, the big blind and the next big blind. With the button on 3 and seats 3, 5 and 7
        // occupied, the order is 5, 7, 3 and seat 3 moves. With fewer than three players the
        // choice is left to chance.
        const std::vector<int> order = occupiedAfter(s, *t, *t->button);
        // Small blind, big blind, and then the seat that posts the big blind next hand.
        if (order.size() >= 3) {
            pickedAtRandom = false;
            return playerIn(s, from, order[2]);
        }
    }
    std::vector<const SeatedPlayer*> candidates;
    for (const SeatedPlayer& p : s.players) {
        if (p.table == from && p.playerId != s.lastMoved) {
            candidates.push_back(&p);
        }
    }
    // The player moved last is the only one here, so the exclusion is dropped.
    if (candidates.empty()) {
        for (const SeatedPlayer& p : s.players) {
            if (p.table == from) {
                candidates.push_back(&p);
            }
        }
    }
    pickedAtRandom = true;
    return candidates.empty() ? nullptr
                              : candidates[static_cast<std::size_t>(
                                    random.below(static_cast<int>(candidates.size())))];
}

// Where a moved player sits at table `to`: the free seat that posts the big blind soonest when
// the button is marked there (never between the button and the big blind), else a random one.
int arrivalSeat(const Seating& s, int to, SeatRandom& random) {
    const std::vector<int> free = freeSeats(s, to);
    if (free.empty()) {
        return 0;
    }
    const SeatTable* t = table(s, to);
    if (t && t->button) {
        // With the button on 2 and seats 2, 3, 5 and 8 occupied, the order is 3, 5, 8, 2 and the
        // big blind sits on 5. The search then starts at seat 6, which is free and is taken.
        const std::vector<int> order = occupiedAfter(s, *t, *t->button);
        if (order.size() >= 2) {
            const int bigBlind = order[1];
            // From the seat after the big blind round to the button.
            for (int step = 1; step < t->seats; ++step) {
                const int seat = (bigBlind - 1 + step) % t->seats + 1;
                if (seat == *t->button) {
                    break;
                }
                if (std::find(free.begin(), free.end(), seat) != free.end()) {
                    return seat;
                }
            }
        }
    }
    return free[static_cast<std::size_t>(random.below(static_cast<int>(free.size())))];
}

// The writable counterpart of the public seatOf, picked when the Seating is not const. The pointer
// goes into s.players and is valid only until that vector changes or the Seating is replaced.
SeatedPlayer* seatOf(Seating& s, const QString& playerId) {
    for (SeatedPlayer& p : s.players) {
        if (p.playerId == playerId) {
            return &p;
        }
    }
    return nullptr;
}

// Redraws every player, including those already at the final table. The caller must have checked
// that the table exists and has a seat for each player, since seats[i] is read without a bounds
// check.
SeatingProposal finalTableProposal(const Seating& s, int final, SeatRandom& random) {
    SeatingProposal proposal;
    proposal.finalTable = true;
    const SeatTable* t = table(s, final);
    std::vector<int> seats;
    for (int seat = 1; seat <= t->seats; ++seat) {
        seats.push_back(seat);
    }
    // A random seat each: the first players.size() seats of a shuffled list.
    for (std::size_t i = seats.size(); i > 1; --i) {
        std::swap(seats[i - 1], seats[static_cast<std::size_t>(random.below(static_cast<int>(i)))]);
    }
    for (std::size_t i = 0; i < s.players.size(); ++i) {
        const SeatedPlayer& p = s.players[i];
        proposal.moves.push_back(
            {p.playerId, p.table, p.seat, final, seats[i], SeatMove::Why::FinalTable, false});
    }
    return proposal;
}

// Empties one table, sending each player to the table with the fewest players at that moment. The
// caller makes sure that the other tables in play can hold everybody; without that the list of
// free seats could be empty when it is indexed.
SeatingProposal breakProposal(Seating s, int broken, SeatRandom& random) {
    SeatingProposal proposal;
    proposal.brokenTable = broken;
    std::vector<int> others = tablesInPlay(s);
    others.erase(std::remove(others.begin(), others.end(), broken), others.end());
    // Copies and not pointers, because s is replaced after each move.
    std::vector<SeatedPlayer> leaving;
    for (const SeatedPlayer& p : s.players) {
        if (p.table == broken) {
            leaving.push_back(p);
        }
    }
    // The leaving players go in random order, since the order decides who gets the pick of the
    // emptiest tables.
    for (std::size_t i = leaving.size(); i > 1; --i) {
        std::swap(leaving[i - 1],
                  leaving[static_cast<std::size_t>(random.below(static_cast<int>(i)))]);
    }
    for (const SeatedPlayer& p : leaving) {
        const int to = pickByCount(s, withRoom(s, others), true, random);
        const std::vector<int> free = freeSeats(s, to);
        const int seat =
            free[static_cast<std::size_t>(random.below(static_cast<int>(free.size())))];
        const SeatMove move{p.playerId, p.table, p.seat, to, seat, SeatMove::Why::Break, false};
        proposal.moves.push_back(move);
        // Seats the player in the working copy, so that the next one gets neither the same seat
        // nor a stale count.
        s = applyMove(std::move(s), move);
    }
    return proposal;
}

// Moves one player at a time from the fullest table to the emptiest with room until they differ by
// no more than the tolerance. Counts of 9, 7 and 6 with a tolerance of 1 need a single move,
// giving 8, 7 and 7. A tolerance below 1 is raised to it, because 8 and 7 would otherwise swap a
// player back and forth. The number of rounds is capped as well, so the loop always ends.
SeatingProposal balanceProposal(Seating s, SeatRandom& random) {
    SeatingProposal proposal;
    const std::vector<int> inPlay = tablesInPlay(s);
    // A spread of one is as even as whole players can be.
    const int tolerance = std::max(1, s.tolerance);
    for (std::size_t round = 0; round <= s.players.size(); ++round) {
        const int from = pickByCount(s, inPlay, false, random);
        const int to = pickByCount(s, withRoom(s, inPlay), true, random);
        if (from == 0 || to == 0 || playersAt(s, from) - playersAt(s, to) <= tolerance) {
            break;
        }
        bool pickedAtRandom = true;
        const SeatedPlayer* who = mover(s, from, random, pickedAtRandom);
        if (!who) {
            break;
        }
        // The move copies what it needs from `who`, which points into s.players and must not be
        // used once s is replaced below.
        const SeatMove move{
            who->playerId,          from,          who->seat, to, arrivalSeat(s, to, random),
            SeatMove::Why::Balance, pickedAtRandom};
        proposal.moves.push_back(move);
        // Besides the seat this records the player as last moved, so a random pick in the next
        // round prefers somebody else.
        s = applyMove(std::move(s), move);
    }
    return proposal;
}

}  // namespace

Seating makeTables(int count, int seats) {
    Seating s;
    for (int n = 1; n <= count; ++n) {
        s.tables.push_back({n, seats, true, std::nullopt});
        // Inserting at the front puts the highest number first: three tables break in the order 3,
        // 2, 1, and table 1 is left as the final table.
        s.breakOrder.insert(s.breakOrder.begin(), n);
    }
    return s;
}

// Gives nullptr for an unknown number. The pointer refers to the Seating passed in and must not
// outlive it or a change to its tables.
const SeatTable* table(const Seating& s, int number) {
    for (const SeatTable& t : s.tables) {
        if (t.number == number) {
            return &t;
        }
    }
    return nullptr;
}

const SeatedPlayer* seatOf(const Seating& s, const QString& playerId) {
    for (const SeatedPlayer& p : s.players) {
        if (p.playerId == playerId) {
            return &p;
        }
    }
    return nullptr;
}

int playersAt(const Seating& s, int table) {
    return static_cast<int>(std::count_if(s.players.begin(), s.players.end(),
                                          [&](const SeatedPlayer& p) { return p.table == table; }));
}

std::vector<int> freeSeats(const Seating& s, int number) {
    const SeatTable* t = table(s, number);
    if (!t) {
        // An unknown table looks the same as a full one: no free seats.
        return {};
    }
    std::vector<bool> taken(static_cast<std::size_t>(t->seats) + 1, false);
    for (const SeatedPlayer& p : s.players) {
        if (p.table == number && p.seat >= 1 && p.seat <= t->seats) {
            taken[static_cast<std::size_t>(p.seat)] = true;
        }
    }
    std::vector<int> free;
    for (int seat = 1; seat <= t->seats; ++seat) {
        if (!taken[static_cast<std::size_t>(seat)]) {
            free.push_back(seat);
        }
    }
    return free;
}

int seatsInPlay(const Seating& s) {
    int seats = 0;
    for (const SeatTable& t : s.tables) {
        seats += t.inPlay ? t.seats : 0;
    }
    return seats;
}

// Only picks a seat; the Seating is const, so the caller has to add the result to the players.
// Gives nothing for a player who already has a seat or when the tables in play are full.
std::optional<SeatedPlayer> drawSeat(const Seating& s, const QString& playerId,
                                     SeatRandom& random) {
    if (seatOf(s, playerId)) {
        return std::nullopt;
    }
    const int to = pickByCount(s, withRoom(s, tablesInPlay(s)), true, random);
    if (to == 0) {
        return std::nullopt;
    }
    const std::vector<int> free = freeSeats(s, to);
    return SeatedPlayer{
        playerId, to, free[static_cast<std::size_t>(random.below(static_cast<int>(free.size())))]};
}

// Seats everybody afresh, dropping earlier seats and the memory of the last move. Dealing each
// player to one of the emptiest tables keeps equal tables within one of each other: 20 players at
// three tables of 9 end as 7, 7 and 6.
Seating drawAll(Seating s, const std::vector<QString>& playerIds, SeatRandom& random) {
    s.players.clear();
    s.lastMoved.clear();
    std::vector<QString> order = playerIds;
    // Shuffled first so that, when there are more players than seats, chance decides who is left
    // out.
    for (std::size_t i = order.size(); i > 1; --i) {
        std::swap(order[i - 1], order[static_cast<std::size_t>(random.below(static_cast<int>(i)))]);
    }
    // Each table in play with its free seats; a player at a time to one of the emptiest.
    struct Room {
        int number;
        int count;
        std::vector<int> free;
    };
    std::vector<Room> rooms;
    for (const SeatTable& t : s.tables) {
        if (t.inPlay) {
            Room room{t.number, 0, {}};
            for (int seat = 1; seat <= t.seats; ++seat) {
                room.free.push_back(seat);
            }
            rooms.push_back(std::move(room));
        }
    }
    std::vector<std::size_t> emptiest;
    for (const QString& id : order) {
        emptiest.clear();
        int fewest = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            // Full tables drop out here, so smaller tables fill up and the rest go on taking
            // players.
            if (rooms[i].free.empty() || rooms[i].count > fewest) {
                continue;
            }
            if (rooms[i].count < fewest) {
                fewest = rooms[i].count;
                emptiest.clear();
            }
            emptiest.push_back(i);
        }
        // All seats are taken; the remaining players stay unseated.
        if (emptiest.empty()) {
            break;
        }
        Room& room = rooms[emptiest[static_cast<std::size_t>(
            random.below(static_cast<int>(emptiest.size())))]];
        const auto at = static_cast<std::size_t>(random.below(static_cast<int>(room.free.size())));
        s.players.push_back({id, room.number, room.free[at]});
        room.free.erase(room.free.begin() + static_cast<std::ptrdiff_t>(at));
        ++room.count;
    }
    return s;
}

Seating unseat(Seating s, const QString& playerId) {
    s.players.erase(std::remove_if(s.players.begin(), s.players.end(),
                                   [&](const SeatedPlayer& p) { return p.playerId == playerId; }),
                    s.players.end());
    return s;
}

// The three cases are tried in a fixed order, and one call proposes one of them at most. The final
// table comes first because its condition can hold together with the one for breaking, which would
// move only the players of the table that breaks. An empty proposal means that nothing has to
// change.
SeatingProposal propose(const Seating& s, SeatRandom& random) {
    const std::vector<int> inPlay = tablesInPlay(s);
    if (inPlay.size() < 2) {
        return {};
    }
    const int players = static_cast<int>(s.players.size());
    const int final = finalTable(s);
    if (!s.finalTableDrawn && players <= table(s, final)->seats) {
        return finalTableProposal(s, final, random);
    }
    const int broken = nextToBreak(s);
    // A table breaks as soon as the others can seat the whole field. With three tables of 9 that
    // is at 18 players, as 27 - 9 = 18; at 19 the tables are only balanced.
    if (broken != 0 && players <= seatsInPlay(s) - table(s, broken)->seats) {
        return breakProposal(s, broken, random);
    }
    return balanceProposal(s, random);
}

// Carries out a single move, so moves can also be applied one by one. A player who no longer has a
// seat leaves the Seating as it was.
Seating applyMove(Seating s, const SeatMove& move) {
    SeatedPlayer* p = seatOf(s, move.playerId);
    if (!p) {
        return s;
    }
    p->table = move.toTable;
    p->seat = move.toSeat;
    if (move.why == SeatMove::Why::Balance) {
        s.lastMoved = move.playerId;
    }
    // Counted after the player has been reseated, so the table closes with the move that empties
    // it. Its button goes too, since no more hands are dealt there.
    if (move.why == SeatMove::Why::Break && playersAt(s, move.fromTable) == 0) {
        for (SeatTable& t : s.tables) {
            if (t.number == move.fromTable) {
                t.inPlay = false;
                t.button.reset();
            }
        }
    }
    return s;
}

Seating applyProposal(Seating s, const SeatingProposal& proposal) {
    if (!proposal.finalTable) {
        for (const SeatMove& move : proposal.moves) {
            s = applyMove(std::move(s), move);
        }
        return s;
    }
    // The new seats are written directly: a player may briefly share a seat with one who has yet
    // to move, and the clash is gone once all the moves are made.
    for (const SeatMove& move : proposal.moves) {
        if (SeatedPlayer* p = seatOf(s, move.playerId)) {
            p->table = move.toTable;
            p->seat = move.toSeat;
        }
    }
    const int final = proposal.moves.empty() ? 0 : proposal.moves.front().toTable;
    for (SeatTable& t : s.tables) {
        if (t.number != final) {
            t.inPlay = false;
        }
        // Everyone has a new seat, so an old button position means nothing, even at the final
        // table.
        t.button.reset();
    }
    // Keeps propose from drawing the final table again.
    s.finalTableDrawn = true;
    s.lastMoved.clear();
    return s;
}

// The least number of moves after which no two tables differ by more than the tolerance. It tries
// each band from low to low + tolerance that the total can fill and keeps the cheapest. The seats
// at the tables are not considered.
int fewestMoves(const std::vector<int>& counts, int tolerance) {
    if (counts.empty()) {
        return 0;
    }
    const int k = static_cast<int>(counts.size());
    int total = 0;
    int most = 0;
    for (int c : counts) {
        total += c;
        most = std::max(most, c);
    }
    int best = std::numeric_limits<int>::max();
    for (int low = 0; low <= most; ++low) {
        const int high = low + tolerance;
        if (total < k * low || total > k * high) {
            continue;
        }
        int excess = 0;
        int deficit = 0;
        for (int c : counts) {
            excess += std::max(0, c - high);
            deficit += std::max(0, low - c);
        }
        // One move can take a player from a table above the band to one below it, so the larger of
        // the two sums is the cost. For 9, 7 and 5 with a tolerance of 1, the band 6 to 7 has an
        // excess of 2 and a deficit of 1, which makes 2 moves.
        best = std::min(best, std::max(excess, deficit));
    }
    // No band fits when the total cannot be spread that evenly, such as 22 players at three tables
    // with a tolerance of 0; the answer is then 0.
    return best == std::numeric_limits<int>::max() ? 0 : best;
}

// Records where a player sits now, so it has to be called after the move is applied. The player's
// earlier item goes, leaving one per player, and a player without a seat gets no new one.
void addNews(Seating& s, const QString& playerId, qint64 now) {
    auto& news = s.news;
    news.erase(std::remove_if(news.begin(), news.end(),
                              [&](const SeatNews& n) {
                                  return n.playerId == playerId || n.at < now - kNewsShownMs;
                              }),
               news.end());
    if (const SeatedPlayer* p = seatOf(s, playerId)) {
        news.push_back({playerId, p->table, p->seat, now});
    }
    if (news.size() > kMostNews) {
        // New items are added at the back, so trimming from the front drops the oldest.
        news.erase(news.begin(), news.end() - static_cast<std::ptrdiff_t>(kMostNews));
    }
}

std::vector<SeatNews> newsShown(const Seating& s, qint64 now) {
    std::vector<SeatNews> out;
    for (auto it = s.news.rbegin(); it != s.news.rend(); ++it) {
        // Reading backwards puts the newest first. An item exactly kNewsShownMs old still shows,
        // matching the limit in addNews, and one stamped later than `now` is held back.
        if (it->at >= now - kNewsShownMs && it->at <= now) {
            out.push_back(*it);
        }
    }
    return out;
}

}  // namespace tablemark::seating
