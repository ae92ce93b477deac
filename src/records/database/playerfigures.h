#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "records/database/dbplayer.h"

// The figures of the player database: search, a player's statistics and rating, and the
// leaderboard. Every list starts from the players, so games kept for a removed player show
// nowhere.
namespace tablemark::playerfigures {

struct PlayerStats {
    qint64 totalGames = 0;
    qint64 totalWinnings = 0;
    qint64 totalSpent = 0;
    qint64 netResult = 0;
    std::optional<qint64> bestPlacement;
    // Tenths of a place, rounded half up (17 is 1.7).
    std::optional<qint64> avgPlacementTenths;
};

struct LeaderboardEntry {
    const DbPlayer* player = nullptr;
    qint64 rating = 0;
    qint64 games = 0;
};

// Players whose name or nickname contains the trimmed text without regard to case, or whose
// phone contains it; everybody for a blank text. Database order.
std::vector<const DbPlayer*> search(const PlayerDatabase& db, const QString& text);
// A player's texts made once for searching them many times, as `search` compares them.
struct SearchText {
    QString names;  // name and nickname, case-folded, one per line
    QString phone;
};
SearchText searchTextOf(const DbPlayer& player);
// The searched-for text made once for comparing it with many players.
struct SearchQuery {
    QString folded;
    QString lowered;
};
SearchQuery searchQueryOf(const QString& text);
// Whether the player is found by the query, exactly as `search` would find them.
bool matches(const SearchText& player, const SearchQuery& query);
PlayerStats stats(const PlayerDatabase& db, const QString& playerId);
// The game points plus the manual adjustment.
qint64 rating(const PlayerDatabase& db, const QString& playerId);
// The same for a player at hand, without looking them up.
qint64 rating(const PlayerDatabase& db, const DbPlayer& player);
qint64 gamePoints(const PlayerDatabase& db, const QString& playerId);
// Players with a game or a rating other than 0, highest rating first, ties in database order.
std::vector<LeaderboardEntry> leaderboard(const PlayerDatabase& db);

}  // namespace tablemark::playerfigures
