#pragma once

#include <QtQml/qqmlregistration.h>
#include <vector>

#include "engine/structure/level.h"
#include "ui/components/rowsyncmodel.h"

namespace tablemark {

class IdGenerator;
class Notices;
class StringLookup;
class TimerStore;
class TournamentStore;

// The blind structure editor's backend: the structure's rows as a list model, the three add
// actions with their proposed rows, in-place editing of one number, and the reordering of rows
// by pointer or keyboard. It changes only the structure, never the clock.
// (The base is named in full: the QML type registrar finds it only so.)
class StructureEditor : public tablemark::RowSyncModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The row picked up for reordering and where it would land; -1 while none is picked up.
    Q_PROPERTY(int pickedIndex READ pickedIndex NOTIFY dragChanged)
    Q_PROPERTY(int targetIndex READ targetIndex NOTIFY dragChanged)
    // Whether a row is picked up; changes before the row positions do, so views can animate
    // only the sliding of rows during a drag and not their settling afterwards.
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
public:
    enum Role {
        LevelIdRole = Qt::UserRole + 1,
        KindRole,
        SmallBlindRole,
        BigBlindRole,
        AnteRole,
        MinutesRole,
        SmallBlindTextRole,
        BigBlindTextRole,
        AnteTextRole,
        CaptionRole,
    };
    Q_ENUM(Role)
    // The numbers of a row that can be edited in place.
    enum class Field { SmallBlind, BigBlind, Ante, Minutes };
    Q_ENUM(Field)

    // Works on the application's stores.
    StructureEditor(TournamentStore& tournament, const TimerStore& timer,
                    const StringLookup& strings, IdGenerator& ids, Notices& notices,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int currentIndex() const;
    int count() const { return static_cast<int>(m_rows.size()); }
    int pickedIndex() const { return m_picked; }
    int targetIndex() const { return m_target; }
    bool dragging() const { return m_picked >= 0; }

    Q_INVOKABLE void addLevel();
    Q_INVOKABLE void addBreak();
    Q_INVOKABLE void addRegistrationClose();
    // Deletes the row at once; the notice that says so can put it back.
    Q_INVOKABLE void removeLevel(const QString& levelId);
    // Stores the whole number the text starts with (minutes as seconds); returns false, storing
    // nothing, for text that is no number, a number below 0, or minutes of none or beyond a day.
    // Why `commitNumber` would refuse the text, in words for beside the field; "" when it would
    // store it.
    Q_INVOKABLE QString refusalOf(tablemark::StructureEditor::Field field,
                                  const QString& text) const;
    Q_INVOKABLE bool commitNumber(const QString& levelId, tablemark::StructureEditor::Field field,
                                  const QString& text);
    // The same, once the event loop is back: for a cell that goes away while it is being
    // edited, so the structure never changes while the list is taking its rows down.
    Q_INVOKABLE void keepNumber(const QString& levelId, tablemark::StructureEditor::Field field,
                                const QString& text);

    // Reordering: pick a row up, let it hover (by a pointer's offset in rows, or a step to the
    // neighbouring position), then drop it where it hovers or cancel.
    Q_INVOKABLE void pickUp(int index);
    Q_INVOKABLE void hover(double offsetRows);
    Q_INVOKABLE void step(int delta);
    Q_INVOKABLE void drop();
    Q_INVOKABLE void cancelDrag();
    // How many row heights the row at `index` slides while the picked row hovers.
    Q_INVOKABLE int slideOf(int index, int picked, int target) const;

    // At start: tells the operator when the restored structure was longer than the program
    // keeps, and was cut.
    static void tellCutOnRestore(const TournamentStore& tournament, Notices& notices,
                                 const StringLookup& strings);

signals:
    void currentIndexChanged();
    void countChanged();
    void dragChanged();
    void draggingChanged();

private:
    void refresh();
    void setDrag(int picked, int target);
    int indexOf(const QString& levelId) const;
    // A row's length as its minutes cell shows it (whole minutes, halves up).
    static qint64 shownMinutes(const Level& row);

    TournamentStore& m_tournament;
    const TimerStore& m_timer;
    const StringLookup& m_strings;
    IdGenerator& m_ids;
    Notices& m_notices;
    std::vector<Level> m_rows;
    int m_current = -1;
    int m_picked = -1;
    int m_target = -1;
    QString m_pickedId;
};

}  // namespace tablemark
