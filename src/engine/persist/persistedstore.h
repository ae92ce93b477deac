#pragma once

#include <QObject>

#include "engine/persist/fields.h"
#include "engine/persist/persisteditem.h"

namespace tablemark {

// The shared life of a persisted store: restore once before the first view, repair what was
// restored, and after every change write the item and then notify.
class PersistedStore : public QObject {
    Q_OBJECT
public:
    PersistedStore(KeyValueStorage& storage, std::string key, QObject* parent = nullptr);

    // Lays the stored fields over the current (initial) state and runs the repair; the merged
    // state itself is not written back, a repair's change is.
    PersistedItem::Status restore();

signals:
    void changed();

protected:
    // Lays every field present in `state` over the current state.
    virtual void applyStored(const Json& state) = 0;
    // Fixes a restored state; returns whether it changed anything.
    virtual bool repair() { return false; }
    // The persisted selection of the current state.
    virtual Json persistedState() const = 0;
    // What makes that selection when the storage writes it; by default it is made at once. A
    // large store hands over a copy of its state instead, to be serialised off this thread.
    virtual KeyValueStorage::ItemMaker persistedStateMaker() const {
        return [state = persistedState()] { return state; };
    }

    // Writes the item and notifies; every action ends with it.
    void commit();
    // Writes the item without notifying (a change that has its own signal).
    void writeItem();
    // Called after each write of the item.
    virtual void written() {}

private:
    PersistedItem m_item;
};

// A persisted store over one state record whose field list is what it stores. Actions change
// the state through `update`, which writes the item and notifies.
template <class State>
class RecordStore : public PersistedStore {
public:
    using PersistedStore::PersistedStore;

    const State& state() const { return m_state; }

protected:
    template <class Change>
    void update(Change&& change) {
        change(m_state);
        commit();
    }

    void applyStored(const Json& stored) override { fieldio::readOver(stored, m_state); }
    Json persistedState() const override { return fieldio::toJson(m_state); }

    State m_state;
};

}  // namespace tablemark
