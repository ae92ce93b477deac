#include <benchmark/benchmark.h>

#include "engine/prizes/deal.h"
#include "engine/prizes/icm.h"
#include "engine/prizes/prizepool.h"

using namespace tablemark;

// The pool of a 500-entry tournament whose rebuys and add-ons were bought by type.
// Must stay under a median of 100 µs.
static void BM_PrizePoolFiveHundredTypedEntries(benchmark::State& state) {
    TournamentConfig config;
    config.clubPercent = 10;
    config.bountyEnabled = true;
    config.rebuyTypes = {RebuyType{"r", "Ребай", 300, 15000, false},
                         RebuyType{"a", "Адд-он", 500, 30000, true}};
    std::vector<Player> players(500);
    for (std::size_t i = 0; i < players.size(); ++i) {
        Player& p = players[i];
        for (std::size_t r = 0; r < i % 4; ++r) {
            p.rebuyEntries.push_back({"rebuy_r", 300, 15000});
            ++p.rebuys;
        }
        if (i % 2 == 0) {
            p.rebuyEntries.push_back({"addon_a", 500, 30000});
            ++p.addons;
        }
    }
    const PayoutStructure payouts = *payoutRowFor(8);
    for (auto _ : state) {
        benchmark::DoNotOptimize(computePrizePool(config, players, payouts));
    }
    state.SetLabel("limit: median < 100 us");
}
BENCHMARK(BM_PrizePoolFiveHundredTypedEntries)->Unit(benchmark::kMicrosecond);

// The exact ICM walk at its largest: 8 players and 8 prizes. Must stay under a median of 5 ms.
static void BM_IcmEightPlayersEightPrizes(benchmark::State& state) {
    const std::vector<qint64> stacks{42000, 35000, 28000, 21000, 17000, 12000, 8000, 3000};
    const std::vector<qint64> prizes{33000, 20000, 14000, 10000, 8000, 6000, 5000, 4000};
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeIcm(stacks, prizes));
    }
    state.SetLabel("limit: median < 5 ms");
}
BENCHMARK(BM_IcmEightPlayersEightPrizes)->Unit(benchmark::kMillisecond);

// ICM past the exact walk: nine players (the recursion over placed sets) and thirty players (the
// integrated race), eight prizes. Each must stay under a median of 20 ms.
static void BM_IcmLargerFields(benchmark::State& state) {
    std::vector<qint64> stacks;
    for (int i = 0; i < state.range(0); ++i) {
        stacks.push_back(2000 + 1500 * ((i * 7) % 13));
    }
    const std::vector<qint64> prizes{33000, 20000, 14000, 10000, 8000, 6000, 5000, 4000};
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeIcm(stacks, prizes));
    }
    state.SetLabel("limit: median < 20 ms");
}
BENCHMARK(BM_IcmLargerFields)->Arg(9)->Arg(16)->Arg(17)->Arg(30)->Unit(benchmark::kMillisecond);

// A deal among ten players by every method, rounded to 50. Must stay under a median of 20 ms.
static void BM_deal_TenPlayersAllMethods(benchmark::State& state) {
    DealInputs in;
    for (int i = 0; i < 10; ++i) {
        in.stacks.push_back(250'000 - 17'000 * i);
    }
    in.prizes = {30000, 18000, 12000, 9000, 7000, 5500, 4500, 3700, 3100, 2600};
    in.save = 2000;
    in.unit = 50;
    for (auto _ : state) {
        for (const DealMethod method : {DealMethod::Icm, DealMethod::ChipChop, DealMethod::Even}) {
            benchmark::DoNotOptimize(deal::split(in, method));
        }
    }
    state.SetLabel("limit: median < 20 ms");
}
BENCHMARK(BM_deal_TenPlayersAllMethods)->Unit(benchmark::kMillisecond);
