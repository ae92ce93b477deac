/*
 * Times a projector update from plain tournament data to a drawable face, through real JSON text
 * in between. The inputs are built once before the loop and only the moment changes between
 * passes, so building them costs the figure nothing. Both JSON directions run in each pass, as
 * dump and parse are inside the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/persist/fields.h"
#include "projector/projectorface.h"
#include "projector/projectorsnapshot.h"

using namespace tablemark;

// One snapshot of a 40-row structure and 300 players, built, turned into the event's JSON text,
// read back and turned into the face the window draws. Must stay under a median of 1 ms.
static void BM_ProjectorSnapshot(benchmark::State& state) {
    std::vector<Level> levels;
    for (int i = 0; i < 40; ++i) {
        levels.push_back(Level{QString("row-%1").arg(i),
                               i % 5 == 4 ? LevelType::Break : LevelType::Blind, 100 * (i + 1),
                               200 * (i + 1), 25 * i, 900, std::nullopt});
    }
    // Rebuys cycle through 0, 1 and 2, which makes 300 in all, and every fourth player is out,
    // which leaves 225 in.
    std::vector<Player> players(300);
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i].id = QString("p%1").arg(i);
        players[i].name = QString("Гравець %1").arg(i);
        players[i].rebuys = static_cast<int>(i % 3);
        players[i].isEliminated = i % 4 == 0;
    }
    TournamentConfig config;
    config.rebuyTypes = {RebuyType{"r", "Ребай", 300, 15000, false}};
    TimerState timer;
    timer.currentLevelIndex = 12;
    timer.timeRemainingMs = 400'000;
    timer.isRunning = true;
    timer.startedAt = 1'000'000;
    const PayoutStructure payouts{};
    const PayoutFinalization finalization{};
    const Accent accent = Accent::Green;
    qint64 now = 1'000'000;
    for (auto _ : state) {
        // Advanced before the build, so the first snapshot is 100 ms past startedAt, the second
        // 200 ms, and no two passes share a moment.
        now += 100;
        const ProjectorSnapshot snapshot = buildTournamentSnapshot(
            {levels, timer, config, players, payouts, finalization, accent, now});
        const std::string text = fieldio::toJson(snapshot).dump();
        // The false turns exceptions off: text that fails to parse would give a discarded value,
        // not a throw.
        const Json parsed = Json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(faceOf(fieldio::fromJson<ProjectorSnapshot>(parsed)));
    }
}
BENCHMARK(BM_ProjectorSnapshot)
    ->Name("projector snapshot, 40 rows and 300 players (< 1 ms)")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
