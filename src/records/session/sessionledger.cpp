#include "records/session/sessionledger.h"

#include <algorithm>

namespace tablemark {

namespace {

struct RowMoney {
    qint64 due = 0;   // the cost not covered by payments
    qint64 kept = 0;  // of it, taken from the row's winnings
};

RowMoney rowMoney(const SessionPlayer& row) {
    RowMoney m;
    m.due = std::max<qint64>(0, row.totalOwed - paidTotal(row.player));
    if (!row.isPaid) {
        m.kept = std::min(m.due, std::max<qint64>(0, row.totalWon + row.bountyEarnings));
    }
    return m;
}

}  // namespace

qint64 unpaidOf(const SessionPlayer& row) {
    if (row.isPaid) {
        return 0;
    }
    const RowMoney m = rowMoney(row);
    return m.due - m.kept;
}

SessionLedger ledgerOf(const SessionRecord& record) {
    SessionLedger l;
    const SessionSummary& sum = record.summary;
    for (const SessionPlayer& row : record.players) {
        l.owed += row.totalOwed;
        for (const Payment& payment : row.player.payments) {
            if (payment.method == QLatin1String("cash")) {
                l.cashIn += payment.amount;
            } else if (payment.method == QLatin1String("card")) {
                l.cardIn += payment.amount;
            } else {
                l.otherIn += payment.amount;
            }
        }
        const RowMoney m = rowMoney(row);
        if (row.isPaid) {
            l.otherIn += m.due;  // marked settled without a payment of its own
        } else {
            l.keptFromWinnings += m.kept;
            l.unpaid += m.due - m.kept;
        }
        l.bountiesPaid += row.bountyEarnings;
        l.sideSales += row.player.extrasTotal();
    }
    for (const FinalPayout& p : record.finalPayouts) {
        l.prizesPaid += p.amount;
    }
    for (const StaffRecord& r : record.staffRecords) {
        l.staffPay += r.earnings;
    }
    l.clubFee = sum.clubFee;
    l.unclaimedBounties = sum.netPool - sum.mainPool - l.bountiesPaid;
    l.overlay = std::max<qint64>(0, l.prizesPaid - sum.mainPool);
    l.prizeRemainder = std::max<qint64>(0, sum.mainPool - l.prizesPaid);
    l.profit = static_cast<double>(l.clubFee + l.unclaimedBounties - l.overlay + l.prizeRemainder) +
               l.sideSales - l.staffPay;
    return l;
}

}  // namespace tablemark
