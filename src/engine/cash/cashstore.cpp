/*
 * Keeps the running cash night and records what an action did to it, so the action can be undone
 * or redone. Between `beginCapture` and `endCapture` the add and change methods save each item's
 * earlier form through `touch`, then alter the state through `update`. `endCapture` pairs those
 * forms with the present ones and returns the differences. `stands` compares such a list with the
 * state, and `applyChanges` puts one side of it back. Items are matched by kind and id, so an id
 * has to be unique within its list.
 */
#include "engine/cash/cashstore.h"

#include <algorithm>

#include "engine/persist/jsonvalues.h"

namespace tablemark {

namespace {

template <class T>
int rowOf(const std::vector<T>& items, const QString& id) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const T& item) { return item.id == id; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The pointer goes into the vector itself, so adding or removing an item can leave it dangling.
template <class T>
const T* find(const std::vector<T>& items, const QString& id) {
    const int row = rowOf(items, id);
    return row < 0 ? nullptr : &items[static_cast<std::size_t>(row)];
}

// Puts one item as stored on a side: removed when absent, put back at its row when missing,
// otherwise replaced.
template <class T>
void putItem(std::vector<T>& items, const CashItemChange& change, const std::optional<Json>& side) {
    // The id decides where the item is now; the recorded row matters only when the item is
    // missing, since other rows may have moved meanwhile.
    const int row = rowOf(items, change.id);
    if (!side) {
        if (row >= 0) {
            items.erase(items.begin() + row);
        }
        return;
    }
    T item = fieldio::fromJson<T>(*side);
    if (row >= 0) {
        items[static_cast<std::size_t>(row)] = std::move(item);
        return;
    }
    // The list may be shorter than when the row was recorded: row 5 in a list of 3 becomes 3,
    // which appends.
    const int at = std::clamp(change.row, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + at, std::move(item));
}

// These texts go into the recorded changes and are compared again when changes are applied; a
// change whose kind matches none of them is passed over there.
const char* const kTable = "table";
const char* const kPlayer = "player";
const char* const kWaiting = "waiting";
const char* const kNight = "night";

}  // namespace

CashStore::CashStore(KeyValueStorage& storage, QObject* parent)
    : RecordStore(storage, kKey, parent) {}

const CashTable* CashStore::table(const QString& id) const {
    return find(m_state.tables, id);
}

const CashTable* CashStore::openTable(int number) const {
    for (const CashTable& t : m_state.tables) {
        if (t.number == number && !t.closedAt) {
            return &t;
        }
    }
    return nullptr;
}

const CashPlayer* CashStore::player(const QString& id) const {
    return find(m_state.players, id);
}

const CashWaiting* CashStore::waiting(const QString& id) const {
    return find(m_state.waiting, id);
}

// Has to run before the state is altered. Only the first touch of an item in a capture counts, so
// `before` is its form when the action began, however many steps follow.
void CashStore::touch(const char* kind, const QString& id, int row, std::optional<Json> before) {
    if (!m_capturing) {
        return;
    }
    for (const Captured& c : m_captured) {
        if (c.kind == QLatin1String(kind) && c.id == id) {
            return;
        }
    }
    m_captured.push_back({QString::fromLatin1(kind), id, row, std::move(before)});
}

void CashStore::startNight(const QString& id, qint64 at) {
    if (m_state.startedAt) {
        return;
    }
    // The earlier side is a JSON null, not an absent value, because `itemNow` also gives null for
    // a night that has not started and the two are compared.
    touch(kNight, {}, 0, Json(nullptr));
    update([&](CashState& s) {
        s.id = id;
        s.startedAt = at;
    });
}

void CashStore::addTable(const CashTable& table) {
    // The size before the push is the row the new item will get; the absent earlier side makes an
    // undo remove it.
    touch(kTable, table.id, static_cast<int>(m_state.tables.size()), std::nullopt);
    update([&](CashState& s) { s.tables.push_back(table); });
}

void CashStore::changeTable(const QString& id, const std::function<void(CashTable&)>& change) {
    const int row = rowOf(m_state.tables, id);
    if (row < 0) {
        return;
    }
    CashTable& t = m_state.tables[static_cast<std::size_t>(row)];
    // Serialised before `change` runs, as `t` refers to the live item. `change` must leave the id
    // alone: `endCapture` looks the item up by it and would otherwise find it gone.
    touch(kTable, id, row, fieldio::toJson(t));
    update([&](CashState&) { change(t); });
}

void CashStore::addPlayer(const CashPlayer& player) {
    touch(kPlayer, player.id, static_cast<int>(m_state.players.size()), std::nullopt);
    update([&](CashState& s) { s.players.push_back(player); });
}

void CashStore::changePlayer(const QString& id, const std::function<void(CashPlayer&)>& change) {
    const int row = rowOf(m_state.players, id);
    if (row < 0) {
        return;
    }
    CashPlayer& p = m_state.players[static_cast<std::size_t>(row)];
    touch(kPlayer, id, row, fieldio::toJson(p));
    update([&](CashState&) { change(p); });
}

void CashStore::addWaiting(const CashWaiting& entry) {
    touch(kWaiting, entry.id, static_cast<int>(m_state.waiting.size()), std::nullopt);
    update([&](CashState& s) { s.waiting.push_back(entry); });
}

void CashStore::changeWaiting(const QString& id, const std::function<void(CashWaiting&)>& change) {
    const int row = rowOf(m_state.waiting, id);
    if (row < 0) {
        return;
    }
    CashWaiting& w = m_state.waiting[static_cast<std::size_t>(row)];
    touch(kWaiting, id, row, fieldio::toJson(w));
    update([&](CashState&) { change(w); });
}

// Calls no `touch`, so clearing does not itself add items to a capture.
void CashStore::clearNight() {
    update([](CashState& s) { s = CashState{}; });
}

void CashStore::beginCapture() {
    // Drops what an earlier capture left if it was never ended.
    m_captured.clear();
    m_capturing = true;
}

// Has to build the same JSON as the callers of `touch`, since `endCapture` and `stands` compare
// the two for equality. A kind other than night, table or player is looked up in the waiting list.
std::optional<Json> CashStore::itemNow(const QString& kind, const QString& id) const {
    if (kind == QLatin1String(kNight)) {
        return m_state.startedAt
                   ? Json{{"id", jsonvalues::text(m_state.id)}, {"startedAt", *m_state.startedAt}}
                   : Json(nullptr);
    }
    if (kind == QLatin1String(kTable)) {
        const CashTable* t = table(id);
        return t ? std::optional(fieldio::toJson(*t)) : std::nullopt;
    }
    if (kind == QLatin1String(kPlayer)) {
        const CashPlayer* p = player(id);
        return p ? std::optional(fieldio::toJson(*p)) : std::nullopt;
    }
    const CashWaiting* w = waiting(id);
    return w ? std::optional(fieldio::toJson(*w)) : std::nullopt;
}

std::vector<CashItemChange> CashStore::endCapture() {
    m_capturing = false;
    std::vector<CashItemChange> changes;
    for (Captured& c : m_captured) {
        std::optional<Json> after = itemNow(c.kind, c.id);
        // An item that ended as it began is left out, so an action without effect gives an empty
        // list. Several edits of one item give a single change.
        if (after == c.before) {
            continue;
        }
        changes.push_back({c.kind, c.id, c.row, std::move(c.before), std::move(after)});
    }
    m_captured.clear();
    return changes;
}

// The comparison covers the whole item: a later edit of one stored field is enough for false. An
// empty list gives true.
bool CashStore::stands(const std::vector<CashItemChange>& changes, bool afterSide) const {
    return std::all_of(changes.begin(), changes.end(), [&](const CashItemChange& c) {
        return itemNow(c.kind, c.id) == (afterSide ? c.after : c.before);
    });
}

void CashStore::applyChanges(const std::vector<CashItemChange>& changes, bool afterSide) {
    // All items change inside one `update`. Nothing here calls `touch`, so an undo or redo is not
    // recorded as a new action.
    update([&](CashState& s) {
        const auto applyOne = [&](const CashItemChange& c) {
            const std::optional<Json>& side = afterSide ? c.after : c.before;
            if (c.kind == QLatin1String(kNight)) {
                // Cleared first, so a side that holds no start, null or absent, leaves the night
                // not started.
                s.id.clear();
                s.startedAt.reset();
                const Json* started = side ? jsonvalues::field(*side, "startedAt") : nullptr;
                const Json* id = side ? jsonvalues::field(*side, "id") : nullptr;
                if (started && id) {
                    jsonvalues::read(*id, s.id);
                    qint64 at = 0;
                    if (jsonvalues::read(*started, at)) {
                        s.startedAt = at;
                    }
                }
            } else if (c.kind == QLatin1String(kTable)) {
                putItem(s.tables, c, side);
            } else if (c.kind == QLatin1String(kPlayer)) {
                putItem(s.players, c, side);
            } else if (c.kind == QLatin1String(kWaiting)) {
                putItem(s.waiting, c, side);
            }
        };
        // Taken back in reverse, so rows return in the order they were taken.
        if (afterSide) {
            std::for_each(changes.begin(), changes.end(), applyOne);
        } else {
            std::for_each(changes.rbegin(), changes.rend(), applyOne);
        }
    });
}

}  // namespace tablemark
