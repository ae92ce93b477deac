#pragma once

#include <QObject>
#include <map>
#include <optional>

#include "engine/floor/floorjournal.h"
#include "engine/floor/floortable.h"
#include "engine/players/player.h"

namespace tablemark {

class Notices;

// What became of an action: done, or refused with the reason's text key.
struct FloorOutcome {
    bool done = false;
    QString refusal;
};

// Where every floor action is checked, performed and written to the evening's journal, whatever
// its source: the window's view models, the keyboard, a remote device. A refused action is told
// to the operator as a notice with its reason; nothing is refused silently. Undo and redo walk
// the journal back and forth, up to the last entry that closes the range (a reset, a mode switch,
// a template loaded, a finished tournament).
class Floor : public QObject {
    Q_OBJECT
public:
    Floor(FloorStores stores, FloorJournal& journal, Notices& notices, QObject* parent = nullptr);
    ~Floor() override;

    FloorOutcome perform(FloorAction action, const ActionArgs& args = {},
                         const ActionSource& source = {});
    // An action called by name with its arguments as JSON (a remote device, the palette).
    FloorOutcome perform(const QString& name, const Json& args, const ActionSource& source);
    // Why the action would be refused now (a text key), or nullptr; tells nobody.
    Refusal check(FloorAction action, const ActionArgs& args = {}) const;
    // Why a purchase type could not be bought now by anyone (a text key), or nullptr.
    Refusal checkOnSale(const QString& typeKey) const;

    FloorOutcome undo();
    FloorOutcome redo();
    // Undoes the entry numbered `seq` if it is still the last one undo reaches.
    FloorOutcome undoEntry(qint64 seq);
    // The entry undo or redo would act on, or nullptr (for undo: none, or the range is closed).
    const JournalEntry* nextToUndo() const;
    const JournalEntry* nextToRedo() const;

    // Reads the stored journal (once, at start, after the stores are restored).
    void restoreJournal();

    const FloorJournal& journal() const { return m_journal; }
    const FloorStores& stores() const { return m_stores; }

signals:
    // An entry was added, undone or redone.
    void journalChanged();

private:
    struct Captured {
        int row = 0;
        std::optional<Player> before;
    };

    void capture(int row);
    void captureAdded(int row);
    FloorOutcome refuse(Refusal reason);
    JournalEntry entryFor(const FloorActionRow& row, const ActionArgs& args,
                          const ActionSource& source, qint64 at);
    bool playersMatch(const JournalEntry& entry, bool afterSide) const;
    void applySide(const JournalEntry& entry, bool afterSide);
    void announce(const char* key, const JournalEntry& entry);

    FloorStores m_stores;
    FloorJournal& m_journal;
    Notices& m_notices;
    bool m_recording = false;
    std::map<QString, Captured> m_captured;
    std::vector<QString> m_capturedOrder;
};

}  // namespace tablemark
