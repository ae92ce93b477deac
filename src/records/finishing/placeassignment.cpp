#include "records/finishing/placeassignment.h"

#include <algorithm>
#include <set>

namespace tablemark::placeassignment {

std::vector<int> freePlaces(const std::vector<Player>& players) {
    const int active = playersStillIn(players);
    std::set<int> held;
    for (const Player& p : players) {
        if (p.isEliminated && p.finishPosition) {
            held.insert(*p.finishPosition);
        }
    }
    std::vector<int> places;
    for (int place = 1; place <= active; ++place) {
        if (held.count(place) == 0) {
            places.push_back(place);
        }
    }
    return places;
}

Assignment initial(const std::vector<Player>& players) {
    if (playersStillIn(players) != 1) {
        return {};
    }
    const auto it = std::find_if(players.begin(), players.end(),
                                 [](const Player& p) { return !p.isEliminated; });
    return {{it->id, 1}};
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
        assignment[playerId] = place;
    }
    return assignment;
}

bool complete(const std::vector<Player>& players, const Assignment& assignment) {
    std::set<int> used;
    for (const Player& p : players) {
        if (p.isEliminated) {
            continue;
        }
        const auto it = assignment.find(p.id);
        if (it == assignment.end() || it->second <= 0 || !used.insert(it->second).second) {
            return false;
        }
    }
    return true;
}

std::vector<QString> clashes(const std::vector<Player>& players, const Assignment& assignment) {
    const int count = static_cast<int>(players.size());
    std::map<int, int> holders;
    const auto placeOf = [&](const Player& p) -> int {
        if (!p.isEliminated) {
            const auto it = assignment.find(p.id);
            return it == assignment.end() ? 0 : it->second;
        }
        return p.finishPosition.value_or(0);
    };
    for (const Player& p : players) {
        ++holders[placeOf(p)];
    }
    std::vector<QString> clashing;
    for (const Player& p : players) {
        const int place = placeOf(p);
        if (p.isEliminated && (place < 1 || place > count || holders[place] > 1)) {
            clashing.push_back(p.id);
        }
    }
    return clashing;
}

}  // namespace tablemark::placeassignment
