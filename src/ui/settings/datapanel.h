#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

namespace tablemark {

class Bridge;
class HistoryStore;
class Notices;
class PlayerDatabaseStore;
class StaffStore;
class StringLookup;
class TournamentFinisher;
class TournamentStore;

// The settings screen's "Data" card: where the files live, the backups the host keeps of the
// records and templates, and restoring one of them. After a restore the three records are read
// again from their files and the templates of the copy are in the library again.
class DataPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(QString latestText READ latestText NOTIFY changed)
    // {name, when, figures} per backup, newest first.
    Q_PROPERTY(QVariantList backups READ backups NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    // The stores a restore reads again.
    struct Records {
        HistoryStore& history;
        PlayerDatabaseStore& database;
        StaffStore& staff;
        // Templates restored to the folder that the library lacks are added back to it.
        TournamentStore& tournament;
    };

    // Works on the application's records.
    DataPanel(Records records, TournamentFinisher* finisher, Bridge& bridge, Notices& notices,
              const StringLookup& strings, QObject* parent = nullptr);

    QString folder() const { return m_folder; }
    QString latestText() const;
    QVariantList backups() const { return m_backups; }
    bool busy() const { return m_busy; }

    // Asks the host for the folder and its backups.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openFolder();
    // The question asked before restoring backup `name`.
    Q_INVOKABLE QString restoreQuestion(const QString& name) const;
    Q_INVOKABLE void restore(const QString& name);

    // Adds the templates of the templates folder the library does not hold yet (after the files
    // were brought back from a backup).
    static void bringBackTemplates(Bridge& bridge, TournamentStore& tournament);
    // At start: finishes or undoes a restore the program did not live to complete, and says
    // which it did.
    static void completeInterruptedRestore(Bridge& bridge, TournamentStore& tournament,
                                           Notices& notices, const StringLookup& strings);
    // Has the host copy the records and templates into the backups folder (when they changed);
    // a failure is told.
    static void makeBackup(Bridge& bridge, Notices& notices, const StringLookup& strings);

signals:
    void changed();
    // A restore finished well; the list is read again.
    void restored();

private:
    QString whenOf(const QString& name) const;

    Records m_records;
    TournamentFinisher* m_finisher;
    Bridge& m_bridge;
    Notices& m_notices;
    const StringLookup& m_strings;
    QString m_folder;
    QVariantList m_backups;
    bool m_busy = false;
};

}  // namespace tablemark
