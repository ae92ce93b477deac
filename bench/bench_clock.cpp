#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include "bridge/fakebridge.h"
#include "engine/clock/clockcontroller.h"
#include "engine/clock/timerstore.h"
#include "engine/persist/sqlitestorage.h"
#include "engine/structure/tournamentstore.h"

using namespace tablemark;

// One frame of the running tournament clock, with its write of `poker-timer` to the real SQLite
// storage. Must stay under a median of 50 µs.
static void BM_ClockFrameWithPersistedWrite(benchmark::State& state) {
    QTemporaryDir dir;
    SqliteStorage storage(dir.path() + "/ui-state.sqlite");
    ManualTimeSource time;
    FakeBridge bridge;
    UuidGenerator ids;
    TimerStore timer(storage, time);
    TournamentStore tournament(storage, timer, bridge, ids, time);
    ClockController clock(timer, tournament, bridge, time);
    tournament.setLevels({Level{"long", LevelType::Blind, 100, 200, 0, 1'000'000, std::nullopt}});
    clock.handleReset();
    clock.handleStart();
    for (auto _ : state) {
        time.advance(50);
        clock.frame();
    }
    state.SetLabel("limit: median < 50 us");
}
BENCHMARK(BM_ClockFrameWithPersistedWrite)->Unit(benchmark::kMicrosecond);
