#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include "bridge/fakebridge.h"
#include "engine/clock/clockcontroller.h"
#include "engine/clock/timerstore.h"
#include "engine/persist/sqlitestorage.h"
#include "engine/structure/tournamentstore.h"

using namespace tablemark;

namespace {

// The tournament clock on the real SQLite storage, running a long row.
struct RunningClock {
    QTemporaryDir dir;
    SqliteStorage storage{dir.path() + "/ui-state.sqlite"};
    ManualTimeSource time;
    FakeBridge bridge;
    UuidGenerator ids;
    TimerStore timer{storage, time};
    TournamentStore tournament{storage, bridge, ids, time};
    ClockController clock{timer, tournament, bridge, time};

    RunningClock() {
        tournament.setLevels(
            {Level{"long", LevelType::Blind, 100, 200, 0, 1'000'000'000, std::nullopt}});
        clock.handleReset();
        clock.handleStart();
        time.advance(1000);
        clock.frame();  // the first elapsed time: the clock now counts as used
    }
};

}  // namespace

// A frame that changes nothing visible and writes nothing (within a second of the last write).
// Must stay under a median of 5 µs.
static void BM_ClockFrameWithoutWrite(benchmark::State& state) {
    RunningClock c;
    for (auto _ : state) {
        c.clock.frame();  // the same moment as the last write: nothing to store
    }
    state.SetLabel("limit: median < 5 us");
}
BENCHMARK(BM_ClockFrameWithoutWrite)->Unit(benchmark::kMicrosecond);

// One persisted write of the running clock's state, a second after the last. Must stay under a
// median of 100 µs.
static void BM_ClockFrameWithPersistedWrite(benchmark::State& state) {
    RunningClock c;
    for (auto _ : state) {
        c.time.advance(TimerStore::kTickWriteIntervalMs);
        c.clock.frame();
    }
    state.SetLabel("limit: median < 100 us");
}
BENCHMARK(BM_ClockFrameWithPersistedWrite)->Unit(benchmark::kMicrosecond);
