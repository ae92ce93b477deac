/*
 * Works out the rows the structure editor appends and the positions for dragging a row. The row
 * makers return a Level without touching the list. landingIndex() turns the distance travelled
 * into a target index, and slideOf() tells from such a target how the other rows make room.
 */
#include "engine/structure/structureedits.h"

#include <algorithm>
#include <cmath>

namespace tablemark::structureedits {

Level nextBlindRow(const std::vector<Level>& levels, IdGenerator& ids) {
    // Searches from the end, so the first match is the last blind row.
    const auto previous =
        std::find_if(levels.rbegin(), levels.rend(), [](const Level& l) { return l.isBlind(); });
    Level row;
    row.id = ids.newId();
    row.type = LevelType::Blind;
    if (previous == levels.rend()) {
        row.smallBlind = 100;
        row.bigBlind = 200;
        row.ante = 0;
        row.duration = 900;
        return row;
    }
    // After 400/800 with ante 100 comes 800/1600, still with ante 100.
    row.smallBlind = previous->bigBlind;
    row.bigBlind = previous->bigBlind * 2;
    row.ante = previous->ante;
    row.duration = previous->duration;
    return row;
}

namespace {
// The blinds and ante keep their zero defaults.
Level pauseRow(LevelType type, const QString& label, qint64 seconds, IdGenerator& ids) {
    Level row;
    row.id = ids.newId();
    row.type = type;
    row.duration = seconds;
    row.label = label;
    return row;
}
}  // namespace

Level newBreakRow(const QString& label, IdGenerator& ids) {
    return pauseRow(LevelType::Break, label, kBreakSeconds, ids);
}

Level newRegistrationCloseRow(const QString& label, IdGenerator& ids) {
    return pauseRow(LevelType::RegistrationClose, label, kRegistrationCloseSeconds, ids);
}

int landingIndex(int from, double offsetRows, int count) {
    // An empty list would give the clamp below an upper bound under its lower one, and a
    // non-finite offset has no row to convert to.
    if (count <= 0 || !std::isfinite(offsetRows)) {
        return from;
    }
    // The nearest row centre: half a row's travel reaches the neighbour.
    const double target = std::floor(from + offsetRows + 0.5);
    // Clamped before the cast, so a huge offset cannot overflow the int. With 5 rows and from 2,
    // an offset of 1.4 gives 3 and one of 9 gives 4.
    return static_cast<int>(std::clamp(target, 0.0, static_cast<double>(count - 1)));
}

int slideOf(int index, int from, int to) {
    if (from < 0 || index == from) {
        return 0;
    }
    // The target row moves as well: from 1 to 3, rows 2 and 3 go up; from 3 to 1, rows 1 and 2 go
    // down.
    if (from < to && index > from && index <= to) {
        return -1;
    }
    if (to < from && index >= to && index < from) {
        return 1;
    }
    return 0;
}

}  // namespace tablemark::structureedits
