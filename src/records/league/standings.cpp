/*
 * Turns a season's rules and the players' game records into a ranked table, worked out afresh on
 * each call with nothing kept between calls. checkSeason is the gate: compute gives no rows for a
 * season it objects to, and seasonOn passes over such a season. For each player, compute takes the
 * games inside spanOf's days, scores them with pointsOf, adds up the best ones and then sorts the
 * rows.
 */
#include "records/league/standings.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "records/database/dbplayer.h"

namespace tablemark::standings {

namespace {

QDate dateOf(const QString& text) {
    return QDate::fromString(text, Qt::ISODate);
}

// The season's days as local times: from the first day's midnight to the last day's end.
std::pair<qint64, qint64> spanOf(const Season& season) {
    // Both dates must be real, which compute makes sure of by calling checkSeason first. Both ends
    // belong to the season, so a game late on the last evening still counts.
    const QDate first = dateOf(season.firstDate);
    const QDate last = dateOf(season.lastDate);
    return {first.startOfDay().toMSecsSinceEpoch(), last.endOfDay().toMSecsSinceEpoch()};
}

}  // namespace

// The result is the first objection found, so a non-null value means "refused" where callers test
// it like a flag. A season of a single day passes, and so do zero points.
const char* checkSeason(const Season& s) {
    if (s.name.trimmed().isEmpty()) {
        return "season.needsName";
    }
    const QDate first = dateOf(s.firstDate);
    const QDate last = dateOf(s.lastDate);
    if (!first.isValid() || !last.isValid() || last < first) {
        return "season.badDates";
    }
    const bool negative =
        s.formulaBase < 0 || s.participation < 0 || s.perKnockout < 0 || s.bestGames < 0 ||
        std::any_of(s.table.begin(), s.table.end(), [](qint64 p) { return p < 0; });
    if (negative) {
        return "season.negative";
    }
    if (s.points == SeasonPoints::Table && s.table.empty()) {
        return "season.needsTable";
    }
    return nullptr;
}

qint64 pointsOf(const Season& season, const GameRecord& game) {
    // Participation and knockouts score under every rule, even for a game without a place. With 5
    // for playing and 2 per knockout, a game with 3 knockouts starts from 11.
    qint64 points = season.participation + season.perKnockout * game.knockouts.value_or(0);
    const bool placed = isPlace(game.placement);
    switch (season.points) {
        case SeasonPoints::Rating:
            points += game.ratingPoints;
            break;
        case SeasonPoints::Table:
            // isPlace has to come first, because it guards reading the optional and the index of
            // place minus one. With a table of 10, 6, 3, second place adds 6 and fourth adds
            // nothing.
            if (placed && *game.placement <= static_cast<qint64>(season.table.size())) {
                points += season.table[static_cast<std::size_t>(*game.placement - 1)];
            }
            break;
        case SeasonPoints::Formula:
            if (placed) {
                // A recorded field below 1 counts as one player, which keeps the root real and the
                // score above zero. With base 10, 25 players and fourth place the result is 10 · 5
                // / 2 = 25.
                const double field = static_cast<double>(std::max<qint64>(1, game.totalPlayers));
                points += std::llround(static_cast<double>(season.formulaBase) * std::sqrt(field) /
                                       std::sqrt(static_cast<double>(*game.placement)));
            }
            break;
    }
    return points;
}

std::vector<Standing> compute(const Season& season, const PlayerDatabase& database) {
    std::vector<Standing> rows;
    if (checkSeason(season)) {
        return rows;
    }
    const auto [from, to] = spanOf(season);
    std::unordered_map<QString, qint64> registered;
    for (const DbPlayer& p : database.dbPlayers) {
        registered.emplace(p.id, p.createdAt);
    }
    std::vector<qint64> scores;
    for (const DbPlayer& player : database.dbPlayers) {
        Standing row;
        row.playerId = player.id;
        row.name = player.name;
        scores.clear();
        for (const GameRecord& game : database.games(player.id)) {
            if (game.date < from || game.date > to) {
                continue;
            }
            // Games, wins, best place and prize take in each game within the dates, also those
            // whose points are dropped by the best-N rule below.
            ++row.games;
            scores.push_back(pointsOf(season, game));
            if (isPlace(game.placement)) {
                row.bestPlace = std::min(row.bestPlace.value_or(*game.placement), *game.placement);
                row.wins += *game.placement == 1 ? 1 : 0;
            }
            row.prize += game.prize;
        }
        if (row.games == 0) {
            continue;
        }
        // Highest first, so the best N are simply the front. With bestGames 3, scores of 4, 12, 7
        // and 9 give 12 + 9 + 7 = 28 points, with 3 counted of 4 games.
        std::sort(scores.begin(), scores.end(), std::greater<>());
        const std::size_t kept =
            season.bestGames > 0
                ? std::min(scores.size(), static_cast<std::size_t>(season.bestGames))
                : scores.size();
        row.counted = static_cast<int>(kept);
        for (std::size_t i = 0; i < kept; ++i) {
            row.points += scores[i];
        }
        rows.push_back(std::move(row));
    }
    // Ties: more wins, then the better best place (none is worst), then the earlier registered.
    std::stable_sort(rows.begin(), rows.end(), [&](const Standing& a, const Standing& b) {
        if (a.points != b.points) {
            return a.points > b.points;
        }
        if (a.wins != b.wins) {
            return a.wins > b.wins;
        }
        const qint64 bestA = a.bestPlace.value_or(std::numeric_limits<qint64>::max());
        const qint64 bestB = b.bestPlace.value_or(std::numeric_limits<qint64>::max());
        if (bestA != bestB) {
            return bestA < bestB;
        }
        return registered[a.playerId] < registered[b.playerId];
    });
    // Ranks follow position and are not shared: rows equal on every tie rule keep the database's
    // order and get successive ranks.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = static_cast<int>(i) + 1;
    }
    return rows;
}

const Season* seasonOn(const PlayerDatabase& database, const QDate& day) {
    for (auto it = database.seasons.rbegin(); it != database.seasons.rend(); ++it) {
        if (!checkSeason(*it) && dateOf(it->firstDate) <= day && day <= dateOf(it->lastDate)) {
            return &*it;
        }
    }
    return nullptr;
}

}  // namespace tablemark::standings
