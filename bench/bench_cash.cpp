#include <benchmark/benchmark.h>

#include "engine/cash/cashmoney.h"
#include "records/cash/cashsessionrecord.h"

using namespace tablemark;

namespace {

constexpr qint64 kStart = 1'750'000'000'000;
constexpr qint64 kMinute = 60'000;

// A long cash night: 20 tables of 10, 200 sittings with 2 000 buy-ins and top-ups between them,
// three quarters of the players cashed out.
CashState longNight() {
    CashState night;
    night.id = QStringLiteral("night");
    night.startedAt = kStart;
    for (int t = 1; t <= 20; ++t) {
        night.tables.push_back({QStringLiteral("t%1").arg(t), t, QStringLiteral("NLH"),
                                t % 2 ? QStringLiteral("1/2") : QStringLiteral("2/5"), 10, kStart,
                                std::nullopt, 100 * t});
    }
    for (int p = 0; p < 200; ++p) {
        CashPlayer player;
        player.id = QStringLiteral("p%1").arg(p);
        player.name = QStringLiteral("Гравець %1").arg(p);
        player.tableId = QStringLiteral("t%1").arg(p / 10 + 1);
        player.seat = p % 10 + 1;
        player.seatedAt = kStart + p * kMinute;
        player.ratePerHour = 30;
        for (int b = 0; b < 10; ++b) {
            player.buyIns.push_back({kStart + (p + b) * kMinute, 100 + b * 7,
                                     b % 3 ? PaymentMethod::Cash : PaymentMethod::Card});
        }
        if (p % 4) {
            player.leftAt = kStart + (300 + p) * kMinute;
            player.cashOut = 900 + p;
        }
        night.players.push_back(std::move(player));
    }
    return night;
}

}  // namespace

// The cash drawer of a night of 200 players and 2 000 movements. Must stay under a median of
// 5 ms.
static void BM_drawer_TwoHundredPlayersTwoThousandMovements(benchmark::State& state) {
    const CashState night = longNight();
    const qint64 now = kStart + 600 * kMinute;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cashDrawer(night, now));
    }
    state.SetLabel("limit: median < 5 ms");
}
BENCHMARK(BM_drawer_TwoHundredPlayersTwoThousandMovements)->Unit(benchmark::kMillisecond);

// The same night's record, as ending it builds it. Must stay under a median of 5 ms.
static void BM_drawer_SessionRecordOfTwoHundredPlayers(benchmark::State& state) {
    const CashState night = longNight();
    const qint64 now = kStart + 600 * kMinute;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            buildCashSessionRecord(night, QStringLiteral("₴"), now, QStringLiteral("night")));
    }
    state.SetLabel("limit: median < 5 ms");
}
BENCHMARK(BM_drawer_SessionRecordOfTwoHundredPlayers)->Unit(benchmark::kMillisecond);
