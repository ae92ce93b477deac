#pragma once

#include <QObject>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <variant>

#include "engine/persist/keyvaluestorage.h"

namespace tablemark {

// Writes the stores' items behind them, on a worker thread, keeping only the latest value per
// key: a large item never freezes the window, and a slow disk never holds up the clock.
//
// A failed write is not lost: the item stays pending and the worker tries again after a pause
// that grows with each failure, asking the storage to recover (reopen) first, so saving resumes
// by itself when the disk has room again or the folder can be written. Once it does, the latest
// value of every item is written whole, since the file may have been made afresh. The fault is
// logged once when it starts and once when it ends, and `fault()` tells the window.
class WriteBehindStorage : public QObject, public KeyValueStorage {
    Q_OBJECT
public:
    // Pauses between attempts while writes fail.
    struct Pacing {
        int firstRetryMs = 500;
        int longestRetryMs = 10'000;
    };

    explicit WriteBehindStorage(KeyValueStorage& target, QObject* parent = nullptr);
    WriteBehindStorage(KeyValueStorage& target, Pacing pacing, QObject* parent = nullptr);
    // Writes what is pending (one last attempt when the storage is failing), then stops.
    ~WriteBehindStorage() override;

    // Always takes items: what cannot be written yet is kept until it can.
    bool isAvailable() const override { return true; }
    ReadResult read(const std::string& key) override;
    bool write(const std::string& key, const std::string& value) override;
    void put(const std::string& key, Json item) override;
    void putMade(const std::string& key, ItemMaker make) override;

    // The fault as last reported to the owning thread; None while writes work.
    StorageFault fault() const override { return m_shownFault; }
    bool recover() override { return !m_shownFault.isFault(); }

    // Waits until every item handed over is written, the storage fails, or `timeoutMs` passes;
    // returns whether everything is written.
    bool flush(int timeoutMs);

signals:
    // `fault()` changed (delivered on the owning thread).
    void faultChanged();

private:
    using Item = std::variant<std::string, Json, ItemMaker>;

    void queue(const std::string& key, Item item);
    void run();
    // Writes the items in order; returns the fault and the keys left unwritten.
    StorageFault writeBatch(
        const std::vector<std::pair<std::string, std::shared_ptr<const Item>>>& batch,
        bool recoverFirst, std::vector<std::string>& unwritten);
    void report(const StorageFault& fault);
    int retryPauseMs(int failures) const;

    KeyValueStorage& m_target;
    const Pacing m_pacing;
    StorageFault m_shownFault;

    std::mutex m_mutex;  // guards the members below
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::map<std::string, std::shared_ptr<const Item>> m_latest;
    std::set<std::string> m_dirty;
    StorageFault m_fault;
    bool m_busy = false;
    bool m_stopping = false;

    std::mutex m_targetMutex;  // one user of the target at a time
    std::thread m_thread;
};

}  // namespace tablemark
