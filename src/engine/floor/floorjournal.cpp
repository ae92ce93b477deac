#include "engine/floor/floorjournal.h"

#include <QDebug>
#include <algorithm>
#include <map>

namespace tablemark {

namespace {

std::string slotKey(qint64 page) {
    return FloorJournal::kKeyPrefix + std::to_string(page % FloorJournal::kPages);
}

}  // namespace

FloorJournal::FloorJournal(KeyValueStorage& storage) : m_storage(storage) {}

void FloorJournal::restore() {
    std::map<qint64, std::vector<EntryPtr>> pages;
    for (int slot = 0; slot < kPages; ++slot) {
        const auto read = m_storage.read(kKeyPrefix + std::to_string(slot));
        if (!read.ok || !read.value) {
            continue;
        }
        const Json item = Json::parse(*read.value, nullptr, false);
        qint64 page = -1;
        const Json* pageValue = item.is_object() ? jsonvalues::field(item, "page") : nullptr;
        const Json* entries = item.is_object() ? jsonvalues::field(item, "entries") : nullptr;
        if (!pageValue || !jsonvalues::read(*pageValue, page) || page < 0 ||
            page % kPages != slot || !entries || !entries->is_array()) {
            continue;
        }
        std::vector<EntryPtr>& kept = pages[page];
        for (const Json& stored : *entries) {
            if (!stored.is_object()) {
                continue;
            }
            auto entry = std::make_shared<JournalEntry>(fieldio::fromJson<JournalEntry>(stored));
            if (entry->seq >= 0 && pageOf(entry->seq) == page && !entry->action.isEmpty()) {
                kept.push_back(std::move(entry));
            }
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
            entries.push_back(fieldio::toJson(*entry));
        }
        return Json{{"page", page}, {"entries", std::move(entries)}};
    });
}

}  // namespace tablemark
