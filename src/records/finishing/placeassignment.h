#pragma once

#include <QString>
#include <map>
#include <vector>

#include "engine/players/player.h"

// The finish dialog's places: which places are free for the players still in, the places the
// operator gives them, and whether the final places of everybody make a clean 1..N.
namespace tablemark::placeassignment {

// Player id → place, for the players still in.
using Assignment = std::map<QString, int>;

// The places 1..A (A = players still in) that no eliminated player holds, ascending.
std::vector<int> freePlaces(const std::vector<Player>& players);
// What the dialog starts from: the one player still in at place 1, else nothing.
Assignment initial(const std::vector<Player>& players);
// Gives `place` to the player, or takes it away when it is theirs already; a place held by
// another player still in is left alone.
Assignment toggle(Assignment assignment, const QString& playerId, int place);
// Every player still in has a place, all different and above 0 (true when nobody is still in).
bool complete(const std::vector<Player>& players, const Assignment& assignment);
// The eliminated players whose place clashes with another player's, or lies outside 1..N, once
// the assignment is applied; finishing waits until there are none, so no place is paid or
// rated twice and none goes to nobody.
std::vector<QString> clashes(const std::vector<Player>& players, const Assignment& assignment);

}  // namespace tablemark::placeassignment
