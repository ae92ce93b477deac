/*
 * Callers leave items in a map of latest values and mark their keys dirty; a worker thread takes a
 * snapshot of those items and writes it to the target, so queueing a change does not wait for the
 * target. Keys that fail go back into the dirty set for the next round. One mutex guards the queue
 * state and another the target; they are taken one after the other, never nested, so callers can
 * still queue during a slow write. The target must outlive this object, because the destructor
 * joins a worker that may still be writing.
 */
#include "engine/persist/writebehindstorage.h"

#include <QDebug>
#include <algorithm>
#include <chrono>

namespace tablemark {

namespace {

// A maker runs here each time its text is needed, on the worker or on a reading thread and with a
// mutex held, so it must tolerate repeated calls and must not call back into this storage.
std::string textOf(const std::variant<std::string, Json, KeyValueStorage::ItemMaker>& item) {
    if (const auto* text = std::get_if<std::string>(&item)) {
        return *text;
    }
    if (const auto* json = std::get_if<Json>(&item)) {
        return json->dump();
    }
    return std::get<KeyValueStorage::ItemMaker>(item)().dump();
}

}  // namespace

WriteBehindStorage::WriteBehindStorage(KeyValueStorage& target, QObject* parent)
    : WriteBehindStorage(target, Pacing{}, parent) {}

WriteBehindStorage::WriteBehindStorage(KeyValueStorage& target, Pacing pacing, QObject* parent)
    : QObject(parent),
      m_target(target),
      m_pacing(pacing),
      m_shownFault(target.fault()),
      m_fault(m_shownFault) {
    if (m_fault.isFault()) {
        qWarning().noquote() << "[storage] changes are not being saved:" << m_fault.detail;
    }
    // Started last, because `run()` uses the other members and the check above reads `m_fault`
    // without the lock.
    m_thread = std::thread([this] { run(); });
}

WriteBehindStorage::~WriteBehindStorage() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
    if (!m_dirty.empty()) {
        qCritical().noquote() << "[storage] the last changes could not be written:"
                              << m_fault.detail;
    }
}

KeyValueStorage::ReadResult WriteBehindStorage::read(const std::string& key) {
    {
        const std::lock_guard lock(m_mutex);
        if (const auto it = m_latest.find(key); it != m_latest.end()) {
            return {true, textOf(*it->second)};
        }
    }
    ReadResult result;
    {
        const std::lock_guard target(m_targetMutex);
        if (!m_target.isAvailable()) {
            return {true, std::nullopt};  // nothing could be opened: nothing is stored
        }
        result = m_target.read(key);
    }
    if (result.ok && result.value) {
        // Kept, so a file made afresh after a fault gets this item back too.
        const std::lock_guard lock(m_mutex);
        // `try_emplace` lets a newer value win if one was queued while the target was being read
        // without `m_mutex`. The key is not marked dirty, since the target already holds this
        // value.
        m_latest.try_emplace(key, std::make_shared<const Item>(*result.value));
    }
    return result;
}

bool WriteBehindStorage::write(const std::string& key, const std::string& value) {
    queue(key, value);
    return true;
}

void WriteBehindStorage::put(const std::string& key, Json item) {
    queue(key, std::move(item));
}

void WriteBehindStorage::putMade(const std::string& key, ItemMaker make) {
    queue(key, std::move(make));
}

void WriteBehindStorage::queue(const std::string& key, Item item) {
    {
        const std::lock_guard lock(m_mutex);
        // Replaces the pointer, not the item it points to: the worker may still be writing the old
        // one from its batch.
        m_latest[key] = std::make_shared<const Item>(std::move(item));
        m_dirty.insert(key);
    }
    m_wake.notify_all();
}

bool WriteBehindStorage::flush(int timeoutMs) {
    std::unique_lock lock(m_mutex);
    // An empty dirty set is not enough, since the worker clears it before it writes; `m_busy`
    // covers that gap.
    m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                    [this] { return !m_busy && (m_dirty.empty() || m_fault.isFault()); });
    return !m_busy && m_dirty.empty() && !m_fault.isFault();
}

int WriteBehindStorage::retryPauseMs(int failures) const {
    // With the default pacing, failures 1, 2 and 5 give 500, 1000 and 8000 ms, and the sixth is
    // cut from 16000 to 10000. The limit of 16 keeps the shift within 64 bits however long the
    // fault lasts.
    const int doublings = std::min(failures, 16);
    return static_cast<int>(
        std::min<qint64>(static_cast<qint64>(m_pacing.firstRetryMs) << std::max(0, doublings - 1),
                         m_pacing.longestRetryMs));
}

void WriteBehindStorage::run() {
    std::unique_lock lock(m_mutex);
    int failures = m_fault.isFault() ? 1 : 0;
    for (;;) {
        if (!m_fault.isFault()) {
            m_wake.wait(lock, [this] { return m_stopping || !m_dirty.empty(); });
            if (m_dirty.empty()) {
                return;  // stopping with everything written
            }
        } else {
            // A stop while failing gets one more attempt without the pause.
            m_wake.wait_for(lock, std::chrono::milliseconds(retryPauseMs(failures)),
                            [this] { return m_stopping; });
        }
        const bool recovering = m_fault.isFault();
        std::vector<std::pair<std::string, std::shared_ptr<const Item>>> batch;
        for (const auto& [key, item] : m_latest) {
            if (recovering || m_dirty.count(key) != 0) {
                batch.emplace_back(key, item);
            }
        }
        // Cleared before unlocking, so a key queued again during the write stays marked and gets
        // another round.
        m_dirty.clear();
        m_busy = true;
        lock.unlock();

        std::vector<std::string> unwritten;
        const StorageFault fault = writeBatch(batch, recovering, unwritten);

        lock.lock();
        m_busy = false;
        m_dirty.insert(unwritten.begin(), unwritten.end());
        report(fault);
        failures = fault.isFault() ? failures + 1 : 0;
        m_idle.notify_all();
        if (m_stopping && fault.isFault()) {
            return;
        }
    }
}

StorageFault WriteBehindStorage::writeBatch(
    const std::vector<std::pair<std::string, std::shared_ptr<const Item>>>& batch,
    bool recoverFirst, std::vector<std::string>& unwritten) {
    const std::lock_guard target(m_targetMutex);
    StorageFault fault;
    if (recoverFirst && !m_target.recover()) {
        fault = m_target.fault();
    }
    for (const auto& [key, item] : batch) {
        // After the first failure the rest are not tried: if b fails in a, b, c, then b and c are
        // returned as unwritten.
        if (!fault.isFault() && !m_target.write(key, textOf(*item))) {
            fault = m_target.fault();
            // A refusal without a fault would pass for success, and the worker would retry at
            // once, without a pause.
            if (!fault.isFault()) {
                fault = {StorageFault::Kind::Unreachable, QStringLiteral("the write failed")};
            }
        }
        if (fault.isFault()) {
            unwritten.push_back(key);
        }
    }
    return fault;
}

void WriteBehindStorage::report(const StorageFault& fault) {
    if (fault == m_fault) {
        return;
    }
    if (fault.isFault() && !m_fault.isFault()) {
        qWarning().noquote() << "[storage] changes are not being saved:" << fault.detail;
    } else if (!fault.isFault()) {
        qInfo().noquote() << "[storage] saving works again";
    }
    m_fault = fault;
    // Queued because the caller holds `m_mutex`, which a slot that writes would need, and because
    // `m_shownFault` is read without a lock on the owning thread.
    QMetaObject::invokeMethod(
        this,
        [this, fault] {
            m_shownFault = fault;
            emit faultChanged();
        },
        Qt::QueuedConnection);
}

}  // namespace tablemark
