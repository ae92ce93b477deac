#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include "bridge/fakebridge.h"
#include "engine/cash/cashstore.h"
#include "engine/clock/clockcontroller.h"
#include "engine/clock/timerstore.h"
#include "engine/floor/floor.h"
#include "engine/idgenerator.h"
#include "engine/notices.h"
#include "engine/persist/sqlitestorage.h"
#include "engine/persist/writebehindstorage.h"
#include "engine/players/playersstore.h"
#include "engine/seating/seatrandom.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"
#include "ui/palette/commandpalette.h"
#include "ui/text/stringlookup.h"

using namespace tablemark;

namespace {

// The floor as the program builds it, over the real storage file, with `count` players of
// whom a third are out.
struct Evening {
    explicit Evening(const QString& folder, int count) : file(folder + "/ui-state.sqlite") {
        language.restore();
        settings.restore();
        timer.restore();
        players.restore();
        tournament.restore();
        floor.restoreJournal();
        for (int i = 0; i < count; ++i) {
            ActionArgs args;
            args.name = QStringLiteral("Игрок %1").arg(i + 1);
            floor.perform(FloorAction::RegisterPlayer, args);
        }
        for (int i = 0; i < count; i += 3) {
            ActionArgs args;
            args.playerId = players.players()[static_cast<std::size_t>(i)].id;
            floor.perform(FloorAction::Eliminate, args);
        }
        storage.flush(30'000);
    }

    SqliteStorage file;
    WriteBehindStorage storage{file};
    FakeBridge bridge;
    UuidGenerator ids;
    SystemTimeSource time;
    LanguageStore language{storage};
    SettingsStore settings{storage};
    TimerStore timer{storage, time};
    PlayersStore players{storage, ids, time};
    TournamentStore tournament{storage, bridge, ids, time};
    CashStore cash{storage};
    ClockController clock{timer, tournament, bridge, time};
    Notices notices;
    FloorJournal journal{storage};
    SeatRandom seatRandom{1};
    Floor floor{
        {players, tournament, timer, settings, clock, language, time, seatRandom, cash, ids},
        journal,
        notices};
};

}  // namespace

// One rebuy among 300 players through the action table: the check, the store's change and the
// journal's new entry with what it changed. Must stay under a median of 200 us.
static void BM_ActionAmong300Players(benchmark::State& state) {
    QTemporaryDir dir;
    Evening evening(dir.path(), 300);
    ActionArgs args;
    args.playerId = evening.players.players()[151].id;
    for (auto _ : state) {
        if (!evening.floor.perform(FloorAction::Rebuy, args).done) {
            state.SkipWithError("the rebuy was refused");
        }
    }
    evening.storage.flush(30'000);
    state.SetLabel("limit: median < 200 us");
}
BENCHMARK(BM_ActionAmong300Players)->Unit(benchmark::kMicrosecond);

// Reading a journal of 5 000 entries at start (300 players registered, a third out, the rest
// rebuys and bonus chips), and the newest entry the journal's view shows first. Must stay under a
// median of 20 ms.
static void BM_JournalOf5000LoadsAtStart(benchmark::State& state) {
    QTemporaryDir dir;
    {
        Evening evening(dir.path(), 300);
        int i = 0;
        while (evening.journal.size() < 5000) {
            ActionArgs args;
            args.playerId = evening.players.players()[static_cast<std::size_t>(i++ % 300)].id;
            if (i % 2 == 0) {
                evening.floor.perform(FloorAction::Rebuy, args);
            } else {
                args.chips = i;
                evening.floor.perform(FloorAction::SetBonusChips, args);
            }
        }
        evening.storage.flush(60'000);
    }
    SqliteStorage file(dir.path() + "/ui-state.sqlite");
    for (auto _ : state) {
        FloorJournal journal(file);
        journal.restore();
        if (journal.size() != 5000 || journal.back().action.isEmpty()) {
            state.SkipWithError("the journal did not read back whole");
        }
    }
    state.SetLabel("limit: median < 20 ms");
}
BENCHMARK(BM_JournalOf5000LoadsAtStart)->Unit(benchmark::kMillisecond);

// The command palette narrowing its offers as "ребай игрок 15" is typed, one keystroke a step,
// over 300 players (six actions each besides the game's): matching, the floor's check of each
// listed offer and the list handed to the view. Must stay under a median of 2 ms a keystroke.
static void BM_PaletteKeystrokeAmong300Players(benchmark::State& state) {
    QTemporaryDir dir;
    Evening evening(dir.path(), 300);
    StringLookup strings(evening.language);
    CommandPalette palette(evening.floor, evening.players, strings);
    const QString typed = QStringLiteral("ребай игрок 15");
    palette.refresh();
    int length = 0;
    for (auto _ : state) {
        length = length % typed.size() + 1;
        palette.setQuery(typed.left(length));
        benchmark::DoNotOptimize(palette.rowCount());
    }
    palette.setQuery(typed);
    if (palette.rowCount() != 1) {  // Игрок 15 alone: a number is matched whole
        state.SkipWithError("the palette did not narrow to the players typed");
    }
    state.SetLabel("limit: median < 2 ms");
}
BENCHMARK(BM_PaletteKeystrokeAmong300Players)->Unit(benchmark::kMicrosecond);
