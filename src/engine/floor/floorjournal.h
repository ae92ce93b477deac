#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/floor/journalentry.h"
#include "engine/persist/keyvaluestorage.h"

namespace tablemark {

// The evening's journal of floor actions, kept in the live-state storage in pages of entries:
// an action writes only the page it lands on, so a long evening costs each action the same. The
// oldest page goes when the journal would hold more than kPages pages.
//
// At start only the newest page is read whole; an older page is read when one of its entries is
// first asked for (the journal's view scrolls to it, undo reaches it), so a long journal costs
// the start little.
//
// Entries are numbered without a gap. Undone entries stay at the end, marked, until the next
// action replaces them (redo walks them).
class FloorJournal {
public:
    static constexpr int kPageSize = 100;
    static constexpr int kPages = 50;
    static constexpr const char* kKeyPrefix = "floor-journal-";

    using EntryPtr = std::shared_ptr<const JournalEntry>;

    explicit FloorJournal(KeyValueStorage& storage);

    // Reads the stored pages; entries that do not read are left out.
    void restore();

    int size() const { return static_cast<int>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    // The entry at `index` (0 is the oldest kept).
    const JournalEntry& at(int index) const { return *shared(index); }
    EntryPtr shared(int index) const;
    const JournalEntry& back() const { return at(size() - 1); }
    // The index of the entry numbered `seq`, or -1.
    int indexOf(qint64 seq) const;
    // The entries not undone, from the start.
    int doneCount() const;

    // Drops the undone entries at the end, then adds `entry` with the next number.
    const JournalEntry& append(JournalEntry entry);
    // Marks the entry at `index` undone or done again.
    void setUndone(int index, bool undone);

private:
    static qint64 pageOf(qint64 seq) { return seq / kPageSize; }
    // Fills the entries of a page kept unread.
    void readLater(qint64 page) const;
    void writePage(qint64 page);
    void dropOldPages();

    KeyValueStorage& m_storage;
    // Oldest first; an entry of a page not read yet is empty until it is asked for.
    mutable std::vector<EntryPtr> m_entries;
    // The stored text of the pages not read yet.
    mutable std::map<qint64, std::string> m_unread;
    qint64 m_firstSeq = 0;
    qint64 m_nextSeq = 0;
    // The highest page written or read, so pages emptied by a dropped redo are written empty.
    qint64 m_highestPage = -1;
};

}  // namespace tablemark
