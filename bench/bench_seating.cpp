#include <benchmark/benchmark.h>

#include "engine/seating/seating.h"
#include "engine/seating/seatrandom.h"

using namespace tablemark;

namespace {

std::vector<QString> playerIds(int count) {
    std::vector<QString> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(QStringLiteral("p%1").arg(i));
    }
    return ids;
}

}  // namespace

// The draw of 500 players at 56 tables of 9. Must stay under a median of 5 ms.
static void BM_draw_FiveHundredAtFiftySixTables(benchmark::State& state) {
    const Seating room = seating::makeTables(56, 9);
    const std::vector<QString> ids = playerIds(500);
    SeatRandom random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(seating::drawAll(room, ids, random));
    }
    state.SetLabel("limit: median < 5 ms");
}
BENCHMARK(BM_draw_FiveHundredAtFiftySixTables)->Unit(benchmark::kMillisecond);

// One elimination among 500 players at 56 tables and the balancing it asks for. Must stay
// under a median of 1 ms.
static void BM_balancing_OneEliminationAmongFiveHundred(benchmark::State& state) {
    SeatRandom random(2);
    Seating room = seating::drawAll(seating::makeTables(56, 9), playerIds(500), random);
    // A player out at one of the emptiest tables: it is now two short of the fullest, so a
    // move is due.
    int emptiest = 1;
    for (const SeatTable& t : room.tables) {
        if (seating::playersAt(room, t.number) < seating::playersAt(room, emptiest)) {
            emptiest = t.number;
        }
    }
    QString out;
    for (const SeatedPlayer& p : room.players) {
        if (p.table == emptiest) {
            out = p.playerId;
            break;
        }
    }
    if (seating::propose(seating::unseat(room, out), random).moves.empty()) {
        state.SkipWithError("no move was due");
        return;
    }
    for (auto _ : state) {
        const Seating after = seating::unseat(room, out);
        benchmark::DoNotOptimize(seating::propose(after, random));
    }
    state.SetLabel("limit: median < 1 ms");
}
BENCHMARK(BM_balancing_OneEliminationAmongFiveHundred)->Unit(benchmark::kMicrosecond);
