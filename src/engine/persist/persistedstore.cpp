/*
 * Runs a store's load, repair and save in a fixed order around the virtual hooks, which is why
 * restore() is called on the finished object and not by this constructor.
 */
#include "engine/persist/persistedstore.h"

namespace tablemark {

PersistedStore::PersistedStore(KeyValueStorage& storage, std::string key, QObject* parent)
    : QObject(parent), m_item(storage, std::move(key)) {}

PersistedItem::Status PersistedStore::restore() {
    const PersistedItem::Loaded loaded = m_item.load();
    // Without a found item the state stays untouched and changed() is not emitted.
    if (loaded.status != PersistedItem::Status::Found) {
        return loaded.status;
    }
    applyStored(loaded.state);
    if (repair()) {
        m_item.save(persistedState());
    }
    emit changed();
    return loaded.status;
}

void PersistedStore::commit() {
    writeItem();
    emit changed();
}

void PersistedStore::writeItem() {
    m_item.saveMade(persistedStateMaker());
    written();
}

}  // namespace tablemark
