/*
 * Works out the money of one tournament from its record and adds such results together. ledgerOf
 * first goes through the players, sorting what each owed into money received, winnings kept back
 * and debt. It then sums prizes and staff pay, and only after that derives the club's own figures,
 * which depend on those sums.
 */
#include "records/session/sessionledger.h"

#include <algorithm>

namespace tablemark {

namespace {

// Returns a reference into the ledger, so callers add to the figure in place. An empty or
// unfamiliar method lands in otherIn instead of being lost.
qint64& bucketOf(SessionLedger& l, const QString& method) {
    if (method == QLatin1String("cash")) {
        return l.cashIn;
    }
    if (method == QLatin1String("card")) {
        return l.cardIn;
    }
    return l.otherIn;
}

}  // namespace

SideSales& SideSales::operator+=(const SideSales& one) {
    drinks += one.drinks;
    food += one.food;
    hookah += one.hookah;
    other += one.other;
    return *this;
}

SideSales sideSalesOf(const Player& player) {
    SideSales sales;
    for (const Extra& extra : player.extras) {
        switch (extra.category) {
            case SideSaleCategory::Drinks:
                sales.drinks += extra.amount;
                break;
            case SideSaleCategory::Food:
                sales.food += extra.amount;
                break;
            case SideSaleCategory::Hookah:
                sales.hookah += extra.amount;
                break;
            case SideSaleCategory::Other:
                sales.other += extra.amount;
                break;
        }
    }
    return sales;
}

SessionLedger ledgerOf(const SessionRecord& record) {
    SessionLedger l;
    for (const SessionPlayer& row : record.players) {
        l.owed += row.totalOwed;
        for (const Payment& payment : paymentsOf(row.player)) {
            bucketOf(l, payment.method) += payment.amount;
        }
        // Each row's cost is split without overlap. An unsettled player who owed 1000, paid 200
        // and won 500 has 800 due: 500 is kept from the winnings and 300 stays unpaid. An overpaid
        // row has nothing due.
        const qint64 due = std::max<qint64>(0, row.totalOwed - paidTotal(row.player));
        if (row.isPaid) {
            // Settled in full: older records kept the method and not always the amount.
            bucketOf(l, row.player.paymentMethod) += due;
        } else {
            const qint64 unpaid = unpaidOf(row);
            l.unpaid += unpaid;
            l.keptFromWinnings += due - unpaid;
        }
        l.bountiesPaid += row.bountyEarnings;
        l.sideSales += sideSalesOf(row.player);
    }
    for (const FinalPayout& p : record.finalPayouts) {
        l.prizesPaid += p.amount;
    }
    for (const StaffRecord& r : record.staffRecords) {
        l.staffPay += r.earnings;
    }
    const SessionSummary& sum = record.summary;
    l.clubFee = sum.clubFee;
    // Needs the finished sum of knockouts from the loop above. With a net pool of 10000, a main
    // pool of 8000 and 1500 paid for knockouts, 500 is unclaimed.
    l.unclaimedBounties = sum.netPool - sum.mainPool - l.bountiesPaid;
    // At most one of overlay and remainder is above zero for a tournament. Against a main pool of
    // 9000, prizes of 10000 give an overlay of 1000, and prizes of 8900 a remainder of 100.
    l.overlay = std::max<qint64>(0, l.prizesPaid - sum.mainPool);
    l.prizeRemainder = std::max<qint64>(0, sum.mainPool - l.prizesPaid);
    l.profit = static_cast<double>(l.clubFee + l.unclaimedBounties - l.overlay + l.prizeRemainder) +
               l.sideSales.total() - l.staffPay;
    return l;
}

// Sums finished figures and derives none again, so one tournament's overlay does not cancel
// another's remainder. A figure added to the ledger needs its line here too.
SessionLedger& operator+=(SessionLedger& sum, const SessionLedger& one) {
    sum.owed += one.owed;
    sum.cashIn += one.cashIn;
    sum.cardIn += one.cardIn;
    sum.otherIn += one.otherIn;
    sum.keptFromWinnings += one.keptFromWinnings;
    sum.unpaid += one.unpaid;
    sum.prizesPaid += one.prizesPaid;
    sum.bountiesPaid += one.bountiesPaid;
    sum.staffPay += one.staffPay;
    sum.sideSales += one.sideSales;
    sum.clubFee += one.clubFee;
    sum.unclaimedBounties += one.unclaimedBounties;
    sum.overlay += one.overlay;
    sum.prizeRemainder += one.prizeRemainder;
    sum.profit += one.profit;
    return sum;
}

}  // namespace tablemark
