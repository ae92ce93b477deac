#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "bridge/bridge.h"

namespace tablemark {

// Why a storage cannot keep changes at present.
struct StorageFault {
    enum class Kind {
        None,         // changes are kept
        NoFolder,     // the data folder cannot be made or found
        ReadOnly,     // the folder or the file cannot be written
        DiskFull,     // the volume has no room left
        Unreachable,  // the file cannot be opened or written for another reason
    };
    Kind kind = Kind::None;
    QString detail;  // the system's own words: the folder, SQLite's message

    bool isFault() const { return kind != Kind::None; }
    bool operator==(const StorageFault& o) const { return kind == o.kind && detail == o.detail; }
    bool operator!=(const StorageFault& o) const { return !(*this == o); }
};

// The storage of the persisted stores: text items by key that survive a restart.
class KeyValueStorage {
public:
    struct ReadResult {
        bool ok = true;                    // false: the item could not be read
        std::optional<std::string> value;  // empty: no item under that key
    };

    virtual ~KeyValueStorage() = default;
    virtual bool isAvailable() const = 0;
    virtual ReadResult read(const std::string& key) = 0;
    virtual bool write(const std::string& key, const std::string& value) = 0;
    // Hands over an item to be written; a storage that writes later serialises it then.
    virtual void put(const std::string& key, Json item) { write(key, item.dump()); }
    // Hands over an item made when it is written: a storage that writes on another thread builds
    // it there, so a large store's change costs its own thread only a copy of the state.
    using ItemMaker = std::function<Json()>;
    virtual void putMade(const std::string& key, ItemMaker make) { put(key, make()); }

    // What keeps writes from working, as last seen.
    virtual StorageFault fault() const { return {}; }
    // Tries to make the storage writable again after a failure; returns whether it is.
    virtual bool recover() { return !fault().isFault(); }
};

// An in-memory storage (tests, and the seed of a fresh restart in them). `setAvailable(false)`
// makes it refuse writes, as a full or read-only disk would.
class MemoryStorage : public KeyValueStorage {
public:
    bool isAvailable() const override { return m_available; }
    ReadResult read(const std::string& key) override {
        const auto it = m_items.find(key);
        return {true, it == m_items.end() ? std::nullopt : std::optional(it->second)};
    }
    bool write(const std::string& key, const std::string& value) override {
        if (!m_available) {
            return false;
        }
        m_items[key] = value;
        ++m_writes;
        return true;
    }
    StorageFault fault() const override {
        return m_available ? StorageFault{}
                           : StorageFault{StorageFault::Kind::DiskFull, QStringLiteral("full")};
    }

    void setAvailable(bool available) { m_available = available; }
    const std::map<std::string, std::string>& items() const { return m_items; }
    std::map<std::string, std::string>& items() { return m_items; }
    int writes() const { return m_writes; }

private:
    bool m_available = true;
    int m_writes = 0;
    std::map<std::string, std::string> m_items;
};

}  // namespace tablemark
