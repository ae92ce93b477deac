/*
 * Finds a player or a player's games by id; an unknown id gives null or one shared empty list, so
 * callers can loop over games without checking first.
 */
#include "records/database/dbplayer.h"

#include <algorithm>

namespace tablemark {

const DbPlayer* PlayerDatabase::player(const QString& id) const {
    const auto it = std::find_if(dbPlayers.begin(), dbPlayers.end(),
                                 [&](const DbPlayer& p) { return p.id == id; });
    return it == dbPlayers.end() ? nullptr : &*it;
}

const std::vector<GameRecord>& PlayerDatabase::games(const QString& playerId) const {
    static const std::vector<GameRecord> none;
    const auto it = gameHistory.find(playerId);
    return it == gameHistory.end() ? none : it->second;
}

bool isPlace(const std::optional<qint64>& placement) {
    return placement && *placement >= 1;
}

}  // namespace tablemark
