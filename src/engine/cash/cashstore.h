#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/cash/cashrecords.h"
#include "engine/persist/persistedstore.h"

namespace tablemark {

// One item of the cash night changed by an action, each side as stored (absent where it did
// not exist): a table, a sitting, a waiting-list entry, or the night's start ("night").
struct CashItemChange {
    QString kind;
    QString id;
    int row = 0;
    std::optional<Json> before;
    std::optional<Json> after;
};

template <class V>
void fields(V& v, CashItemChange& c) {
    v("kind", c.kind);
    v("id", c.id, fieldio::OmitWhenEmpty);
    v("row", c.row);
    v("before", c.before, fieldio::OmitWhenEmpty);
    v("after", c.after, fieldio::OmitWhenEmpty);
}

// The cash night in progress: tables, sittings with their money, and the waiting lists. While
// the floor records an action the store keeps each touched item as it was, so the journal can
// take the action back.
class CashStore : public RecordStore<CashState> {
    Q_OBJECT
public:
    static constexpr const char* kKey = "poker-cash";

    explicit CashStore(KeyValueStorage& storage, QObject* parent = nullptr);

    const CashTable* table(const QString& id) const;
    const CashTable* openTable(int number) const;
    const CashPlayer* player(const QString& id) const;
    const CashWaiting* waiting(const QString& id) const;

    // The night begins with its first table, waiting person or sitting.
    void startNight(const QString& id, qint64 at);
    void addTable(const CashTable& table);
    void changeTable(const QString& id, const std::function<void(CashTable&)>& change);
    void addPlayer(const CashPlayer& player);
    void changePlayer(const QString& id, const std::function<void(CashPlayer&)>& change);
    void addWaiting(const CashWaiting& entry);
    void changeWaiting(const QString& id, const std::function<void(CashWaiting&)>& change);
    // The night is over: nothing of it stays.
    void clearNight();

    // Records the items the next changes touch, until `endCapture` hands over what changed.
    void beginCapture();
    std::vector<CashItemChange> endCapture();
    // Whether every changed item now stands as on that side of the changes.
    bool stands(const std::vector<CashItemChange>& changes, bool afterSide) const;
    // Puts every changed item as on that side (an undo takes the before side, a redo the after).
    void applyChanges(const std::vector<CashItemChange>& changes, bool afterSide);

protected:
    // A long night's sittings serialise on the storage's thread, from a copy.
    KeyValueStorage::ItemMaker persistedStateMaker() const override {
        return [state = m_state] { return fieldio::toJson(state); };
    }

private:
    struct Captured {
        QString kind;
        QString id;
        int row = 0;
        std::optional<Json> before;
    };

    void touch(const char* kind, const QString& id, int row, std::optional<Json> before);
    std::optional<Json> itemNow(const QString& kind, const QString& id) const;

    bool m_capturing = false;
    std::vector<Captured> m_captured;
};

}  // namespace tablemark
