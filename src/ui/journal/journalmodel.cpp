/*
 * Presents the floor's journal as a list with the newest entry on top. The model stores only
 * sequence numbers, one per row, and looks the entry up in the journal whenever a role is read.
 * Rows change only in sync, which runs once at construction and again on each journalChanged.
 * Undo, redo and reinstate are passed to the floor and touch no rows themselves.
 */
#include "ui/journal/journalmodel.h"

#include "bridge/actions.h"
#include "engine/floor/floor.h"
#include "engine/floor/journalwords.h"
#include "engine/players/playersstore.h"
#include "engine/structure/tournamentstore.h"
#include "ui/text/stringlookup.h"
#include "ui/uicontext.h"

namespace tablemark {

JournalModel::JournalModel(Floor& floor, const PlayersStore& players,
                           const TournamentStore& tournament, const StringLookup& strings,
                           QObject* parent)
    : QAbstractListModel(parent),
      m_floor(floor),
      m_players(players),
      m_tournament(tournament),
      m_strings(strings) {
    // Fills the list before any signal is connected, so a view attached later starts with the
    // present entries.
    sync();
    connect(&floor, &Floor::journalChanged, this, [this] {
        sync();
        emit undoChanged();
    });
    // Entry words depend on the language and the reinstate offer on the players, yet neither
    // changes the rows, so all roles are announced as changed. With no rows, index(rowCount() - 1)
    // would be invalid, hence the check; the undo and redo texts are refreshed either way.
    const auto refreshAll = [this] {
        if (!m_seqs.empty()) {
            emit dataChanged(index(0), index(rowCount() - 1));
        }
        emit undoChanged();
    };
    connect(&strings, &StringLookup::langChanged, this, refreshAll);
    // A player put back in or knocked out again changes which lines offer to reinstate.
    connect(&players, &PlayersStore::changed, this, refreshAll);
}

// Brings the rows in line with the journal by trimming both ends and then adding on top, so views
// see small changes and not a reset. Both lists run from high to low without gaps, which is why
// comparing the ends is enough. With rows 7 6 5 4 and a journal now holding 8 7 6 5, row 4 is
// removed at the bottom, 8 is inserted on top, and the three rows below it are announced as
// changed.
void JournalModel::sync() {
    // Entries are numbered without a gap: the newest one's number gives them all, and no
    // page is read for it.
    const FloorJournal& journal = m_floor.journal();
    std::vector<qint64> now;
    now.reserve(static_cast<std::size_t>(journal.size()));
    const qint64 newestSeq = journal.empty() ? 0 : journal.back().seq;
    for (int i = 0; i < journal.size(); ++i) {
        now.push_back(newestSeq - i);
    }
    // Lines dropped on top (a redo that can no longer happen) and at the bottom (the oldest page).
    const qint64 newest = now.empty() ? -1 : now.front();
    int dropTop = 0;
    while (dropTop < static_cast<int>(m_seqs.size()) &&
           m_seqs[static_cast<std::size_t>(dropTop)] > newest) {
        ++dropTop;
    }
    if (dropTop > 0) {
        // The last row is inclusive, hence the minus one. The erase has to sit between the begin
        // and end calls for views to stay in step.
        beginRemoveRows({}, 0, dropTop - 1);
        m_seqs.erase(m_seqs.begin(), m_seqs.begin() + dropTop);
        endRemoveRows();
    }
    // The zero for an empty journal is never compared: the loop tests for emptiness first and then
    // drops every row.
    const qint64 oldest = now.empty() ? 0 : now.back();
    int keep = static_cast<int>(m_seqs.size());
    while (keep > 0 && (now.empty() || m_seqs[static_cast<std::size_t>(keep) - 1] < oldest)) {
        --keep;
    }
    if (keep < static_cast<int>(m_seqs.size())) {
        beginRemoveRows({}, keep, static_cast<int>(m_seqs.size()) - 1);
        m_seqs.resize(static_cast<std::size_t>(keep));
        endRemoveRows();
    }
    // With no rows left, -1 lies below every number from zero up, so the whole journal is
    // inserted.
    const qint64 top = m_seqs.empty() ? -1 : m_seqs.front();
    int added = 0;
    while (added < static_cast<int>(now.size()) && now[static_cast<std::size_t>(added)] > top) {
        ++added;
    }
    if (added > 0) {
        beginInsertRows({}, 0, added - 1);
        m_seqs.insert(m_seqs.begin(), now.begin(), now.begin() + added);
        endInsertRows();
    }
    // Only rows that were there before need this; the inserted ones are read afresh by the views.
    if (m_seqs.size() > static_cast<std::size_t>(added)) {
        // An undo or a redo marks a line; which one is not worth finding among a few thousand.
        emit dataChanged(index(added), index(rowCount() - 1), {UndoneRole, CanReinstateRole});
    }
}

// A flat list: a valid parent is a row, and rows have no children.
int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_seqs.size());
}

// Rows run newest first while the journal keeps its newest entry at the back, so a row is
// translated through its sequence number. A negative result means there is no entry to read.
int JournalModel::entryIndex(int row) const {
    if (row < 0 || row >= static_cast<int>(m_seqs.size())) {
        return -1;
    }
    return m_floor.journal().indexOf(m_seqs[static_cast<std::size_t>(row)]);
}

// An invalid index has row -1, which entryIndex rejects, so it yields an empty value like any
// other missing entry.
QVariant JournalModel::data(const QModelIndex& index, int role) const {
    const int at = entryIndex(index.row());
    if (at < 0) {
        return {};
    }
    const JournalEntry& entry = m_floor.journal().at(at);
    switch (role) {
        case TimeRole:
            return journalwords::timeOf(entry);
        case WordsRole:
            return journalwords::describe(entry, m_strings.current(),
                                          m_tournament.state().config.currency);
        case UndoneRole:
            return entry.undone;
        case ClosesRangeRole:
            return entry.closesRange;
        // Offered only for an elimination that still stands and names a player who is out right
        // now. Once that player is back in, the same line stops offering it.
        case CanReinstateRole: {
            if (entry.undone || entry.action != QLatin1String(actions::kEliminate) ||
                !entry.args.playerId) {
                return false;
            }
            const int row = m_players.indexOf(*entry.args.playerId);
            return row >= 0 && m_players.players()[static_cast<std::size_t>(row)].isEliminated;
        }
        case SeqRole:
            return entry.seq;
        default:
            return {};
    }
}

QHash<int, QByteArray> JournalModel::roleNames() const {
    return {{TimeRole, "time"},           {WordsRole, "words"},
            {UndoneRole, "undone"},       {ClosesRangeRole, "closesRange"},
            {CanReinstateRole, "canReinstate"}, {SeqRole, "seq"}};
}

bool JournalModel::canUndo() const {
    return m_floor.nextToUndo() != nullptr;
}

bool JournalModel::canRedo() const {
    return m_floor.nextToRedo() != nullptr;
}

// Gives the verb alone when there is nothing to undo or redo, otherwise the verb, a colon and the
// entry's description in the current language.
QString JournalModel::verbOn(const char* verbKey, const JournalEntry* entry) const {
    const QString verb = m_strings.t(QString::fromLatin1(verbKey));
    return entry ? verb + QStringLiteral(": ") +
                       journalwords::describe(*entry, m_strings.current(),
                                              m_tournament.state().config.currency)
                 : verb;
}

QString JournalModel::undoText() const {
    return verbOn(textKey("journal.undo"), m_floor.nextToUndo());
}

QString JournalModel::redoText() const {
    return verbOn(textKey("journal.redo"), m_floor.nextToRedo());
}

void JournalModel::undo() {
    m_floor.undo();
}

void JournalModel::redo() {
    m_floor.redo();
}

// A row that no longer leads to an entry is ignored. Only the player's id is taken from the entry,
// copied into args before the floor acts.
void JournalModel::reinstate(int row) {
    const int at = entryIndex(row);
    if (at < 0) {
        return;
    }
    const JournalEntry& entry = m_floor.journal().at(at);
    ActionArgs args;
    args.playerId = entry.args.playerId;
    m_floor.perform(FloorAction::Reinstate, args);
}

// Gives QML the journal model reached through UiContext, as its constructor needs references QML
// can't supply.
JournalModel* JournalForeign::create(QQmlEngine*, QJSEngine* engine) {
    return singletonFor(&UiContext::journal, engine);
}

}  // namespace tablemark
