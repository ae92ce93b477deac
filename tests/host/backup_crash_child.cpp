// Makes backups of a data folder one after another, changing the history between them, until it
// is killed; or, given "restore", restores the newest copy with one session and the newest with
// two in turn until it is killed. The backups test kills it at chosen moments.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <cstdio>

#include "host/backups/backupfolder.h"

namespace {

int makeCopies(const QString& dir, const tablemark::BackupFolder& backups) {
    for (qint64 n = QDateTime::currentMSecsSinceEpoch();; ++n) {
        QFile history(dir + QStringLiteral("/game-history.json"));
        if (!history.open(QIODevice::WriteOnly)) {
            return 1;
        }
        history.write(QByteArray(R"({"sessions":[],"n":)") + QByteArray::number(n) + "}");
        history.close();
        backups.make(n * 1000);
    }
}

int restoreInTurn(const tablemark::BackupFolder& backups) {
    for (qint64 n = QDateTime::currentMSecsSinceEpoch();; ++n) {
        const int sessions = 1 + static_cast<int>(n % 2);
        for (const tablemark::BackupSummary& copy : backups.list()) {
            if (copy.sessions == sessions) {
                if (!backups.restore(copy.name, n * 1000).error.isEmpty()) {
                    return 1;
                }
                break;
            }
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: backup_crash_child <data dir> [restore]\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const tablemark::BackupFolder backups(dir);
    return argc > 2 ? restoreInTurn(backups) : makeCopies(dir, backups);
}
