#pragma once

#include <QtQml/qqml.h>
#include <QAbstractListModel>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class Floor;
struct JournalEntry;
class PlayersStore;
class StringLookup;
class TournamentStore;

// The evening's journal for the window, newest first, in the language chosen: each line's time
// and words, whether it was undone, whether undo stops at it, and whether its player can be put
// back in from it. Undo and redo act on the journal from here (button and Ctrl+Z alike).
class JournalModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY undoChanged)
    Q_PROPERTY(QString undoText READ undoText NOTIFY undoChanged)
    Q_PROPERTY(QString redoText READ redoText NOTIFY undoChanged)
public:
    enum Role {
        TimeRole = Qt::UserRole + 1,
        WordsRole,
        UndoneRole,
        ClosesRangeRole,
        CanReinstateRole,
        SeqRole,
    };

    JournalModel(Floor& floor, const PlayersStore& players, const TournamentStore& tournament,
                 const StringLookup& strings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool canUndo() const;
    bool canRedo() const;
    // "Отменить: Иван: ребай (1 000₴)", or the plain verb when there is nothing to act on.
    QString undoText() const;
    QString redoText() const;

    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // Puts the player eliminated on the line at `row` back in the game (their place is freed and
    // those out after them move up).
    Q_INVOKABLE void reinstate(int row);

signals:
    void undoChanged();

private:
    // Brings the rows in line with the journal: new lines on top, dropped ones taken out, the
    // rest told they may have changed.
    void sync();
    int entryIndex(int row) const;
    // "Отменить: <the entry in words>", or the verb alone without an entry.
    QString verbOn(const char* verbKey, const JournalEntry* entry) const;

    Floor& m_floor;
    const PlayersStore& m_players;
    const TournamentStore& m_tournament;
    const StringLookup& m_strings;
    // The journal entries' numbers in row order (newest first).
    std::vector<qint64> m_seqs;
};

// QML's `Journal` singleton.
struct JournalForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::JournalModel)
    QML_NAMED_ELEMENT(Journal)
    QML_SINGLETON
public:
    static JournalModel* create(QQmlEngine*, QJSEngine* engine);
};

}  // namespace tablemark
