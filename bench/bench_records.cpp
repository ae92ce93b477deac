#include <benchmark/benchmark.h>
#include <QCoreApplication>

#include "engine/idgenerator.h"
#include "engine/timesource.h"
#include "engine/persist/keyvaluestorage.h"
#include "engine/settings/languagestore.h"
#include "records/database/playerdatabasestore.h"
#include "ui/database/databasescreenmodel.h"
#include "ui/text/stringlookup.h"

using namespace tablemark;

namespace {

// A host that answers the load with a prepared document and lets every save go.
class QuietBridge : public Bridge {
public:
    explicit QuietBridge(std::string document) : m_document(std::move(document)) {}
    void call(const QString& command, Json, CallCallback done) override {
        if (command == commands::name(Command::LoadPlayerDatabase) && done) {
            done(CallResult::success(m_document));
        }
    }
    RemoveListener listen(const QString&, EventHandler) override {
        return [] {};
    }
    void emitEvent(const QString&, const Json&) override {}

private:
    std::string m_document;
};

// A club of 5 000 regulars, each with two finished tournaments.
std::string clubOf5000() {
    PlayerDatabase db;
    const char* first[] = {"Анна", "Борис", "Виктор", "Галина", "Дмитрий", "Joanna", "Oleh"};
    for (int i = 0; i < 5000; ++i) {
        DbPlayer p;
        p.id = QStringLiteral("player-%1").arg(i);
        p.name = QStringLiteral("%1 %2").arg(QString::fromUtf8(first[i % 7])).arg(i);
        p.nickname = i % 3 == 0 ? QStringLiteral("nick%1").arg(i) : QString();
        p.phone = QStringLiteral("+380 67 %1").arg(1000000 + i);
        p.createdAt = 1'700'000'000'000 + i;
        db.dbPlayers.push_back(p);
        for (int g = 0; g < 2; ++g) {
            GameRecord r;
            r.tournamentName = QStringLiteral("Friday Turbo");
            r.date = 1'700'000'000'000 + g;
            r.placement = 1 + (i + g) % 9;
            r.totalPlayers = 18;
            r.buyIn = 500;
            r.totalSpent = 800;
            r.ratingPoints = 10 - *r.placement;
            r.id = QStringLiteral("game-%1-%2").arg(i).arg(g);
            db.gameHistory[p.id].push_back(r);
        }
    }
    return fieldio::toJson(db).dump();
}

struct Club {
    QuietBridge bridge{clubOf5000()};
    UuidGenerator ids;
    SystemTimeSource time;
    PlayerDatabaseStore store{bridge, ids, time};
    Club() { store.loadFromDisk(); }
};

}  // namespace

// Registration's search of the club's 5 000 players as the operator types. Must stay under a
// median of 2 ms.
static void BM_SearchPlayers(benchmark::State& state) {
    Club club;
    const QString queries[] = {QStringLiteral("ann"), QStringLiteral("67 1002"),
                               QStringLiteral("NICK12"), QStringLiteral("zzz")};
    std::size_t found = 0;
    int i = 0;
    for (auto _ : state) {
        found += club.store.searchPlayers(queries[i++ % 4]).size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_SearchPlayers)
    ->Name("search 5 000 database players (< 2 ms)")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The database tab's list as the operator types into its search field, over 5 000 players: the
// list filtered, each row's statistics and rating, and the view told the change. Must stay under
// a median of 5 ms a keystroke.
static void BM_DatabaseListKeystroke(benchmark::State& state) {
    Club club;
    MemoryStorage storage;
    LanguageStore language(storage);
    StringLookup strings(language);
    DatabaseScreenModel list(club.store, strings);
    const QString typed[] = {QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("ann"),
                             QStringLiteral("an"), QStringLiteral("a"), QString()};
    int i = 0;
    for (auto _ : state) {
        list.setSearchText(typed[i++ % 6]);
    }
    benchmark::DoNotOptimize(list.count());
}
BENCHMARK(BM_DatabaseListKeystroke)
    ->Name("a keystroke in the database tab's search over 5 000 players (< 5 ms)")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One change of the 5 000-player database and its save handed over, as the GUI thread sees it:
// the document itself is written out on the writer thread. Must stay under a median of 5 ms.
static void BM_ChangeAndHandOver(benchmark::State& state) {
    Club club;
    const QString id = club.store.dbPlayers()[2500].id;
    qint64 adjustment = 0;
    for (auto _ : state) {
        club.store.adjustRating(id, ++adjustment);
        // The hand-over waits for the end of the event loop's turn; here it is that turn.
        QCoreApplication::sendPostedEvents(&club.store, QEvent::MetaCall);
        state.PauseTiming();
        club.store.flushSaves();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChangeAndHandOver)
    ->Name("one change of a 5 000-player database handed to the writer (< 5 ms)")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The writer's own share: the whole 5 000-player document as text, off the GUI thread.
static void BM_DocumentText(benchmark::State& state) {
    Club club;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fieldio::toJson(club.store.state()).dump());
    }
}
BENCHMARK(BM_DocumentText)
    ->Name("the 5 000-player document written as text, on the writer thread")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
