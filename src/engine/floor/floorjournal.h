#pragma once

#include <memory>
#include <vector>

#include "engine/floor/journalentry.h"
#include "engine/persist/keyvaluestorage.h"

namespace tablemark {

// The evening's journal of floor actions, kept in the live-state storage in pages of entries:
// an action writes only the page it lands on, so a long evening costs each action the same. The
// oldest page goes when the journal would hold more than kPages pages.
//
// Undone entries stay at the end, marked, until the next action replaces them (redo walks them).
class FloorJournal {
public:
    static constexpr int kPageSize = 100;
    static constexpr int kPages = 50;
    static constexpr const char* kKeyPrefix = "floor-journal-";

    using EntryPtr = std::shared_ptr<const JournalEntry>;

    explicit FloorJournal(KeyValueStorage& storage);

    // Reads the stored pages; entries that do not read are left out.
    void restore();

    const std::vector<EntryPtr>& entries() const { return m_entries; }
    // The entries not undone, from the start.
    int doneCount() const;

    // Drops the undone entries at the end, then adds `entry` with the next number.
    const JournalEntry& append(JournalEntry entry);
    // Marks the entry at `index` undone or done again.
    void setUndone(int index, bool undone);

private:
    static qint64 pageOf(qint64 seq) { return seq / kPageSize; }
    void writePage(qint64 page);
    void dropOldPages();

    KeyValueStorage& m_storage;
    std::vector<EntryPtr> m_entries;
    qint64 m_nextSeq = 0;
    // The highest page written or read, so pages emptied by a dropped redo are written empty.
    qint64 m_highestPage = -1;
};

}  // namespace tablemark
