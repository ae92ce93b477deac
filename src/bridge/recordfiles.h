#pragma once

#include <QString>
#include <vector>

#include "bridge/commands.h"

namespace tablemark {

// The club's three record documents, each one JSON file in the data folder.
enum class RecordKind { GameHistory, PlayerDatabase, StaffDatabase };

// One record document as every part of the program names it: the host's storage commands, the
// backups and the record stores read this one table.
struct RecordFile {
    RecordKind kind;
    const char* name;           // the host's name of the record ("game-history")
    const char* fileName;       // its file in the data folder
    const char* emptyDocument;  // what a record that has no file yet reads as
    const char* countedKey;     // the array a backup counts ("sessions")
    const char* manifestKey;    // the count's name in a backup's list ("sessions")
    const char* tooLarge;       // the refusal of a document over the limit
    Command load;
    Command save;
};

// The largest record document the host writes, in bytes.
constexpr qint64 kRecordDocumentLimit = 10'485'760;

const std::vector<RecordFile>& recordFiles();
const RecordFile& recordFile(RecordKind kind);
// The record of a host name, or null for a name that is not a record.
const RecordFile* findRecordFile(const QString& name);

}  // namespace tablemark
