/*
 * Presents the tournament's levels as editable, reorderable rows while the store stays the owner
 * of the data. User actions change the store and not m_rows; the store's change signal runs
 * refresh, which brings the copied rows in line by id. Number edits pass one shared check before
 * they are stored. A reordering lives only in the picked and target positions and the picked row's
 * id until drop turns it into a single move in the store.
 */
#include "ui/setup/structureeditor.h"

#include <QLocale>
#include <QTimer>

#include "engine/clock/timerstore.h"
#include "engine/notices.h"
#include "engine/structure/level.h"
#include "engine/structure/structureedits.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/typednumber.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

// Copies the rows and the clock's current level at once, so the model is filled before the first
// change signal. The stores are held by reference and must outlive the editor.
StructureEditor::StructureEditor(TournamentStore& tournament, const TimerStore& timer,
                                 const StringLookup& strings, IdGenerator& ids, Notices& notices,
                                 QObject* parent)
    : RowSyncModel(parent),
      m_tournament(tournament),
      m_timer(timer),
      m_strings(strings),
      m_ids(ids),
      m_notices(notices),
      m_rows(tournament.levels()),
      m_current(timer.state().currentLevelIndex) {
    connect(&tournament, &TournamentStore::changed, this, &StructureEditor::refresh);
    // The timer may report changes that leave the level as it was, so the last index is remembered
    // and listeners hear only of a different one.
    connect(&timer, &TimerStore::changed, this, [this] {
        if (m_timer.state().currentLevelIndex != m_current) {
            m_current = m_timer.state().currentLevelIndex;
            emit currentIndexChanged();
        }
    });
    // With no rows, count() - 1 would be -1 and give an invalid index, hence the check.
    connect(&strings, &StringLookup::langChanged, this, [this] {
        if (!m_rows.empty()) {
            emit dataChanged(index(0), index(count() - 1), {CaptionRole});
        }
    });
}

namespace {
QStringList idsOf(const std::vector<Level>& rows) {
    QStringList ids;
    ids.reserve(static_cast<int>(rows.size()));
    for (const Level& row : rows) {
        ids << row.id;
    }
    return ids;
}
}  // namespace

// Rows are matched by id, so a moved row can be told from a removed and a new one. syncRows gets
// the old and new ids, a step that adopts the new rows, and a test for changed content.
void StructureEditor::refresh() {
    const std::vector<Level>& next = m_tournament.levels();
    const int before = count();
    syncRows(
        idsOf(m_rows), idsOf(next), [&] { m_rows = next; },
        [&](int row) {
            // The row's place in m_rows can differ from its place in `next`, so it is looked up by
            // id before the contents are compared.
            const int shown = indexOf(next[static_cast<std::size_t>(row)].id);
            return !(m_rows[static_cast<std::size_t>(shown)] ==
                     next[static_cast<std::size_t>(row)]);
        });
    // An edit or a move keeps the number of rows, so countChanged is not sent for those.
    if (count() != before) {
        emit countChanged();
    }
    // A row that went away while picked up ends the reordering.
    if (m_picked >= 0 && indexOf(m_pickedId) < 0) {
        cancelDrag();
    }
}

int StructureEditor::indexOf(const QString& levelId) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].id == levelId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int StructureEditor::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant StructureEditor::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Level& row = m_rows[static_cast<std::size_t>(index.row())];
    const QLocale locale;  // the system's digit grouping
    switch (role) {
        case LevelIdRole:
            return row.id;
        case KindRole:
            return static_cast<int>(row.type);
        case SmallBlindRole:
            return row.smallBlind;
        case BigBlindRole:
            return row.bigBlind;
        case AnteRole:
            return row.ante;
        case MinutesRole:
            return shownMinutes(row);
        // The text roles give the same numbers as the plain roles, but grouped for reading, such
        // as 10000 with the separator of the system's locale.
        case SmallBlindTextRole:
            return locale.toString(row.smallBlind);
        case BigBlindTextRole:
            return locale.toString(row.bigBlind);
        case AnteTextRole:
            return locale.toString(row.ante);
        case CaptionRole:
            // The language's caption, not the row's stored label.
            if (row.type == LevelType::Break) {
                return m_strings.t(textKey("blindStructure.breakLabel")).toUpper();
            }
            if (row.type == LevelType::RegistrationClose) {
                return m_strings.t(textKey("blindStructure.regCloseLabel")).toUpper();
            }
            return QString();
        default:
            return {};
    }
}

QHash<int, QByteArray> StructureEditor::roleNames() const {
    return {{LevelIdRole, "levelId"},
            {KindRole, "kind"},
            {SmallBlindRole, "smallBlind"},
            {BigBlindRole, "bigBlind"},
            {AnteRole, "ante"},
            {MinutesRole, "minutes"},
            {SmallBlindTextRole, "smallBlindText"},
            {BigBlindTextRole, "bigBlindText"},
            {AnteTextRole, "anteText"},
            {CaptionRole, "caption"}};
}

int StructureEditor::currentIndex() const {
    return m_current;
}

// The proposal is worked out from the store's levels at this moment. The new row reaches the list
// through refresh, not from here.
void StructureEditor::addLevel() {
    m_tournament.addLevel(structureedits::nextBlindRow(m_tournament.levels(), m_ids));
}

// The label is translated now and goes into the new row as it is; the caption shown in the list is
// translated again on each read, so it follows later language changes.
void StructureEditor::addBreak() {
    m_tournament.addLevel(
        structureedits::newBreakRow(m_strings.t(textKey("blindStructure.breakLabel")), m_ids));
}

void StructureEditor::addRegistrationClose() {
    m_tournament.addLevel(structureedits::newRegistrationCloseRow(
        m_strings.t(textKey("blindStructure.regCloseLabel")), m_ids));
}

// An unknown id does nothing and posts no notice. The position and a copy of the row are taken
// before the removal, since refresh may drop the row from m_rows.
void StructureEditor::removeLevel(const QString& levelId) {
    const int index = indexOf(levelId);
    if (index < 0) {
        return;
    }
    const Level removed = m_rows[static_cast<std::size_t>(index)];
    m_tournament.removeLevel(levelId);
    // The undo action captures the store's address and not the editor, so it does not depend on
    // the editor still existing. It puts the copy back at the old index, even if other rows have
    // changed since.
    TournamentStore* tournament = &m_tournament;
    m_notices.post(m_strings.t(textKey("setup.levelRemoved")).arg(index + 1),
                   Notices::Kind::Passing, m_strings.t(textKey("players.undo")),
                   [tournament, index, removed] { tournament->insertLevel(index, removed); });
}

qint64 StructureEditor::shownMinutes(const Level& row) {
    // Adding half a minute before the whole division rounds halves up: 90 s gives 120 / 60 = 2,
    // while 89 s gives 119 / 60 = 1.
    return (row.duration + 30) / 60;
}

void StructureEditor::keepNumber(const QString& levelId, Field field, const QString& text) {
    // The arguments are captured by value because the cell may be gone when this runs. With `this`
    // as context the call is dropped if the editor is destroyed first. The result is not looked
    // at, so refused text is simply not stored.
    QTimer::singleShot(0, this,
                       [this, levelId, field, text] { commitNumber(levelId, field, text); });
}

namespace {

// Why `text` cannot be stored in `field`, as a text key, or nullptr.
const char* numberRefusal(StructureEditor::Field field, const QString& text) {
    const std::optional<qint64> typed = typed::signedWholeNumber(text);
    if (!typed) {
        return "blindStructure.refusedNotANumber";
    }
    if (*typed < 0) {
        return "blindStructure.refusedNegative";
    }
    // Zero is refused for minutes only; blinds and antes may be 0.
    if (field == StructureEditor::Field::Minutes && *typed == 0) {
        return "blindStructure.refusedNoMinutes";
    }
    // Compared in minutes, before any conversion, so the later multiplication by 60 cannot exceed
    // kMaxLevelSeconds.
    if (field == StructureEditor::Field::Minutes && *typed > kMaxLevelSeconds / 60) {
        return "blindStructure.refusedTooLong";
    }
    return nullptr;
}

}  // namespace

// Uses the same check as commitNumber, so the reason shown and the actual refusal cannot drift
// apart.
QString StructureEditor::refusalOf(Field field, const QString& text) const {
    const char* refusal = numberRefusal(field, text);
    return refusal ? m_strings.t(QString::fromLatin1(refusal)) : QString();
}

bool StructureEditor::commitNumber(const QString& levelId, Field field, const QString& text) {
    if (numberRefusal(field, text)) {
        return false;
    }
    // The check above has already refused text that does not parse, so the optional holds a value
    // here.
    const qint64 value = *typed::signedWholeNumber(text);
    const int index = indexOf(levelId);
    // Without this, leaving the cell of a 90-second row, which shows 2, would store 120 s.
    if (field == Field::Minutes && index >= 0 &&
        shownMinutes(m_rows[static_cast<std::size_t>(index)]) == value) {
        return true;  // the minutes shown, left as they were: a 90-second row stays 90 s
    }
    m_tournament.updateLevel(levelId, [&](Level& row) {
        switch (field) {
            case Field::SmallBlind:
                row.smallBlind = value;
                break;
            case Field::BigBlind:
                row.bigBlind = value;
                break;
            case Field::Ante:
                row.ante = value;
                break;
            case Field::Minutes:
                // Levels are kept in seconds: 15 minutes become 900.
                row.duration = value * 60;
                break;
        }
    });
    return true;
}

// Every change of the drag state goes through here, which keeps the signal order. Picking up row 3
// sets both positions to 3 and sends dragChanged, then draggingChanged. Ending sends
// draggingChanged first, then dragChanged with both at -1. A repeated position sends nothing.
void StructureEditor::setDrag(int picked, int target) {
    if (picked == m_picked && target == m_target) {
        return;
    }
    const bool wasDragging = dragging();
    if (wasDragging && picked < 0) {
        // Stop animating first: the rows settle at once.
        m_picked = -1;
        emit draggingChanged();
    }
    m_picked = picked;
    m_target = target;
    emit dragChanged();
    if (!wasDragging && dragging()) {
        emit draggingChanged();
    }
}

void StructureEditor::pickUp(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    // The id is kept beside the index because the structure can change during a drag, and then the
    // index may point at another row.
    m_pickedId = m_rows[static_cast<std::size_t>(index)].id;
    setDrag(index, index);
}

void StructureEditor::hover(double offsetRows) {
    if (m_picked >= 0) {
        // The offset counts from where the row was picked up, so each call replaces the last
        // target.
        setDrag(m_picked, structureedits::landingIndex(m_picked, offsetRows, count()));
    }
}

void StructureEditor::step(int delta) {
    if (m_picked >= 0) {
        // Counts from the current target instead, so repeated key steps add up.
        setDrag(m_picked, structureedits::landingIndex(m_target, delta, count()));
    }
}

void StructureEditor::drop() {
    // Both positions are read before cancelDrag clears them. The start is looked up again by id,
    // in case rows shifted during the drag. The drag ends before the move, so the refresh that
    // follows finds no row picked up.
    const int from = indexOf(m_pickedId);
    const int to = m_target;
    cancelDrag();
    // Dropped on itself (or on nothing): nothing moves.
    if (from < 0 || to < 0 || to >= count() || to == from) {
        return;
    }
    m_tournament.moveLevel(from, to);
}

// Can be called with nothing picked up: setDrag then sees no difference and sends no signal.
void StructureEditor::cancelDrag() {
    m_pickedId.clear();
    setDrag(-1, -1);
}

// Takes the positions as arguments instead of reading the members, so a QML binding that passes
// pickedIndex and targetIndex is evaluated again when they change.
int StructureEditor::slideOf(int index, int picked, int target) const {
    return structureedits::slideOf(index, picked, target);
}

// Static, so it needs no editor. It posts nothing unless the store reports a cut, and the text
// names the row limit, kMaxLevels.
void StructureEditor::tellCutOnRestore(const TournamentStore& tournament, Notices& notices,
                                       const StringLookup& strings) {
    if (tournament.levelsCutOnRestore()) {
        notices.post(strings.t(textKey("notice.structureCut")).arg(static_cast<int>(kMaxLevels)),
                     Notices::Kind::Lasting);
    }
}

}  // namespace tablemark
