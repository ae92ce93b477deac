#pragma once

#include <map>
#include <optional>
#include <string>

namespace tablemark {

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
};

// An in-memory storage (tests, and the seed of a fresh restart in them).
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
