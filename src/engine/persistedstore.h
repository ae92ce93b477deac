#pragma once

#include <QObject>

#include "engine/persisteditem.h"

namespace tablemark {

// The shared life of a persisted store: restore once before the first view, repair what was
// restored, and after every change write the item and then notify.
class PersistedStore : public QObject {
    Q_OBJECT
public:
    PersistedStore(KeyValueStorage& storage, std::string key, QObject* parent = nullptr);

    // Merges the stored state one level deep over the current (initial) state and runs the
    // repair; the merged state itself is not written back, a repair's change is.
    PersistedItem::Status restore();

signals:
    void changed();

protected:
    // Replaces every field present in `state` as a whole; absent fields stay.
    virtual void applyStored(const Json& state) = 0;
    // Fixes a restored state; returns whether it changed anything.
    virtual bool repair() { return false; }
    // The persisted selection of the current state.
    virtual Json persistedState() const = 0;

    // Writes the item and notifies; every action ends with it.
    void commit();

private:
    PersistedItem m_item;
};

}  // namespace tablemark
