#pragma once

#include <QString>
#include <map>
#include <vector>

#include "engine/players/player.h"

// The finish dialog's places. The players still in are given the places left free by the
// eliminated ones. After a restore an eliminated player's place can clash: two of them hold the
// same place, or one holds a place outside the range the eliminated players must cover (A+1..N,
// A = players still in). Such players are asked for again, together with the players still in,
// so the final places are always exactly 1..N: no place is paid or rated twice, none goes to
// nobody.
namespace tablemark::placeassignment {

// Player id → place, for the players the dialog asks about.
using Assignment = std::map<QString, int>;

// The players the dialog asks a place for, in list order: everyone still in, then nobody else
// unless an eliminated player's place clashes; then those players too.
std::vector<QString> rowsToPlace(const std::vector<Player>& players);
// The places the asked players share, ascending: 1..N without the places of the eliminated
// players whose place stands. Without a clash these are 1..A.
std::vector<int> freePlaces(const std::vector<Player>& players);
// What the dialog starts from: a single player still in (and nobody else asked) at place 1,
// else nothing.
Assignment initial(const std::vector<Player>& players);
// Gives `place` to the player, or takes it away when it is theirs already; a place held by
// another player is left alone.
Assignment toggle(Assignment assignment, const QString& playerId, int place);
// Every asked player has a different free place (true when nobody is asked).
bool complete(const std::vector<Player>& players, const Assignment& assignment);
// The players as they finish: every asked player out at their assigned place, those still in
// eliminated at `now`. Expects a complete assignment.
std::vector<Player> finalPlayers(std::vector<Player> players, const Assignment& assignment,
                                 qint64 now);

}  // namespace tablemark::placeassignment
