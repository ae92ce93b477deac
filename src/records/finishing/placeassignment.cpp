/*
 * Works out which players still need a final place and which places are left for them, and applies
 * the operator's choices. Everything rests on one test, whether an eliminated player's recorded
 * place stands. The asked players and the free places both derive from it, so there are as many of
 * one as of the other. With five players, two still in and the others out at 3, 4 and 4, only 3
 * stands: four players are asked and share 1, 2, 4 and 5.
 */
#include "records/finishing/placeassignment.h"

#include <algorithm>
#include <set>

namespace tablemark::placeassignment {

namespace {

// The eliminated players whose place stands: unique and within A+1..N.
std::set<QString> standingEliminated(const std::vector<Player>& players) {
    const int count = static_cast<int>(players.size());
    const int active = playersStillIn(players);
    // Counts the eliminated players at each place. A missing place is counted as 0, which can
    // never stand because a standing place must be greater than `active`.
    std::map<int, int> holders;
    for (const Player& p : players) {
        if (p.isEliminated) {
            ++holders[p.finishPosition.value_or(0)];
        }
    }
    std::set<QString> standing;
    for (const Player& p : players) {
        const int place = p.finishPosition.value_or(0);
        // When two players hold the same place neither keeps it, since nothing here tells which
        // one is right.
        if (p.isEliminated && place > active && place <= count && holders[place] == 1) {
            standing.insert(p.id);
        }
    }
    return standing;
}

}  // namespace

std::vector<QString> rowsToPlace(const std::vector<Player>& players) {
    const std::set<QString> standing = standingEliminated(players);
    std::vector<QString> rows;
    for (const Player& p : players) {
        if (!p.isEliminated) {
            rows.push_back(p.id);
        }
    }
    for (const Player& p : players) {
        if (p.isEliminated && standing.count(p.id) == 0) {
            rows.push_back(p.id);
        }
    }
    return rows;
}

std::vector<int> freePlaces(const std::vector<Player>& players) {
    const std::set<QString> standing = standingEliminated(players);
    std::set<int> held;
    for (const Player& p : players) {
        if (standing.count(p.id) > 0) {
            // A standing player has a place above 0, so `finishPosition` is set here.
            held.insert(*p.finishPosition);
        }
    }
    std::vector<int> places;
    // Counting upwards keeps the result sorted, which the binary search in `complete` needs.
    for (int place = 1; place <= static_cast<int>(players.size()); ++place) {
        if (held.count(place) == 0) {
            places.push_back(place);
        }
    }
    return places;
}

Assignment initial(const std::vector<Player>& players) {
    const std::vector<QString> rows = rowsToPlace(players);
    // Both tests are needed: the one row could be an eliminated player with a clashing place while
    // nobody is still in.
    if (rows.size() != 1 || playersStillIn(players) != 1) {
        return {};
    }
    return {{rows.front(), 1}};
}

Assignment toggle(Assignment assignment, const QString& playerId, int place) {
    const auto own = assignment.find(playerId);
    if (own != assignment.end() && own->second == place) {
        assignment.erase(own);
        return assignment;
    }
    const bool heldByAnother = std::any_of(
        assignment.begin(), assignment.end(),
        [&](const auto& entry) { return entry.first != playerId && entry.second == place; });
    if (!heldByAnother) {
        // A player has one entry, so choosing a free place moves them: from 2 to 3 leaves 2 open
        // again.
        assignment[playerId] = place;
    }
    return assignment;
}

bool complete(const std::vector<Player>& players, const Assignment& assignment) {
    const std::vector<int> free = freePlaces(players);
    std::set<int> used;
    for (const QString& id : rowsToPlace(players)) {
        const auto it = assignment.find(id);
        // The insert comes last and fails on a place already used. As rows and free places are
        // equal in number, passing every row means no free place is left over. Entries for players
        // who are not asked are ignored.
        if (it == assignment.end() || !std::binary_search(free.begin(), free.end(), it->second) ||
            !used.insert(it->second).second) {
            return false;
        }
    }
    return true;
}

std::vector<Player> finalPlayers(std::vector<Player> players, const Assignment& assignment,
                                 qint64 now) {
    // Taken before the loop, because the loop changes the very fields that decide who is asked.
    const std::vector<QString> rows = rowsToPlace(players);
    for (Player& p : players) {
        const auto it = assignment.find(p.id);
        // An entry for a player whose place stands is skipped, so that place is kept.
        if (it == assignment.end() || std::find(rows.begin(), rows.end(), p.id) == rows.end()) {
            continue;
        }
        // Someone already out keeps their elimination time and gets only a new place.
        if (!p.isEliminated) {
            p.isEliminated = true;
            p.eliminatedAt = now;
        }
        p.finishPosition = it->second;
    }
    return players;
}

}  // namespace tablemark::placeassignment
