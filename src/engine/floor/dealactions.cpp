/*
 * Checks and applies a deal among the players not yet eliminated, and takes one back. The check
 * compares the offered shares with the current player list and with the prizes a deal would
 * divide. Making the deal freezes the suggested payouts first if nothing is frozen yet, then
 * stores the deal. The do functions test nothing themselves, so each must follow its own check on
 * the same state.
 */
#include "engine/floor/dealactions.h"

#include <QSet>

#include "engine/numberlimits.h"
#include "engine/players/playersstore.h"
#include "engine/prizes/prizepool.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"

namespace tablemark::dealactions {

namespace {

PrizePool poolNow(const FloorStores& s) {
    const TournamentState& t = s.tournament.state();
    return computePrizePool(t.config, s.players.players(), t.payoutStructure);
}

}  // namespace

std::vector<const Player*> playersLeft(const FloorStores& s) {
    std::vector<const Player*> left;
    for (const Player& p : s.players.players()) {
        if (!p.isEliminated) {
            left.push_back(&p);
        }
    }
    return left;
}

std::vector<qint64> prizesToShare(const FloorStores& s) {
    return prizesInForce(s.tournament.state().payoutFinalization, poolNow(s));
}

Refusal checkMakeDeal(const FloorStores& s, const ActionArgs& a) {
    if (s.tournament.state().payoutFinalization.deal) {
        return "refused.dealMade";
    }
    const Deal& terms = *a.deal;
    const std::vector<const Player*> left = playersLeft(s);
    const auto count = static_cast<int>(left.size());
    // The size test also matters for the name check below, which could not otherwise notice a
    // share for an outsider.
    if (count < kFewestDealers || count > kMostDealers || terms.shares.size() != left.size()) {
        return "refused.dealPlayers";
    }
    // The deal names each player still in once, and no one else.
    QSet<QString> named;
    for (const DealShare& share : terms.shares) {
        named.insert(share.playerId);
    }
    // Shares for A, A and B with A, B and C still in pass the size test, but the set holds only A
    // and B, so removing C fails.
    for (const Player* p : left) {
        if (!named.remove(p->id)) {
            return "refused.dealPlayers";
        }
    }
    DealInputs in;
    for (const DealShare& share : terms.shares) {
        if (share.stack < 0 || share.stack > kLargestNumber) {
            return "refused.dealAmounts";
        }
        in.stacks.push_back(share.stack);
    }
    in.prizes = prizesToShare(s);
    in.save = terms.save;
    in.unit = terms.unit;
    std::vector<qint64> amounts;
    for (const DealShare& share : terms.shares) {
        amounts.push_back(share.amount);
    }
    if (terms.method == DealMethod::Custom) {
        // The save may not exceed the first prize, and with no prizes it can only be 0.
        if (in.save < 0 || in.save > (in.prizes.empty() ? 0 : in.prizes.front())) {
            return "refused.dealAmounts";
        }
        return deal::checkCustom(in, amounts);
    }
    // The amounts must be the method's own on these stacks, so what is kept is what was shown.
    const std::optional<std::vector<qint64>> split = deal::split(in, terms.method);
    // A null result means allowed; a method that yields no split is refused like a mismatch.
    return split && *split == amounts ? nullptr : "refused.dealAmounts";
}

void doMakeDeal(FloorStores& s, const ActionArgs& a) {
    if (!s.tournament.state().payoutFinalization.isFinalized) {
        std::vector<FinalPayout> payouts;
        for (const PayoutRow& row : poolNow(s).payouts) {
            payouts.push_back({row.place, row.amount, {}});
        }
        s.tournament.setFinalPayouts(std::move(payouts));
        s.tournament.finalizePrizes();
    }
    Deal made = *a.deal;
    // The check matched each share to a listed player, so the row is valid here.
    for (DealShare& share : made.shares) {
        const int row = s.players.indexOf(share.playerId);
        share.name = s.players.players()[static_cast<std::size_t>(row)].name;
    }
    made.madeAt = s.time.now();
    s.tournament.setDeal(std::move(made));
}

Refusal checkCancelDeal(const FloorStores& s, const ActionArgs&) {
    return s.tournament.state().payoutFinalization.deal ? nullptr : "refused.noDeal";
}

void doCancelDeal(FloorStores& s, const ActionArgs&) {
    // Only the deal is cleared; nothing here reverses the finalizing done in doMakeDeal.
    s.tournament.setDeal(std::nullopt);
}

}  // namespace tablemark::dealactions
