#include <benchmark/benchmark.h>

#include <QQmlEngine>
#include <QQuickWindow>

#include "host/windowmanager.h"
#include "projector/projectorsnapshot.h"
#include "ui/projector/projectorview.h"

using namespace tablemark;

namespace {

// An evening of 300 entries, 40 rows and 45 paid places, as the feed sends it.
ProjectorSnapshot crowdedEvening() {
    ProjectorSnapshot s;
    s.tournamentName = QStringLiteral("Зимова серія, день другий");
    for (int i = 0; i < 40; ++i) {
        s.levels.push_back(Level{QStringLiteral("row-%1").arg(i),
                                 i % 5 == 4 ? LevelType::Break : LevelType::Blind, 100 * (i + 1),
                                 200 * (i + 1), 25 * i, 900, std::nullopt});
    }
    s.currentLevelIndex = 12;
    s.timeRemainingMs = 900'000;
    s.isRunning = true;
    s.totalEntries = 300;
    s.playersIn = 240;
    s.avgStack = 125'000;
    s.chipCount = 30'000'000;
    s.totalPot = 1'350'000;
    s.nextBreakMs = 1'800'000;
    s.totalRebuys = 214;
    s.rebuyTypes = {RebuyType{"r", "Ребай", 1000, 15000, false},
                    RebuyType{"a", "Адд-он", 1500, 20000, true}};
    for (int place = 1; place <= 45; ++place) {
        FinalPayout p;
        p.place = place;
        p.amount = 300'000 / place;
        s.suggestedPayouts.push_back(p);
    }
    return s;
}

}  // namespace

// One second's snapshot applied to the projector window at 1920 × 1080: the face worked out, the
// changed texts handed to QML and its bindings run (drawing is the renderer's, apart). Every
// tenth snapshot also brings a knockout. Must stay under a median of 1 ms.
static void BM_RoomViewAppliesASnapshot(benchmark::State& state) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    WindowManager windows(engine);
    if (!windows.openProjector(ProjectorMode::Mode::Pip).ok) {
        state.SkipWithError("the projector window did not open");
        return;
    }
    QQuickWindow* window = windows.projectorWindow();
    window->resize(1920, 1080);
    auto* view = window->property("view").value<ProjectorView*>();
    ProjectorSnapshot snapshot = crowdedEvening();
    view->showSnapshot(snapshot);
    QCoreApplication::processEvents();
    int second = 0;
    for (auto _ : state) {
        snapshot.timeRemainingMs = 900'000 - 1000 * (++second % 900);
        snapshot.nextBreakMs = 1'800'000 - 1000 * (second % 900);
        if (second % 10 == 0) {
            snapshot.playersIn = 240 - (second / 10) % 100;
        }
        view->showSnapshot(snapshot);
    }
    windows.closeProjector();
}
BENCHMARK(BM_RoomViewAppliesASnapshot)
    ->Name("projector snapshot applied to the view, 300 players (< 1 ms)")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
