#pragma once

#include <QString>
#include <vector>

#include "records/database/dbplayer.h"
#include "records/session/sessionledger.h"
#include "records/session/sessionrecord.h"
#include "records/staff/staffmember.h"
#include "reports/period/period.h"

// The figures of a period of the club's records: games, players, money, side sales, staff and
// the rating points earned.
namespace tablemark::periodfigures {

struct StaffLine {
    QString staffId;
    QString name;  // "?" for a member no longer on the list
    StaffRole role = StaffRole::Dealer;
    qint64 shifts = 0;
    double hours = 0;  // unrounded
    double pay = 0;
};

struct RatingLine {
    QString dbPlayerId;
    QString name;
    qint64 points = 0;
    qint64 games = 0;
};

struct Figures {
    // The records finished in the period, newest first.
    std::vector<const SessionRecord*> records;
    QString currency;  // of the newest record; "₴" without one
    double grossPool = 0;
    double clubFee = 0;
    double prizesPaid = 0;
    double players = 0;
    double rebuys = 0;
    double addons = 0;
    // The games' ledgers added up: payments by method, what is unpaid, and the profit item by
    // item, by the same rule as each game's history and workbook.
    SessionLedger ledger;

    qint64 shifts = 0;
    double shiftHours = 0;  // one decimal
    double shiftPay = 0;
    std::vector<StaffLine> staff;  // by pay, highest first

    std::vector<RatingLine> rating;  // by points, highest first
};

Figures compute(const std::vector<SessionRecord>& sessions, const StaffDatabase& staff,
                const PlayerDatabase& players, const period::Span& span);

// The overall rating, whatever the period: the first `limit` of the leaderboard.
std::vector<RatingLine> overallRating(const PlayerDatabase& players, int limit = 15);

}  // namespace tablemark::periodfigures
