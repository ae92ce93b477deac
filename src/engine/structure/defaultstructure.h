#pragma once

#include <vector>

#include "engine/idgenerator.h"
#include "engine/structure/level.h"

namespace tablemark {

// A playing level with a fresh identifier and no label.
Level makeBlindRow(IdGenerator& ids, qint64 smallBlind, qint64 bigBlind, qint64 ante,
                   qint64 seconds);
// A break with a fresh identifier, no blinds and the label "Перерва".
Level makeBreakRow(IdGenerator& ids, qint64 seconds);

// The built-in structure: 17 blind levels and 3 breaks, 285 minutes in all. Made once at start-up;
// every use copies it, keeping its row identifiers.
std::vector<Level> makeDefaultStructure(IdGenerator& ids);

}  // namespace tablemark
