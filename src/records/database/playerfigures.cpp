/*
 * Works out search results, statistics, ratings and the leaderboard afresh from the database on
 * each call and stores nothing. Search folds the query once and compares it with each player's
 * texts, while the figures all walk the player's game list. Found players and leaderboard rows
 * point into `db.dbPlayers`, so they must not outlive a change to it.
 */
#include "records/database/playerfigures.h"

#include <algorithm>
#include <cmath>

namespace tablemark::playerfigures {

std::vector<const DbPlayer*> search(const PlayerDatabase& db, const QString& text) {
    const SearchQuery query = searchQueryOf(text);
    std::vector<const DbPlayer*> found;
    for (const DbPlayer& p : db.dbPlayers) {
        if (matches(searchTextOf(p), query)) {
            found.push_back(&p);
        }
    }
    return found;
}

SearchText searchTextOf(const DbPlayer& player) {
    return {player.name.toCaseFolded() + QLatin1Char('\n') + player.nickname.toCaseFolded(),
            player.phone};
}

SearchQuery searchQueryOf(const QString& text) {
    const QString query = text.trimmed();
    return {query.toCaseFolded(), query.toLower()};
}

bool matches(const SearchText& player, const SearchQuery& query) {
    // Case-folded texts compared as they are find what a comparison without regard to case
    // finds; the line break between the names is never part of a typed query.
    return query.folded.isEmpty() || player.names.contains(query.folded) ||
           player.phone.contains(query.lowered);
}

PlayerStats stats(const PlayerDatabase& db, const QString& playerId) {
    PlayerStats s;
    qint64 placeSum = 0;
    qint64 placed = 0;
    for (const GameRecord& r : db.games(playerId)) {
        ++s.totalGames;
        s.totalWinnings += r.prize;
        s.totalSpent += r.totalSpent;
        // A game without a place still counts in the totals, but not in the best or average place.
        if (isPlace(r.placement)) {
            s.bestPlacement = std::min(s.bestPlacement.value_or(*r.placement), *r.placement);
            placeSum += *r.placement;
            ++placed;
        }
    }
    s.netResult = s.totalWinnings - s.totalSpent;
    // Without a placed game the average stays absent, which also avoids dividing by zero. Places
    // 1, 1, 1 and 2 give (20 × 5 + 4) / 8 = 13, so 1.25 shows as 1.3.
    if (placed > 0) {
        // mean × 10 rounded half up, in whole numbers: floor((20 × sum + n) / (2n)).
        s.avgPlacementTenths = (20 * placeSum + placed) / (2 * placed);
    }
    return s;
}

qint64 gamePoints(const PlayerDatabase& db, const QString& playerId) {
    qint64 points = 0;
    for (const GameRecord& r : db.games(playerId)) {
        points += r.ratingPoints;
    }
    return points;
}

qint64 rating(const PlayerDatabase& db, const QString& playerId) {
    const DbPlayer* p = db.player(playerId);
    // An id with no player has no adjustment to add, so the game points stand alone.
    return p ? rating(db, *p) : gamePoints(db, playerId);
}

qint64 rating(const PlayerDatabase& db, const DbPlayer& player) {
    return gamePoints(db, player.id) + player.ratingAdjustment;
}

std::vector<LeaderboardEntry> leaderboard(const PlayerDatabase& db) {
    std::vector<LeaderboardEntry> rows;
    for (const DbPlayer& p : db.dbPlayers) {
        const qint64 games = static_cast<qint64>(db.games(p.id).size());
        const qint64 points = rating(db, p);
        // An adjustment alone is enough for a row, and so are games whose points come to 0.
        if (games > 0 || points != 0) {
            rows.push_back({&p, points, games});
        }
    }
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.rating > b.rating; });
    return rows;
}

}  // namespace tablemark::playerfigures
