#pragma once

#include <QByteArray>
#include <vector>

#include "engine/idgenerator.h"
#include "engine/structure/level.h"

namespace tablemark {

// The blind structure as a file of its own ("blind-structure.json"): a JSON array of rows with
// their stored fields, and nothing else.
namespace levelsfile {

// Pretty-printed with two-space indentation, UTF-8 as it is.
QByteArray exportLevels(const std::vector<Level>& levels);

struct Import {
    enum class Outcome {
        Levels,            // `levels` replaces the structure
        NothingToImport,   // valid JSON, but no array or an empty one: nothing changes, silently
        InvalidJson,       // "Invalid JSON file"
        InvalidStructure,  // "Invalid blind level structure in JSON"
        TooManyRows,       // more than kMaxLevels rows: nothing changes
    };
    Outcome outcome = Outcome::NothingToImport;
    std::vector<Level> levels;
};

// Reads a file of rows. Every element must be an object with a known `type` and a `duration`
// above 0, and a playing level needs blinds and ante of at least 0; every number must be a whole
// number in range and a row is at most a day long. Rows keep their own identifiers; a row
// without one, or repeating an earlier one, gets a fresh one.
Import importLevels(const QByteArray& text, IdGenerator& ids);

}  // namespace levelsfile
}  // namespace tablemark
