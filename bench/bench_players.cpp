#include <benchmark/benchmark.h>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "bridge/fakebridge.h"
#include "engine/clock/timerstore.h"
#include "engine/idgenerator.h"
#include "engine/persist/sqlitestorage.h"
#include "engine/persist/writebehindstorage.h"
#include "engine/players/playersstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"
#include "ui/players/playerslistmodel.h"
#include "ui/players/rostermodel.h"

using namespace tablemark;

namespace {

// The players screen's chain as the program builds it: the stores over the real storage, the
// players list and the roster the screen's list shows.
struct Floor {
    QTemporaryDir dir;
    SqliteStorage file{dir.path() + "/ui-state.sqlite"};
    WriteBehindStorage storage{file};
    FakeBridge bridge;
    UuidGenerator ids;
    SystemTimeSource time;
    TimerStore timer{storage, time};
    PlayersStore players{storage, ids, time};
    TournamentStore tournament{storage, bridge, ids, time};
    PlayersListModel list{players, tournament};
    RosterModel roster{list};

    explicit Floor(int count) {
        for (int i = 0; i < count; ++i) {
            players.addPlayer(QStringLiteral("Игрок %1").arg(i + 1));
            if (i % 3 == 0) {
                players.addRebuy(players.players().back().id);
            }
        }
        // A third of the field is out, as late in an evening.
        for (int i = 0; i < count; i += 3) {
            players.eliminatePlayer(players.players()[static_cast<std::size_t>(i)].id);
        }
        storage.flush(10'000);
    }
};

}  // namespace

// One rebuy on one player of 300, from the action through the store, the players list and the
// roster to the signal the list view gets. Must stay under a median of 200 µs, and the roster
// must report exactly one changed row.
static void BM_RebuyOnePlayerOfThreeHundred(benchmark::State& state) {
    Floor floor(300);
    const QString id = floor.players.players()[150].id;
    QSignalSpy changed(&floor.roster, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&floor.roster, &QAbstractItemModel::modelReset);
    QSignalSpy moved(&floor.roster, &QAbstractItemModel::layoutChanged);
    for (auto _ : state) {
        floor.players.addRebuy(id);
        state.PauseTiming();
        const bool oneRow = changed.size() == 1 &&
                            changed[0][0].toModelIndex() == changed[0][1].toModelIndex() &&
                            reset.isEmpty() && moved.isEmpty();
        if (!oneRow) {
            state.SkipWithError("a rebuy changed more than one row of the roster");
        }
        changed.clear();
        state.ResumeTiming();
    }
    state.SetLabel("limit: median < 200 us, one row changed");
}
BENCHMARK(BM_RebuyOnePlayerOfThreeHundred)->Unit(benchmark::kMicrosecond);

// Registering the 301st player, from the action through the store and the players list to the
// roster's one inserted row (and the 302nd, and so on: the field grows as in an evening). Must
// stay under a median of 50 ms, the time in which the operator sees the new row.
static void BM_RegisterIntoThreeHundred(benchmark::State& state) {
    Floor floor(300);
    QSignalSpy inserted(&floor.roster, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&floor.roster, &QAbstractItemModel::modelReset);
    int n = 0;
    for (auto _ : state) {
        floor.players.addPlayer(QStringLiteral("Новий %1").arg(++n));
        state.PauseTiming();
        if (inserted.size() != 1 || !reset.isEmpty()) {
            state.SkipWithError("a registration did more than insert one row of the roster");
        }
        inserted.clear();
        state.ResumeTiming();
    }
    state.SetLabel("limit: median < 50 ms, one row inserted");
}
BENCHMARK(BM_RegisterIntoThreeHundred)->Unit(benchmark::kMicrosecond);
