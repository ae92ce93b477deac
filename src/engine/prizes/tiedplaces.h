#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace tablemark {

// Players out in the same hand-for-hand hand at different tables share their places: the prizes
// of those places (best place first) added up and split equally to the currency's smallest unit,
// the units left over going one each to the players who started the hand with the most chips.
// `byChips` gives the tied players' indexes, most chips first; the shares come back in the same
// order as the players, so share[i] is the i-th player's. The shares always add up to the
// places' total.
std::vector<qint64> splitTiedPlaces(const std::vector<qint64>& placePrizes,
                                    const std::vector<int>& byChips);

struct Deal;
struct FinalPayout;
struct Player;

// A player's place and prize: a tie holds the places from `best` to `worst` and the player's
// share of their prizes.
struct PlaceShare {
    int best = 0;
    int worst = 0;
    qint64 prize = 0;
    bool tied() const { return worst > best; }
};

// Every placed player's place and prize under the payouts. Players knocked out in the same
// hand-for-hand hand tie when they sat at different tables (or the room was not seated): they
// share the prizes of their places, the unit left over going to the better placed (the floor
// knocks out the shorter stack first). Out in the same hand at one table, they keep their places.
// Under a deal, its players are paid their agreed amount instead, and the best placed of them
// (the winner of the play-on) also the save.
QHash<QString, PlaceShare> placeShares(const std::vector<Player>& players,
                                       const std::vector<FinalPayout>& payouts,
                                       const Deal* deal = nullptr);
// "5" or "5–6".
QString placeText(const PlaceShare& share);

}  // namespace tablemark
