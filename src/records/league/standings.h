#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "records/league/season.h"

namespace tablemark {

struct GameRecord;
struct PlayerDatabase;

// One regular's line of a season's standings.
struct Standing {
    int rank = 0;
    QString playerId;
    QString name;
    int games = 0;    // games played in the season
    int counted = 0;  // of them, the ones whose points count (the best N)
    qint64 points = 0;
    std::optional<qint64> bestPlace;
    int wins = 0;
    qint64 prize = 0;
};

namespace standings {

// Why a season cannot be kept, as a text key; nullptr when it can: a name, two real dates in
// order, points and counts not below zero, a table for the table rule.
const char* checkSeason(const Season& season);

// The points one game scores under the season's rule.
qint64 pointsOf(const Season& season, const GameRecord& game);

// The season's standings from the database's game records within its dates: by points, then
// wins, then best place, then who was registered first. Players without a game in the season
// are not listed.
std::vector<Standing> compute(const Season& season, const PlayerDatabase& database);

// The season whose days include `day` (the one added last, when several do), or nullptr.
const Season* seasonOn(const PlayerDatabase& database, const QDate& day);

}  // namespace standings
}  // namespace tablemark
