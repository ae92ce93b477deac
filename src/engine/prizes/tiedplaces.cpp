/*
 * Works out what each placed player is paid, in three passes over one table of shares keyed by
 * player id. Everyone first gets the prize of their own place, then players tied in a
 * hand-for-hand hand have their entries replaced by an equal split, and last a deal overrides the
 * prizes of its players. The order matters, because each pass overwrites the one before.
 */
#include "engine/prizes/tiedplaces.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <numeric>

#include "engine/players/player.h"
#include "engine/prizes/dealterms.h"
#include "engine/prizes/payouts.h"

namespace tablemark {

std::vector<qint64> splitTiedPlaces(const std::vector<qint64>& placePrizes,
                                    const std::vector<int>& byChips) {
    const auto players = static_cast<qint64>(placePrizes.size());
    std::vector<qint64> shares(placePrizes.size(), 0);
    if (players == 0) {
        return shares;
    }
    const qint64 total = std::accumulate(placePrizes.begin(), placePrizes.end(), qint64{0});
    const qint64 each = total / players;
    // The remainder is smaller than the number of players, so one extra unit each is enough to
    // hand it out. Prizes of 300 and 201 give 250 each with 1 left, and the first in byChips ends
    // with 251.
    qint64 left = total - each * players;
    for (qint64& share : shares) {
        share = each;
    }
    std::vector<bool> given(shares.size(), false);
    for (int index : byChips) {
        if (left == 0) {
            break;
        }
        // An index that is out of range or repeated is skipped, so nobody takes two of the
        // leftover units.
        if (index >= 0 && index < players && !given[static_cast<std::size_t>(index)]) {
            given[static_cast<std::size_t>(index)] = true;
            ++shares[static_cast<std::size_t>(index)];
            --left;
        }
    }
    // Whoever the order does not name takes what is still left, in turn.
    for (std::size_t i = 0; left > 0 && i < shares.size(); ++i) {
        if (!given[i]) {
            ++shares[i];
            --left;
        }
    }
    return shares;
}

namespace {

qint64 prizeOf(const std::vector<FinalPayout>& payouts, int place) {
    for (const FinalPayout& p : payouts) {
        if (p.place == place) {
            return p.amount;
        }
    }
    // A place without a payout is worth nothing but still counts in a tie: places paying 100 and 0
    // split to 50 each.
    return 0;
}

}  // namespace

QHash<QString, PlaceShare> placeShares(const std::vector<Player>& players,
                                       const std::vector<FinalPayout>& payouts, const Deal* deal) {
    QHash<QString, PlaceShare> shares;
    std::map<int, std::vector<const Player*>> byHand;
    for (const Player& p : players) {
        if (!p.finishPosition) {
            continue;
        }
        const int place = *p.finishPosition;
        shares.insert(p.id, {place, place, prizeOf(payouts, place)});
        if (p.outInHand) {
            byHand[*p.outInHand].push_back(&p);
        }
    }
    for (auto& [hand, out] : byHand) {
        QSet<int> tables;
        bool unseated = false;
        for (const Player* p : out) {
            // Table 0 stands for a player whose table was not recorded.
            const int table = p->outAtTable.value_or(0);
            unseated = unseated || table == 0;
            tables.insert(table);
        }
        // One player without a table, or two different tables, is enough to tie the whole group,
        // including those in it who shared a table.
        if (out.size() < 2 || (tables.size() < 2 && !unseated)) {
            continue;
        }
        // Sorted best place first, so the identity order built below gives the leftover units to
        // the better placed, and front and back hold the ends of the tied range.
        std::sort(out.begin(), out.end(), [](const Player* a, const Player* b) {
            return *a->finishPosition < *b->finishPosition;
        });
        std::vector<qint64> prizes;
        std::vector<int> order;
        for (std::size_t i = 0; i < out.size(); ++i) {
            prizes.push_back(prizeOf(payouts, *out[i]->finishPosition));
            order.push_back(static_cast<int>(i));
        }
        const std::vector<qint64> split = splitTiedPlaces(prizes, order);
        const int best = *out.front()->finishPosition;
        const int worst = *out.back()->finishPosition;
        for (std::size_t i = 0; i < out.size(); ++i) {
            shares.insert(out[i]->id, {best, worst, split[i]});
        }
    }
    if (deal) {
        // The lowest finish position among the deal's players earns the save; players without a
        // finish position are passed over.
        const Player* winner = nullptr;
        for (const Player& p : players) {
            if (p.finishPosition && deal->shareOf(p.id) &&
                (!winner || *p.finishPosition < *winner->finishPosition)) {
                winner = &p;
            }
        }
        for (auto it = shares.begin(); it != shares.end(); ++it) {
            if (const DealShare* share = deal->shareOf(it.key())) {
                // Only the prize changes, so a tied player keeps the range of places.
                it->prize = share->amount + (winner && winner->id == it.key() ? deal->save : 0);
            }
        }
    }
    return shares;
}

QString placeText(const PlaceShare& share) {
    return share.tied() ? QStringLiteral("%1–%2").arg(share.best).arg(share.worst)
                        : QString::number(share.best);
}

}  // namespace tablemark
