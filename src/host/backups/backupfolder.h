#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

namespace tablemark {

// One kept copy of the club's records, as the backups folder lists it.
struct BackupSummary {
    QString name;  // the folder's name under "backups/", from its local date and time
    qint64 createdAtMs = 0;
    QString fingerprint;  // the same for two copies of the same files
    int sessions = 0;
    int players = 0;
    int staff = 0;
    int templates = 0;
};

// The copies of the three record documents and the templates kept in "backups/<date-time>/" of
// the data directory. A copy is made in a hidden folder beside the others and renamed into place
// only when every file and its list are written, so a copy cut short is never listed; the
// newest `kKept` copies stay. Plain file work, run on the storage worker.
class BackupFolder {
public:
    static constexpr int kKept = 30;
    static constexpr const char* kFolder = "backups";

    explicit BackupFolder(QString dataDir);

    struct Made {
        QString name;          // the new copy; empty when skipped
        bool skipped = false;  // nothing changed since the newest copy, or nothing to copy
        QString error;         // empty on success
    };
    // Copies the current files unless the newest copy already holds exactly them.
    Made make(qint64 nowMs) const;

    // Every complete copy, newest first.
    std::vector<BackupSummary> list() const;

    // Reads copy `name` and checks each of its files against its list; returns why it cannot be
    // restored, or "". The files (by their path in the data directory) go to `files` when given.
    QString check(const QString& name, std::map<QString, QByteArray>* files = nullptr) const;

    struct Restored {
        QString keptAs;  // the copy that holds the files that were replaced; empty when none were
        QString error;   // empty on success
    };
    // Brings the files of copy `name` back: first the current files are kept as a copy (unless
    // the newest copy holds them already), then each file is replaced whole; record documents
    // and templates the copy does not have are removed.
    // A restore is journaled: cut short, it is finished or undone by the next start.
    Restored restore(const QString& name, qint64 nowMs) const;

    struct Recovered {
        enum class Outcome {
            None,      // no restore was cut short
            Finished,  // the files are those of `backup`
            Undone,    // the files are as before the restore, as kept in `keptAs`
            Failed,    // neither could be done; `error` says why, the journal stays
        };
        Outcome outcome = Outcome::None;
        QString backup;
        QString keptAs;
        QString error;
    };
    // Completes a restore the program did not live to finish: its copy is brought back whole
    // when it still reads intact, else the files go back to how they were before it. Runs at
    // start, before the records are read.
    Recovered completeInterruptedRestore() const;

    static constexpr const char* kJournal = "restore-journal.json";

private:
    QString backupsPath() const;
    QString journalPath() const;
    // Makes the records and templates exactly `files`: each written whole, the rest removed.
    QString replaceWith(const std::map<QString, QByteArray>& files) const;

    QString m_dataDir;
};

}  // namespace tablemark
