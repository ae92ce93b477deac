#pragma once

#include <QString>
#include <vector>

#include "engine/idgenerator.h"
#include "engine/structure/level.h"

namespace tablemark {

// The rows the structure editor appends, with fresh identifiers.
namespace structureedits {

constexpr qint64 kBreakSeconds = 600;
constexpr qint64 kRegistrationCloseSeconds = 60;

// The next playing level: the blinds, ante and length carried on from the last blind row
// (breaks and markers after it are skipped), the big blind doubled; 100/200, no ante, 15 minutes
// without a blind row.
Level nextBlindRow(const std::vector<Level>& levels, IdGenerator& ids);
Level newBreakRow(const QString& label, IdGenerator& ids);
Level newRegistrationCloseRow(const QString& label, IdGenerator& ids);

// Where a row picked up at `from` lands when moved by `offset` rows' worth, held within the list.
int landingIndex(int from, double offsetRows, int count);
// How many row heights the row at `index` slides while the row at `from` hovers over `to`:
// -1 (up), +1 (down) or 0. Nothing slides while no row is picked up (`from` < 0).
int slideOf(int index, int from, int to);

}  // namespace structureedits
}  // namespace tablemark
