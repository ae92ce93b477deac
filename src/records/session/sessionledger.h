#pragma once

#include "records/session/sessionrecord.h"

namespace tablemark {

// Side sales by what was sold (two decimals); `other` holds categories this version does not name.
struct SideSales {
    double drinks = 0;
    double food = 0;
    double hookah = 0;
    double other = 0;
    double total() const { return drinks + food + hookah + other; }
    SideSales& operator+=(const SideSales& one);
};

// What one player was charged besides the entries.
SideSales sideSalesOf(const Player& player);

// The money of one finished tournament, as every screen and the export show it: what came in
// and how, what is still owed, what went out, and what the club kept, item by item. Each
// figure has one rule, here; the reports, the history and the workbook only add them up.
struct SessionLedger {
    // What the entries cost (buy-ins, rebuys, add-ons, fixed fees): the gross pool.
    qint64 owed = 0;
    // Taken from the players, by method; `otherIn` is what older records marked settled
    // without naming how.
    qint64 cashIn = 0;
    qint64 cardIn = 0;
    qint64 otherIn = 0;
    // Costs of unsettled players the club keeps out of their prizes and knockouts.
    qint64 keptFromWinnings = 0;
    // What players still owe after their winnings.
    qint64 unpaid = 0;

    // What went out: the prizes by place and the knockouts.
    qint64 prizesPaid = 0;
    qint64 bountiesPaid = 0;
    double staffPay = 0;
    // Side sales charged to the players.
    SideSales sideSales;

    // What the club kept, item by item; `profit` adds them up.
    qint64 clubFee = 0;
    // The bounty money nobody won (the winner's own bounty among it unless it goes back to them).
    qint64 unclaimedBounties = 0;
    // What the club added so the prizes reach what was paid (a guarantee's overlay).
    qint64 overlay = 0;
    // What the prizes paid left of the main pool (rounding, lower amounts finalised).
    qint64 prizeRemainder = 0;
    double profit = 0;

    qint64 collected() const { return cashIn + cardIn + otherIn; }
};

SessionLedger ledgerOf(const SessionRecord& record);

// The ledgers of several tournaments added up, item by item.
SessionLedger& operator+=(SessionLedger& sum, const SessionLedger& one);

}  // namespace tablemark
