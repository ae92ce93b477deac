#pragma once

#include <QString>

namespace tablemark {

class StringTable;
struct JournalEntry;

// The journal's entries in words, in the language of the table given.
namespace journalwords {

// What the entry did: "Иван Петров: ребай ×2 (2 000₴)", "выбыл Олег, место 17, нокаут — Иван".
QString describe(const JournalEntry& entry, const StringTable& strings, const QString& currency);
// The local time of the entry, "21:14".
QString timeOf(const JournalEntry& entry);

}  // namespace journalwords
}  // namespace tablemark
