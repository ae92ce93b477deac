#include "engine/floor/floorjournal.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

namespace tablemark {

namespace {

// Far beyond any evening; a larger stored number is not a page of this journal.
constexpr qint64 kMaxPage = 1'000'000'000'000;

std::string slotKey(qint64 page) {
    return FloorJournal::kKeyPrefix + std::to_string(page % FloorJournal::kPages);
}

// An entry read from its stored object. The players' changes are moved out of the object, not
// copied: they are most of a journal's bytes.
std::shared_ptr<JournalEntry> readEntry(Json& stored) {
    Json changes;
    if (const auto it = stored.find("players"); it != stored.end()) {
        changes = std::move(*it);
        stored.erase(it);
    }
    auto entry = std::make_shared<JournalEntry>(fieldio::fromJson<JournalEntry>(stored));
    if (!changes.is_array()) {
        return entry;
    }
    for (Json& item : changes) {
        if (!item.is_object()) {
            continue;
        }
        PlayerChange change;
        const Json* id = jsonvalues::field(item, "id");
        const Json* row = jsonvalues::field(item, "row");
        if (!id && entry->args.playerId) {
            change.id = *entry->args.playerId;
        } else if (!id || !jsonvalues::read(*id, change.id)) {
            continue;
        }
        if (!row || !jsonvalues::read(*row, change.row)) {
            continue;
        }
        for (auto [key, side] : {std::pair{"before", &change.before}, {"after", &change.after}}) {
            if (const auto it = item.find(key); it != item.end() && it->is_object()) {
                *side = std::move(*it);
            }
        }
        entry->players.push_back(std::move(change));
    }
    return entry;
}

// The entry as stored: members at their defaults are left out (most entries are neither undone
// nor range-closing, and come from the window), which keeps a long journal quick to read.
Json storedEntry(const JournalEntry& entry) {
    Json stored = fieldio::toJson(entry);
    for (const char* flag : {"closesRange", "undone"}) {
        if (stored[flag] == false) {
            stored.erase(flag);
        }
    }
    for (const char* number : {"count", "money"}) {
        if (stored[number] == 0) {
            stored.erase(number);
        }
    }
    if (entry.source == ActionSource{}) {
        stored.erase("source");
    }
    // A change to the player the action names does not repeat their id.
    if (entry.args.playerId) {
        for (Json& change : stored["players"]) {
            if (change["id"] == jsonvalues::text(*entry.args.playerId)) {
                change.erase("id");
            }
        }
    }
    return stored;
}

// Reads the entries of one stored page that belong to it, in order and without a gap; `page` is
// -1 when the text is not a page.
std::pair<qint64, std::vector<FloorJournal::EntryPtr>> readPage(const std::string& text) {
    Json item = Json::parse(text, nullptr, false);
    qint64 page = -1;
    const Json* pageValue = item.is_object() ? jsonvalues::field(item, "page") : nullptr;
    Json* entries = item.is_object() && item.contains("entries") ? &item["entries"] : nullptr;
    if (!pageValue || !jsonvalues::read(*pageValue, page) || page < 0 || page > kMaxPage ||
        !entries || !entries->is_array()) {
        return {-1, {}};
    }
    std::vector<FloorJournal::EntryPtr> kept;
    for (Json& stored : *entries) {
        if (!stored.is_object()) {
            continue;
        }
        auto entry = readEntry(stored);
        const qint64 expected = page * FloorJournal::kPageSize + static_cast<qint64>(kept.size());
        if (entry->seq == expected && !entry->action.isEmpty()) {
            kept.push_back(std::move(entry));
        }
    }
    return {page, std::move(kept)};
}

// The page number and the count of entries a stored page begins with
// (`{"page":12,"count":100,...`), without reading it all.
bool readHeader(const std::string& text, qint64& page, int& count) {
    const char* at = text.data();
    const char* end = at + text.size();
    const auto expect = [&](std::string_view literal) {
        if (static_cast<std::size_t>(end - at) < literal.size() ||
            std::string_view(at, literal.size()) != literal) {
            return false;
        }
        at += literal.size();
        return true;
    };
    const auto number = [&](auto& out) {
        const auto [next, error] = std::from_chars(at, end, out);
        at = next;
        return error == std::errc();
    };
    qint64 number64 = -1;
    int entries = -1;
    if (!expect("{\"page\":") || !number(number64) || !expect(",\"count\":") || !number(entries) ||
        !expect(",") || number64 < 0 || number64 > kMaxPage || entries < 0 ||
        entries > FloorJournal::kPageSize) {
        return false;
    }
    page = number64;
    count = entries;
    return true;
}

}  // namespace

FloorJournal::FloorJournal(KeyValueStorage& storage) : m_storage(storage) {}

void FloorJournal::restore() {
    struct Stored {
        int count = 0;
        std::string text;
        std::vector<EntryPtr> entries;  // when read already
        bool read = false;
    };
    std::map<qint64, Stored> pages;
    for (int slot = 0; slot < kPages; ++slot) {
        auto item = m_storage.read(kKeyPrefix + std::to_string(slot));
        if (!item.ok || !item.value) {
            continue;
        }
        qint64 page = -1;
        int count = 0;
        if (readHeader(*item.value, page, count)) {
            if (page % kPages == slot) {
                pages[page] = Stored{count, std::move(*item.value), {}, false};
            }
            continue;
        }
        // A page without its header is read at once.
        auto [number, entries] = readPage(*item.value);
        if (number >= 0 && number % kPages == slot) {
            const int count = static_cast<int>(entries.size());
            pages[number] = Stored{count, {}, std::move(entries), true};
        }
    }
    m_entries.clear();
    m_unread.clear();
    if (pages.empty()) {
        return;
    }
    // The newest page is read whole: it says what undo and redo reach. Pages emptied when a
    // redo was dropped stand after it and are passed over.
    for (;;) {
        Stored& last = pages.rbegin()->second;
        if (!last.read) {
            last.entries = readPage(last.text).second;
            last.count = static_cast<int>(last.entries.size());
            last.read = true;
        }
        if (last.count > 0 || pages.size() == 1) {
            break;
        }
        pages.erase(std::prev(pages.end()));
    }
    const qint64 newest = pages.rbegin()->first;
    // The pages in use run without a gap down from the newest one; all but the newest are full.
    qint64 oldest = newest;
    while (oldest > 0 && newest - (oldest - 1) < kPages && pages.count(oldest - 1) > 0 &&
           pages[oldest - 1].count == kPageSize) {
        --oldest;
    }
    for (qint64 page = oldest; page <= newest; ++page) {
        Stored& stored = pages[page];
        if (stored.read) {
            m_entries.insert(m_entries.end(), stored.entries.begin(), stored.entries.end());
        } else {
            m_entries.resize(m_entries.size() + static_cast<std::size_t>(stored.count));
            m_unread[page] = std::move(stored.text);
        }
    }
    m_highestPage = newest;
    m_firstSeq = oldest * kPageSize;
    m_nextSeq = m_firstSeq + static_cast<qint64>(m_entries.size());
    if (m_entries.empty()) {
        m_firstSeq = m_nextSeq = newest * kPageSize;
    }
}

FloorJournal::EntryPtr FloorJournal::shared(int index) const {
    EntryPtr& slot = m_entries[static_cast<std::size_t>(index)];
    if (!slot) {
        readLater(pageOf(m_firstSeq + index));
    }
    return slot;
}

void FloorJournal::readLater(qint64 page) const {
    const auto it = m_unread.find(page);
    std::vector<EntryPtr> read;
    if (it != m_unread.end()) {
        read = readPage(it->second).second;
        m_unread.erase(it);
    }
    // A page that no longer reads as its header promised keeps its lines, empty.
    const qint64 first = page * kPageSize;
    for (int i = 0; i < kPageSize; ++i) {
        const qint64 index = first + i - m_firstSeq;
        if (index < 0 || index >= static_cast<qint64>(m_entries.size())) {
            continue;
        }
        EntryPtr& slot = m_entries[static_cast<std::size_t>(index)];
        if (!slot) {
            if (i < static_cast<int>(read.size())) {
                slot = read[static_cast<std::size_t>(i)];
            } else {
                auto blank = std::make_shared<JournalEntry>();
                blank->seq = first + i;
                slot = std::move(blank);
            }
        }
    }
}

int FloorJournal::indexOf(qint64 seq) const {
    const qint64 index = seq - m_firstSeq;
    return index >= 0 && index < static_cast<qint64>(m_entries.size()) ? static_cast<int>(index)
                                                                       : -1;
}

int FloorJournal::doneCount() const {
    int count = size();
    while (count > 0 && at(count - 1).undone) {
        --count;
    }
    return count;
}

const JournalEntry& FloorJournal::append(JournalEntry entry) {
    const int done = doneCount();
    if (done < size()) {
        m_nextSeq = m_firstSeq + done;
        m_entries.resize(static_cast<std::size_t>(done));
    }
    if (m_entries.empty()) {
        m_firstSeq = m_nextSeq;
    }
    entry.seq = m_nextSeq++;
    entry.undone = false;
    m_entries.push_back(std::make_shared<const JournalEntry>(std::move(entry)));
    const qint64 page = pageOf(m_entries.back()->seq);
    // Pages past this one held undone entries that are gone now.
    for (qint64 later = m_highestPage; later > page; --later) {
        m_storage.put(slotKey(later),
                      Json{{"page", later}, {"count", 0}, {"entries", Json::array()}});
    }
    m_highestPage = page;
    dropOldPages();
    writePage(page);
    return *m_entries.back();
}

void FloorJournal::setUndone(int index, bool undone) {
    if (index < 0 || index >= static_cast<int>(m_entries.size())) {
        return;
    }
    auto changed = std::make_shared<JournalEntry>(*shared(index));
    EntryPtr& slot = m_entries[static_cast<std::size_t>(index)];
    changed->undone = undone;
    slot = std::move(changed);
    writePage(pageOf(slot->seq));
}

void FloorJournal::dropOldPages() {
    const qint64 oldestKept = (m_highestPage - kPages + 1) * kPageSize;
    if (m_firstSeq >= oldestKept) {
        return;
    }
    const auto dropped = std::min<qint64>(oldestKept - m_firstSeq, size());
    m_entries.erase(m_entries.begin(), m_entries.begin() + dropped);
    m_firstSeq += dropped;
    m_unread.erase(m_unread.begin(), m_unread.lower_bound(pageOf(m_firstSeq)));
}

void FloorJournal::writePage(qint64 page) {
    // The page's entries are shared and never changed: the storage serialises them on its own
    // thread from this copy of pointers.
    std::vector<EntryPtr> onPage;
    for (qint64 seq = std::max(page * kPageSize, m_firstSeq);
         seq < (page + 1) * kPageSize && indexOf(seq) >= 0; ++seq) {
        onPage.push_back(shared(indexOf(seq)));
    }
    m_storage.putMade(slotKey(page), [page, onPage = std::move(onPage)] {
        Json entries = Json::array();
        for (const EntryPtr& entry : onPage) {
            entries.push_back(storedEntry(*entry));
        }
        const auto count = static_cast<qint64>(entries.size());
        return Json{{"page", page}, {"count", count}, {"entries", std::move(entries)}};
    });
}

}  // namespace tablemark
