#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "engine/persist/persistedstore.h"
#include "engine/persist/sqlitestorage.h"
#include "engine/persist/writebehindstorage.h"
#include "host/storagecommands.h"
#include "host/storageworker.h"

using namespace tablemark;

namespace {
const std::string& tenMegabyteDocument() {
    static const std::string doc = [] {
        std::string s = R"({"sessions":[)";
        while (s.size() < 10'400'000) {
            s += R"({"id":"3f1c","name":"Пятничный турнир","players":[1,2,3]},)";
        }
        s.back() = ']';
        s += '}';
        return s;
    }();
    return doc;
}
}  // namespace

// A 10 MiB game-history save through the storage worker, from the request to its reply.
// Must stay under 100 ms.
static void BM_SaveTenMegabyteHistory(benchmark::State& state) {
    QTemporaryDir dir;
    StorageWorker worker(std::make_shared<StorageCommands>(dir.path(), nullptr));
    for (auto _ : state) {
        state.PauseTiming();
        Json args{{"data", tenMegabyteDocument()}};  // the document as a store hands it over
        state.ResumeTiming();
        bool done = false;
        worker.submit(Command::SaveGameHistory, std::move(args),
                      [&](const CallResult&) { done = true; });
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    state.SetLabel("limit: < 100 ms per save");
}
BENCHMARK(BM_SaveTenMegabyteHistory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// What the calling (GUI) thread spends handing the same save over: the write itself happens on
// the worker thread.
static void BM_SubmitTenMegabyteHistory(benchmark::State& state) {
    QTemporaryDir dir;
    StorageWorker worker(std::make_shared<StorageCommands>(dir.path(), nullptr));
    int pending = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Json args{{"data", tenMegabyteDocument()}};
        state.ResumeTiming();
        ++pending;
        worker.submit(Command::SaveGameHistory, std::move(args),
                      [&](const CallResult&) { --pending; });
        state.PauseTiming();
        while (pending > 0) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        state.ResumeTiming();
    }
    state.SetLabel("the caller's share of a save; the write runs on the worker");
}
BENCHMARK(BM_SubmitTenMegabyteHistory)->Unit(benchmark::kMicrosecond)->Iterations(20);

namespace {

// A store whose one item is about 10 MB.
struct LargeState {
    QString document;
    qint64 revision = 0;
};
template <class V>
void fields(V& v, LargeState& s) {
    v("document", s.document);
    v("revision", s.revision);
}
class LargeStore : public RecordStore<LargeState> {
public:
    explicit LargeStore(KeyValueStorage& storage) : RecordStore(storage, "large") {
        m_state.document = QString::fromStdString(tenMegabyteDocument());
    }
    void bump() {
        update([](LargeState& s) { ++s.revision; });
    }
};

}  // namespace

// A change of a 10 MB store as the window's thread sees it: the item is handed to the
// write-behind storage, which serialises and writes it on its own thread. Must stay under a
// median of 50 ms.
static void BM_ChangeOfATenMegabyteStore(benchmark::State& state) {
    QTemporaryDir dir;
    SqliteStorage file(dir.path() + "/ui-state.sqlite");
    WriteBehindStorage storage(file);
    LargeStore store(storage);
    for (auto _ : state) {
        store.bump();
        state.PauseTiming();
        storage.flush(10'000);
        state.ResumeTiming();
    }
    state.SetLabel("limit: median < 50 ms");
}
BENCHMARK(BM_ChangeOfATenMegabyteStore)->Unit(benchmark::kMillisecond)->Iterations(10);
