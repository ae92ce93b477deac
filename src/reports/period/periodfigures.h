#pragma once

#include <QString>
#include <vector>

#include "records/cash/cashsessionrecord.h"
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

// The cash nights of a period added up: what came in and went out, and the club's take.
struct CashFigures {
    qint64 nights = 0;
    qint64 sittings = 0;
    qint64 cashIn = 0;
    qint64 cardIn = 0;
    qint64 cashOut = 0;
    qint64 timeCharge = 0;
    qint64 rake = 0;
    qint64 take = 0;
    qint64 difference = 0;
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

    // The cash nights ended in the period, newest first, and their money.
    std::vector<const CashSessionRecord*> cashRecords;
    CashFigures cash;
    // The club's profit of the period: the tournaments' and the cash nights' take.
    double profit() const { return ledger.profit + static_cast<double>(cash.take); }
};

Figures compute(const std::vector<SessionRecord>& sessions, const StaffDatabase& staff,
                const PlayerDatabase& players, const period::Span& span,
                const std::vector<CashSessionRecord>& cashSessions = {});

// The overall rating, whatever the period: the first `limit` of the leaderboard.
std::vector<RatingLine> overallRating(const PlayerDatabase& players, int limit = 15);

}  // namespace tablemark::periodfigures
