#pragma once

#include "records/session/sessionrecord.h"

namespace tablemark {

// The money of one finished tournament, as every screen and the export show it: what came in
// and how, what is still owed, what went out, and what the club kept, item by item. Each
// figure has one rule, here; the reports, the history and the workbook only add them up.
struct SessionLedger {
    // What the entries cost (buy-ins, rebuys, add-ons, a fee per entry): the gross pool.
    qint64 owed = 0;
    // Payments, by method ("none" only in older records whose method was not kept).
    qint64 cashIn = 0;
    qint64 cardIn = 0;
    qint64 otherIn = 0;
    // Costs of unpaid players taken out of their prizes and knockouts instead.
    qint64 keptFromWinnings = 0;
    // What players still owe the club after their winnings.
    qint64 unpaid = 0;

    // What went out: the prizes by place and the knockouts (a winner's own bounty included
    // when the tournament gives it back).
    qint64 prizesPaid = 0;
    qint64 bountiesPaid = 0;
    double staffPay = 0;
    double sideSales = 0;  // two decimals

    // What the club kept, item by item; `profit` is their sum.
    qint64 clubFee = 0;
    // The bounty money nobody won (below 0 when knockouts paid out more than was set aside).
    qint64 unclaimedBounties = 0;
    // What the club added to reach the prizes paid (a guarantee's overlay).
    qint64 overlay = 0;
    // What the prizes paid left of the main pool (rounding, lower amounts finalised).
    qint64 prizeRemainder = 0;
    double profit = 0;

    qint64 collected() const { return cashIn + cardIn + otherIn; }
};

SessionLedger ledgerOf(const SessionRecord& record);

// What a row still owes the club after its prizes and knockouts (0 for a settled row).
qint64 unpaidOf(const SessionPlayer& row);

}  // namespace tablemark
