/*
 * Times the standings of one season under three ways of awarding points, over the same generated
 * history. The history is built before the loop and stays const, so the passes of a run repeat the
 * same computation. Game numbers decide dates and players by plain arithmetic, which makes the
 * load identical from run to run.
 */
#include <benchmark/benchmark.h>

#include <QDateTime>

#include "records/database/dbplayer.h"
#include "records/league/standings.h"

using namespace tablemark;

namespace {

// Two years of a busy club: 400 regulars, 2 000 games of 24, three a day; the season takes one
// year of them and counts each player's best 20.
PlayerDatabase bigHistory() {
    PlayerDatabase db;
    constexpr int kRegulars = 400;
    for (int i = 0; i < kRegulars; ++i) {
        db.dbPlayers.push_back({QStringLiteral("p%1").arg(i),
                                QStringLiteral("Гравець %1").arg(i),
                                {},
                                {},
                                {},
                                i,
                                0,
                                {}});
    }
    const qint64 start = QDateTime(QDate(2025, 7, 1), QTime(20, 0)).toMSecsSinceEpoch();
    for (int g = 0; g < 2000; ++g) {
        for (int k = 0; k < 24; ++k) {
            GameRecord r;
            // Games 0, 1 and 2 share a day, 3 to 5 the next. The cast comes before the
            // multiplication because 25 days in milliseconds already overflow an int.
            r.date = start + static_cast<qint64>(g / 3) * 86'400'000;
            r.placement = k + 1;
            r.totalPlayers = 24;
            r.prize = k < 3 ? 1000 - 300 * k : 0;
            r.ratingPoints = k < 3 ? 10 - 2 * k : 1;
            if (k < 2) {
                r.knockouts = 2 - k;
            }
            // Steps of 11 never repeat a player within a game, as 11 and 400 share no factor. Nor
            // do 37 and 400, so 400 games give each player every place once: 120 games each over
            // the 2 000.
            db.gameHistory[QStringLiteral("p%1").arg((g * 37 + k * 11) % kRegulars)].push_back(r);
        }
    }
    return db;
}

void BM_season_StandingsOverTwoThousandGames(benchmark::State& state) {
    const PlayerDatabase db = bigHistory();
    Season season;
    season.name = QStringLiteral("2026");
    season.firstDate = QStringLiteral("2026-01-01");
    season.lastDate = QStringLiteral("2026-12-31");
    // The year covers 1 095 of the games, at least 48 for each player, so the limit of 20 always
    // has results to drop.
    season.points = static_cast<SeasonPoints>(state.range(0));
    season.table = {25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
    season.participation = 1;
    season.perKnockout = 3;
    season.bestGames = 20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(standings::compute(season, db));
    }
}
BENCHMARK(BM_season_StandingsOverTwoThousandGames)
    ->Arg(static_cast<int>(SeasonPoints::Rating))
    ->Arg(static_cast<int>(SeasonPoints::Table))
    ->Arg(static_cast<int>(SeasonPoints::Formula))
    ->Unit(benchmark::kMillisecond);

}  // namespace
