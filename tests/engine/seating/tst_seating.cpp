/*
 * Checks the seating functions from the first draw to the final table: drawing seats, proposing
 * and applying moves, counting the moves needed and telling the news of who sits where. drawAll,
 * unseat, applyMove and applyProposal hand back a changed Seating, so a test assigns the result to
 * carry on, while drawSeat and propose only answer and addNews changes the room it is given. The
 * small helpers read a room and judge it. The seeds are fixed, so a failure comes back on the next
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "engine/seating/seating.h"
#include "engine/seating/seatrandom.h"

namespace tablemark::test {
namespace {

using namespace seating;

std::vector<QString> ids(int count, int from = 0) {
    std::vector<QString> out;
    for (int i = from; i < from + count; ++i) {
        out.push_back(QStringLiteral("p%1").arg(i));
    }
    return out;
}

// Nobody shares a seat, every seat is on a table in play and within its seats.
void expectSound(const Seating& s, const std::string& where) {
    // Seat numbers repeat from table to table, so a seat is known by the pair of table and seat.
    std::set<std::pair<int, int>> taken;
    std::set<QString> seated;
    for (const SeatedPlayer& p : s.players) {
        const SeatTable* t = table(s, p.table);
        // The assertion guards the dereference below; in a helper it leaves only expectSound, and
        // the calling test goes on.
        ASSERT_TRUE(t && t->inPlay) << where << ": " << p.playerId.toStdString();
        EXPECT_TRUE(p.seat >= 1 && p.seat <= t->seats) << where;
        EXPECT_TRUE(taken.insert({p.table, p.seat}).second) << where << ": a shared seat";
        EXPECT_TRUE(seated.insert(p.playerId).second) << where << ": seated twice";
    }
}

// A table out of play is left out, as its zero players would pass for imbalance: 8, 7 and a broken
// table give 1, not 8.
int spread(const Seating& s) {
    int low = 1000;
    int high = 0;
    for (const SeatTable& t : s.tables) {
        if (t.inPlay) {
            low = std::min(low, playersAt(s, t.number));
            high = std::max(high, playersAt(s, t.number));
        }
    }
    return high - low;
}

std::vector<int> counts(const Seating& s) {
    std::vector<int> out;
    for (const SeatTable& t : s.tables) {
        if (t.inPlay) {
            out.push_back(playersAt(s, t.number));
        }
    }
    return out;
}

TEST(Seating, TheDrawFillsTheEmptiestTableAndStopsWhenTheRoomIsFull) {
    SeatRandom random(7);
    Seating s = makeTables(3, 2);
    EXPECT_EQ(s.breakOrder, (std::vector<int>{3, 2, 1})) << "the highest number breaks first";
    s = drawAll(s, ids(5), random);
    expectSound(s, "five at three tables of two");
    EXPECT_EQ(spread(s), 1);
    const auto sixth = drawSeat(s, QStringLiteral("late"), random);
    ASSERT_TRUE(sixth.has_value());
    // drawSeat leaves the room as it was, so the table still counts one until the seat is pushed
    // by hand.
    EXPECT_EQ(playersAt(s, sixth->table), 1) << "the one table with a free seat";
    s.players.push_back(*sixth);
    EXPECT_FALSE(drawSeat(s, QStringLiteral("seventh"), random)) << "every seat is taken";
    EXPECT_FALSE(drawSeat(s, QStringLiteral("p0"), random)) << "already seated";
}

// With the button marked, the player who posts the big blind next leaves the long table, and
// arrives at the short table's seat that posts the big blind soonest, never between the button
// and the big blind.
TEST(Seating, TheButtonDecidesWhoMovesAndWhere) {
    // Table 1 is the long one and table 2 the short one. `arrives` lists more than one seat where
    // chance may pick among them.
    struct Case {
        const char* what;
        std::vector<int> longSeats;
        int longButton;
        std::vector<int> shortSeats;
        std::optional<int> shortButton;
        int leaves;
        std::vector<int> arrives;  // the seats allowed
    };
    // In the first case the button on 1 puts the blinds on 2 and 3, so seat 4 posts the big blind
    // next and leaves. At the short table the button on 5 puts them on 7 and 8, so the first free
    // seat behind the big blind is 9. In the third case seat 6 is free too, but it lies between
    // the button and the big blind and is passed over.
    const Case cases[] = {
        {"a full table, button on 1", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, {5, 7, 8}, 5, 4, {9}},
        {"the blinds wrap round", {1, 2, 3, 4, 5, 6, 8, 9}, 8, {1, 2, 3, 4, 5, 6}, 1, 2, {7}},
        {"the first free seat after the big blind",
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         9,
         {1, 2, 3, 4, 5, 7, 8},
         5,
         3,
         {9}},
        {"only seats between the button and the blinds are free",
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         9,
         {1, 2, 3, 4, 5, 8, 9},
         5,
         3,
         {6, 7}},
        {"no button at the short table",
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         1,
         {1, 2, 3},
         std::nullopt,
         4,
         {4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        Seating s = makeTables(2, 9);
        for (int seat : c.longSeats) {
            s.players.push_back({QStringLiteral("L%1").arg(seat), 1, seat});
        }
        for (int seat : c.shortSeats) {
            s.players.push_back({QStringLiteral("S%1").arg(seat), 2, seat});
        }
        s.tables[0].button = c.longButton;
        s.tables[1].button = c.shortButton;
        s.finalTableDrawn = true;
        SeatRandom random(3);
        const SeatingProposal p = propose(s, random);
        ASSERT_FALSE(p.moves.empty()) << c.what;
        const SeatMove& first = p.moves.front();
        EXPECT_EQ(first.playerId, QStringLiteral("L%1").arg(c.leaves)) << c.what;
        EXPECT_FALSE(first.pickedAtRandom) << c.what;
        EXPECT_NE(std::find(c.arrives.begin(), c.arrives.end(), first.toSeat), c.arrives.end())
            << c.what << ": arrived at " << first.toSeat;
    }
}

// Random evenings: the proposals keep the room sound and balanced with the fewest moves, tables
// break only when the rest fit and in the break order, and the final table is drawn once.
TEST(Seating, RandomEveningsStayBalancedWithTheFewestMoves) {
    // This generator picks the events and runs on from one evening to the next, so a failing
    // evening can't be replayed by starting the loop at its number. The distribution's results may
    // also differ between standard libraries.
    std::mt19937 choose(2026);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(choose);
    };
    for (int evening = 0; evening < 1000; ++evening) {
        SCOPED_TRACE(evening);
        SeatRandom random(static_cast<std::uint64_t>(evening) + 1);
        const int tables = pick(2, 30);
        const int seats = pick(6, 10);
        // No more players than seats: two tables of six hold 12, whatever was picked.
        const int players = std::max(std::min(pick(20, 300), tables * seats), 2);
        Seating s = makeTables(tables, seats);
        s.tolerance = pick(1, 2);
        s = drawAll(s, ids(players), random);
        ASSERT_EQ(static_cast<int>(s.players.size()), players);
        expectSound(s, "the draw");
        ASSERT_LE(spread(s), 1) << "the draw is even";
        int finals = 0;
        int late = players;
        // About one step in ten may add a player and the others remove one, a net loss near 0.8 a
        // step, so even 300 players are down to one in some 375 steps, well before 600.
        for (int step = 0; step < 600 && s.players.size() > 1; ++step) {
            const bool register_ = pick(0, 99) < 10 && !s.finalTableDrawn;
            if (register_) {
                const QString id = QStringLiteral("late%1").arg(late++);
                if (auto seat = drawSeat(s, id, random)) {
                    s.players.push_back(*seat);
                }
            } else {
                const auto& out = s.players[static_cast<std::size_t>(
                    pick(0, static_cast<int>(s.players.size()) - 1))];
                s = unseat(s, out.playerId);
            }
            if (pick(0, 3) == 0 && !s.players.empty()) {
                const SeatedPlayer& dealer = s.players[static_cast<std::size_t>(
                    pick(0, static_cast<int>(s.players.size()) - 1))];
                for (SeatTable& t : s.tables) {
                    if (t.number == dealer.table) {
                        t.button = dealer.seat;
                    }
                }
            }
            const std::size_t seated = s.players.size();
            // One proposal can call for another, as a room may need balancing after a table
            // breaks; the spread check below fails if five rounds do not settle it.
            for (int round = 0; round < 5; ++round) {
                const SeatingProposal p = propose(s, random);
                if (p.empty()) {
                    break;
                }
                if (p.finalTable) {
                    ++finals;
                    EXPECT_FALSE(s.finalTableDrawn);
                    s = applyProposal(s, p);
                } else {
                    if (p.brokenTable) {
                        int first = 0;
                        for (int n : s.breakOrder) {
                            if (table(s, n)->inPlay) {
                                first = n;
                                break;
                            }
                        }
                        EXPECT_EQ(*p.brokenTable, first) << "in the break order";
                        // Three tables of nine may lose one at 18 players or fewer, since 27 - 9 =
                        // 18.
                        EXPECT_LE(static_cast<int>(s.players.size()),
                                  seatsInPlay(s) - table(s, first)->seats)
                            << "the rest fit";
                    } else {
                        EXPECT_EQ(static_cast<int>(p.moves.size()),
                                  fewestMoves(counts(s), s.tolerance))
                            << "every move is needed";
                    }
                    for (const SeatMove& move : p.moves) {
                        const int before = playersAt(s, move.fromTable);
                        if (move.pickedAtRandom && before > 1) {
                            EXPECT_NE(move.playerId, s.lastMoved)
                                << "moved twice in a row while another could go";
                        }
                        s = applyMove(s, move);
                    }
                }
                expectSound(s, "after the moves");
            }
            ASSERT_EQ(s.players.size(), seated) << "nobody is left unseated";
            // A gap of one can't always be avoided: five players at two tables sit 3 and 2.
            ASSERT_LE(spread(s), std::max(1, s.tolerance)) << "balanced";
        }
        EXPECT_EQ(finals, 1) << "the final table is drawn exactly once";
    }
}

// Over 100 000 draws the first player's seat is as likely anywhere: a chi-square test over the
// 27 seats of three tables of nine (26 degrees of freedom, 54.05 at p = 0.001).
TEST(Seating, EverySeatIsAsLikely) {
    SeatRandom random(99);
    const Seating room = makeTables(3, 9);
    const std::vector<QString> players = ids(20);
    std::map<std::pair<int, int>, int> seen;
    constexpr int kDraws = 100'000;
    for (int i = 0; i < kDraws; ++i) {
        const Seating s = drawAll(room, players, random);
        const SeatedPlayer* first = seatOf(s, players.front());
        ++seen[{first->table, first->seat}];
    }
    // A seat never drawn would have no entry and drop out of the sum below, so all 27 must be
    // there first.
    ASSERT_EQ(seen.size(), 27u);
    const double expected = kDraws / 27.0;
    double chi = 0;
    for (const auto& [seat, count] : seen) {
        // About 3703.7 hits are expected for each seat; one with 3800 adds 96.3 squared over
        // 3703.7, about 2.5.
        chi += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chi, 54.05);
}

// The room hears of a seat for three minutes, newest first; a player moved again is told once,
// at the new seat, and no more than the most kept are.
TEST(Seating, SeatNewsLastsThreeMinutes) {
    SeatRandom random(3);
    Seating s = drawAll(makeTables(2, 9), ids(6), random);
    const qint64 start = 1'000'000;
    addNews(s, QStringLiteral("p0"), start);
    addNews(s, QStringLiteral("p1"), start + 1000);
    std::vector<SeatNews> shown = newsShown(s, start + 2000);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].playerId, QStringLiteral("p1"));
    EXPECT_EQ(shown[0].table, seatOf(s, QStringLiteral("p1"))->table);

    addNews(s, QStringLiteral("p0"), start + 5000);
    shown = newsShown(s, start + 5000);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].playerId, QStringLiteral("p0")) << "told once, at the latest";

    // News is still shown at an age of exactly kNewsShownMs. p1 was told at start + 1000 and goes
    // one millisecond after that limit; p0, told again at start + 5000, stays until its own limit
    // is past.
    EXPECT_EQ(newsShown(s, start + 1000 + kNewsShownMs).size(), 2u);
    EXPECT_EQ(newsShown(s, start + 1001 + kNewsShownMs).size(), 1u);
    EXPECT_TRUE(newsShown(s, start + 5001 + kNewsShownMs).empty());

    for (int i = 0; i < 100; ++i) {
        s.players.push_back({QStringLiteral("x%1").arg(i), 1, 1});
        addNews(s, QStringLiteral("x%1").arg(i), start + 6000);
    }
    EXPECT_EQ(s.news.size(), kMostNews);
}

TEST(Seating, TheFewestMovesForCounts) {
    // Each row holds the players at each table, the tolerance and the moves. With 10, 2, 2 and 2
    // the 16 players must end at four a table, so six leave the first; 8 and 4 with a tolerance of
    // 2 need one move, to 7 and 5.
    const std::tuple<std::vector<int>, int, int> cases[] = {
        {{9, 9, 9}, 1, 0}, {{9, 7}, 1, 1},    {{9, 6}, 1, 1}, {{9, 5}, 1, 2},
        {{9, 9, 5}, 1, 2}, {{9, 5, 5}, 1, 2}, {{8, 4}, 2, 1}, {{10, 2, 2, 2}, 1, 6},
    };
    for (const auto& [c, tolerance, moves] : cases) {
        EXPECT_EQ(fewestMoves(c, tolerance), moves);
    }
}

}  // namespace
}  // namespace tablemark::test
