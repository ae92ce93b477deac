#pragma once

#include <string>

#include "bridge/bridge.h"
#include "engine/persist/keyvaluestorage.h"

namespace tablemark {

// One persisted store's item: the envelope {"state": …, "version": 0} under the store's key.
class PersistedItem {
public:
    enum class Status {
        Missing,       // no item: the initial state stays
        WrongVersion,  // a version other than 0: ignored, with a console error
        Unreadable,    // not readable or not JSON: the initial state stays, no repair
        Found,         // `state` holds the stored fields
    };
    struct Loaded {
        Status status = Status::Missing;
        Json state;
    };

    PersistedItem(KeyValueStorage& storage, std::string key);

    Loaded load() const;
    // Hands the envelope to the storage; without storage it warns that the item cannot be
    // updated.
    void save(Json state) const;
    // The same with the state made when the storage writes it (see `putMade`).
    void saveMade(KeyValueStorage::ItemMaker state) const;

    const std::string& key() const { return m_key; }

private:
    KeyValueStorage& m_storage;
    std::string m_key;
};

}  // namespace tablemark
