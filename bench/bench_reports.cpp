/*
 * Times two reports built from finished tournaments: the figures of a long period and the workbook
 * of one large game. Both take their records from the same helper, which fills a session's inputs
 * and passes them through buildSessionRecord, so they work on the record type that function
 * returns. That preparation stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "records/session/sessionrecord.h"
#include "reports/export/sessionworkbook.h"
#include "reports/export/xlsxfile.h"
#include "reports/period/periodfigures.h"

using namespace tablemark;

namespace {

// A finished tournament of `players`, linked to regulars, with side sales and a dealer.
SessionRecord session(int players, qint64 finishedAt, const QString& id) {
    SessionInputs in;
    in.config.name = "Evening";
    in.config.buyIn = 1000;
    in.config.clubPercent = 10;
    in.config.bountyEnabled = true;
    for (int i = 0; i < players; ++i) {
        Player p;
        p.id = QStringLiteral("p%1").arg(i);
        p.name = QStringLiteral("Player %1").arg(i);
        // The remainder keeps links within db0 to db499, the ids BM_PeriodFigures puts in its
        // database. Its games of 24 all link to db0 to db23, so the same regulars recur in all 2
        // 000 sessions.
        p.dbPlayerId = QStringLiteral("db%1").arg(i % 500);
        p.isEliminated = true;
        p.finishPosition = i + 1;
        p.rebuys = i % 3;
        p.paymentMethod = i % 2 ? "cash" : "card";
        p.extras = {{SideSaleCategory::Drinks, 50}, {SideSaleCategory::Food, 80}};
        p.comment = i % 10 == 0 ? QStringLiteral("regular") : QString();
        in.players.push_back(p);
    }
    in.finalPayouts = {{1, 5000}, {2, 3000}, {3, 2000}};
    StaffRecord dealer;
    dealer.name = "Dina";
    dealer.earnings = 900;
    in.staffRecords = {dealer};
    return buildSessionRecord(in, finishedAt, id);
}

// Two years of a club: 2 000 games of 24 players.
void BM_PeriodFigures(benchmark::State& state) {
    std::vector<SessionRecord> sessions;
    for (int i = 0; i < 2000; ++i) {
        // Games are ten hours apart. The LL suffix makes the product 64-bit: as an int it would
        // overflow from i = 60, where it is 2 160 000 000.
        sessions.push_back(
            session(24, 1'700'000'000'000 + i * 36'000'000LL, QStringLiteral("s%1").arg(i)));
    }
    PlayerDatabase players;
    for (int i = 0; i < 500; ++i) {
        DbPlayer p;
        p.id = QStringLiteral("db%1").arg(i);
        p.name = QStringLiteral("Regular %1").arg(i);
        players.dbPlayers.push_back(p);
    }
    const StaffDatabase staff;
    // This moment is later than the last game, at 1 771 964 000 000, so no session is dated after
    // it.
    const period::Span all = period::allTime(1'800'000'000'000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(periodfigures::compute(sessions, staff, players, all));
    }
}
BENCHMARK(BM_PeriodFigures)
    ->Name("the figures of a period of 2 000 games (< 20 ms)")
    ->Unit(benchmark::kMillisecond);

// The workbook of a 300-player tournament, written as a file.
void BM_Export300Players(benchmark::State& state) {
    const SessionRecord big = session(300, 1'700'000'000'000, "big");
    QTemporaryDir dir;
    const QString path = dir.filePath("export.xlsx");
    for (auto _ : state) {
        // Building the workbook and writing it are timed together. The path stays the same, so
        // passes after the first write to a name already used.
        benchmark::DoNotOptimize(xlsxfile::write(sessionworkbook::build(big), path));
    }
}
BENCHMARK(BM_Export300Players)
    ->Name("the workbook of a 300-player tournament written (< 200 ms)")
    ->Unit(benchmark::kMillisecond);

}  // namespace
