#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "engine/players/player.h"

namespace tablemark {

// The players still in, by id in list order, for the dialogs that split the prizes by stacks (ICM,
// the deal): each one without a stack typed yet is given the chip estimate, so what the operator
// typed stays between openings.
inline std::vector<QString> stacksStillIn(const std::vector<Player>& players,
                                          const TournamentConfig& config,
                                          QHash<QString, QString>& typed) {
    std::vector<QString> ids;
    const std::vector<qint64> estimates = estimatedStacks(players, config);
    for (const Player& p : players) {
        if (p.isEliminated) {
            continue;
        }
        const qint64 estimate = estimates[ids.size()];
        ids.push_back(p.id);
        if (typed.value(p.id).trimmed().isEmpty()) {
            typed.insert(p.id, QString::number(estimate));
        }
    }
    return ids;
}

}  // namespace tablemark
