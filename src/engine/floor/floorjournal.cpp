#include "engine/floor/floorjournal.h"

#include <QDebug>
#include <algorithm>
#include <future>
#include <map>

namespace tablemark {

namespace {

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
    for (Json& stored : changes) {
        if (!stored.is_object()) {
            continue;
        }
        PlayerChange change;
        const Json* id = jsonvalues::field(stored, "id");
        const Json* row = jsonvalues::field(stored, "row");
        if (!id && entry->args.playerId) {
            change.id = *entry->args.playerId;
        } else if (!id || !jsonvalues::read(*id, change.id)) {
            continue;
        }
        if (!row || !jsonvalues::read(*row, change.row)) {
            continue;
        }
        for (auto [key, side] : {std::pair{"before", &change.before}, {"after", &change.after}}) {
            if (const auto it = stored.find(key); it != stored.end() && it->is_object()) {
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

// Reads the entries of one stored page that belong to it (a slot may still hold an older page
// it replaced only in part); nothing when the page does not read.
std::pair<qint64, std::vector<FloorJournal::EntryPtr>> readPage(int slot,
                                                                const std::string& text) {
    Json item = Json::parse(text, nullptr, false);
    qint64 page = -1;
    const Json* pageValue = item.is_object() ? jsonvalues::field(item, "page") : nullptr;
    Json* entries = item.is_object() && item.contains("entries") ? &item["entries"] : nullptr;
    if (!pageValue || !jsonvalues::read(*pageValue, page) || page < 0 ||
        page % FloorJournal::kPages != slot || !entries || !entries->is_array()) {
        return {-1, {}};
    }
    std::vector<FloorJournal::EntryPtr> kept;
    for (Json& stored : *entries) {
        if (!stored.is_object()) {
            continue;
        }
        auto entry = readEntry(stored);
        if (entry->seq >= 0 && entry->seq / FloorJournal::kPageSize == page &&
            !entry->action.isEmpty()) {
            kept.push_back(std::move(entry));
        }
    }
    return {page, std::move(kept)};
}


}  // namespace

FloorJournal::FloorJournal(KeyValueStorage& storage) : m_storage(storage) {}

void FloorJournal::restore() {
    std::vector<std::pair<int, std::string>> texts;
    for (int slot = 0; slot < kPages; ++slot) {
        auto read = m_storage.read(kKeyPrefix + std::to_string(slot));
        if (read.ok && read.value) {
            texts.emplace_back(slot, std::move(*read.value));
        }
    }
    // Reading is mostly parsing: the two halves of the pages are read side by side.
    const auto readRange = [&texts](std::size_t from, std::size_t to) {
        std::vector<std::pair<qint64, std::vector<EntryPtr>>> read;
        for (std::size_t i = from; i < to; ++i) {
            read.push_back(readPage(texts[i].first, texts[i].second));
        }
        return read;
    };
    const std::size_t half = texts.size() / 2;
    auto firstHalf = std::async(std::launch::async, readRange, std::size_t{0}, half);
    auto secondHalf = readRange(half, texts.size());
    std::map<qint64, std::vector<EntryPtr>> pages;
    for (auto* halfRead : {&secondHalf}) {
        for (auto& [page, entries] : *halfRead) {
            if (page >= 0) {
                pages[page] = std::move(entries);
            }
        }
    }
    for (auto& [page, entries] : firstHalf.get()) {
        if (page >= 0) {
            pages[page] = std::move(entries);
        }
    }
    m_entries.clear();
    if (pages.empty()) {
        return;
    }
    // The pages in use run without a gap down from the newest one.
    const qint64 newest = pages.rbegin()->first;
    qint64 oldest = newest;
    while (oldest > 0 && newest - (oldest - 1) < kPages && pages.count(oldest - 1) > 0) {
        --oldest;
    }
    for (qint64 page = oldest; page <= newest; ++page) {
        for (EntryPtr& entry : pages[page]) {
            if (m_entries.empty() || entry->seq > m_entries.back()->seq) {
                m_entries.push_back(std::move(entry));
            }
        }
    }
    m_highestPage = newest;
    m_nextSeq = m_entries.empty() ? newest * kPageSize : m_entries.back()->seq + 1;
}

int FloorJournal::doneCount() const {
    int count = static_cast<int>(m_entries.size());
    while (count > 0 && m_entries[static_cast<std::size_t>(count) - 1]->undone) {
        --count;
    }
    return count;
}

const JournalEntry& FloorJournal::append(JournalEntry entry) {
    const int done = doneCount();
    if (done < static_cast<int>(m_entries.size())) {
        m_nextSeq = m_entries[static_cast<std::size_t>(done)]->seq;
        m_entries.resize(static_cast<std::size_t>(done));
    }
    entry.seq = m_nextSeq++;
    entry.undone = false;
    m_entries.push_back(std::make_shared<const JournalEntry>(std::move(entry)));
    const qint64 page = pageOf(m_entries.back()->seq);
    // Pages past this one held undone entries that are gone now.
    for (qint64 later = m_highestPage; later > page; --later) {
        m_storage.put(slotKey(later), Json{{"page", later}, {"entries", Json::array()}});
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
    EntryPtr& slot = m_entries[static_cast<std::size_t>(index)];
    auto changed = std::make_shared<JournalEntry>(*slot);
    changed->undone = undone;
    slot = std::move(changed);
    writePage(pageOf(slot->seq));
}

void FloorJournal::dropOldPages() {
    const qint64 oldestKept = m_highestPage - kPages + 1;
    const auto firstKept =
        std::find_if(m_entries.begin(), m_entries.end(),
                     [&](const EntryPtr& e) { return pageOf(e->seq) >= oldestKept; });
    m_entries.erase(m_entries.begin(), firstKept);
}

void FloorJournal::writePage(qint64 page) {
    // The page's entries are shared and never changed: the storage serialises them on its own
    // thread from this copy of pointers.
    std::vector<EntryPtr> onPage;
    for (auto it = m_entries.rbegin(); it != m_entries.rend() && pageOf((*it)->seq) >= page;
         ++it) {
        if (pageOf((*it)->seq) == page) {
            onPage.push_back(*it);
        }
    }
    std::reverse(onPage.begin(), onPage.end());
    m_storage.putMade(slotKey(page), [page, onPage = std::move(onPage)] {
        Json entries = Json::array();
        for (const EntryPtr& entry : onPage) {
            entries.push_back(storedEntry(*entry));
        }
        return Json{{"page", page}, {"entries", std::move(entries)}};
    });
}

}  // namespace tablemark
