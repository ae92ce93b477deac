/*
 * Builds the rows of the built-in blind structure. The two row makers fill in a Level and draw its
 * identifier from the generator, and makeDefaultStructure() strings their rows together in playing
 * order, so identifiers are drawn in that order too.
 */
#include "engine/structure/defaultstructure.h"

namespace tablemark {

Level makeBlindRow(IdGenerator& ids, qint64 smallBlind, qint64 bigBlind, qint64 ante,
                   qint64 seconds) {
    // Filled by position: the values must follow the order of the fields in Level.
    return Level{ids.newId(), LevelType::Blind, smallBlind, bigBlind, ante, seconds, std::nullopt};
}

Level makeBreakRow(IdGenerator& ids, qint64 seconds) {
    return Level{ids.newId(), LevelType::Break, 0, 0, 0, seconds, QStringLiteral("Перерва")};
}

std::vector<Level> makeDefaultStructure(IdGenerator& ids) {
    struct Row {
        qint64 sb, bb, ante;
    };
    // Durations are in seconds: four levels of 900 make an hour of play before each break.
    const qint64 levelSeconds = 900;
    const qint64 breakSeconds = 600;
    std::vector<Level> rows;
    auto blinds = [&](std::initializer_list<Row> list) {
        for (const Row& r : list) {
            rows.push_back(makeBlindRow(ids, r.sb, r.bb, r.ante, levelSeconds));
        }
    };
    blinds({{25, 50, 0}, {50, 100, 0}, {75, 150, 0}, {100, 200, 25}});
    rows.push_back(makeBreakRow(ids, breakSeconds));
    blinds({{150, 300, 25}, {200, 400, 50}, {300, 600, 75}, {400, 800, 100}});
    rows.push_back(makeBreakRow(ids, breakSeconds));
    blinds({{500, 1000, 100}, {600, 1200, 200}, {800, 1600, 200}, {1000, 2000, 300}});
    rows.push_back(makeBreakRow(ids, breakSeconds));
    // The closing run has five levels and no break after it.
    blinds({{1500, 3000, 400},
            {2000, 4000, 500},
            {3000, 6000, 500},
            {4000, 8000, 1000},
            {5000, 10000, 1000}});
    return rows;
}

}  // namespace tablemark
