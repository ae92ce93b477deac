// Makes backups of a data folder one after another, changing the history between them, until it
// is killed: the backups test kills it at chosen moments.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <cstdio>

#include "host/backups/backupfolder.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: backup_crash_child <data dir>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const tablemark::BackupFolder backups(dir);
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
