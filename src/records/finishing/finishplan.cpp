/*
 * Turns a snapshot of the live tournament into the records a finish will write, without touching a
 * store. The final places are settled first, then the payouts and any deal, then the open shifts
 * are closed, and the session is built from those results. The game records come last because they
 * read the session's final players and payouts. One `now` serves the whole plan, so its parts
 * agree on when the tournament ended.
 */
#include "records/finishing/finishplan.h"

#include <algorithm>
#include <cmath>

#include "engine/idgenerator.h"
#include "engine/prizes/prizepool.h"
#include "engine/prizes/tiedplaces.h"
#include "records/staff/staffpay.h"

namespace tablemark {

std::vector<FinalPayout> payoutsInForce(const FinishInputs& in) {
    // Finalised payouts are returned as stored, so a later change to the players or the
    // configuration does not alter them.
    if (in.finalization.isFinalized) {
        return in.finalization.finalPayouts;
    }
    std::vector<FinalPayout> payouts;
    for (const PayoutRow& row :
         computePrizePool(in.config, in.players, in.payoutStructure).payouts) {
        payouts.push_back({row.place, row.amount});
    }
    return payouts;
}

StaffRecord staffRecordOf(const StaffDatabase& staff, const Shift& closed) {
    StaffRecord r;
    r.staffId = closed.staffId;
    const StaffMember* member = staff.member(closed.staffId);
    // A shift can outlive its staff member's entry; the row is still made, with "?" as the name.
    r.name = member ? member->name : QStringLiteral("?");
    r.role = closed.role;
    r.shiftId = closed.id;
    r.startedAt = closed.startedAt;
    // Without an end the shift counts as ending at its start, which gives a length of 0 below.
    r.endedAt = closed.endedAt.value_or(closed.startedAt);
    r.paymentType = closed.paymentType;
    // One decimal, halves up; a length in ms is rounded in whole numbers, so 9 minutes give
    // 0.2 and not 0.1 from a binary fraction just below 1.5 tenths.
    if (closed.manualHours) {
        // The 1e-9 lifts products that binary rounding leaves just under a half: 2.25 hours become
        // 22.5, then 23, then 2.3.
        r.hours = std::floor(*closed.manualHours * 10 + 0.5 + 1e-9) / 10;
    } else {
        // Adding half a tenth before the whole-number division rounds halves up: 9 minutes are
        // 540,000 ms, plus 180,000 makes 720,000, which holds two tenths of 360,000. An end before
        // the start counts as 0.
        const qint64 tenthMs = staffpay::kHourMs / 10;
        const qint64 length = std::max<qint64>(0, r.endedAt - r.startedAt);
        r.hours = static_cast<double>((length + tenthMs / 2) / tenthMs) / 10;
    }
    r.earnings = closed.earnings;
    return r;
}

FinishPlan planFinish(const FinishInputs& in, qint64 now, IdGenerator& ids) {
    FinishPlan plan;
    for (const Player& p : in.players) {
        plan.playerIds.push_back(p.id);
    }
    SessionInputs session;
    session.players = placeassignment::finalPlayers(in.players, in.assignment, now);
    session.config = in.config;
    session.levels = in.levels;
    session.payoutStructure = in.payoutStructure;
    session.finalPayouts = payoutsInForce(in);
    // A deal counts only together with finalised payouts; otherwise the session carries none.
    if (in.finalization.isFinalized) {
        session.deal = in.finalization.deal;
    }
    session.currentLevelIndex = in.clock.currentLevelIndex;
    session.totalElapsedMs = in.clock.totalElapsedMs;
    session.tournamentStartedAt = in.clock.tournamentStartedAt;
    for (const Shift& shift : in.staff.shifts) {
        if (shift.isOpen()) {
            // The session row is made from the closed copy, so the history and the staff database
            // get the same end and earnings. The shifts in `in.staff` stay open.
            plan.closedShifts.push_back(staffpay::closedShift(in.staff, shift, now));
            session.staffRecords.push_back(staffRecordOf(in.staff, plan.closedShifts.back()));
        }
    }
    plan.session = buildSessionRecord(session, now, ids.newId());

    const qint64 fieldSize = static_cast<qint64>(session.players.size());
    const QHash<QString, PlaceShare> shares =
        placeShares(session.players, session.finalPayouts, session.deal ? &*session.deal : nullptr);
    for (const Player& p : session.players) {
        // Players without a database entry get no game record, but they still count in
        // `fieldSize`.
        if (!p.dbPlayerId || p.dbPlayerId->isEmpty()) {
            continue;
        }
        GameRecord game;
        game.tournamentName = in.config.name;
        game.date = now;
        if (p.finishPosition) {
            game.placement = *p.finishPosition;
        }
        game.totalPlayers = fieldSize;
        game.buyIn = in.config.buyIn;
        game.rebuys = p.rebuys;
        game.addons = p.addons;
        game.totalSpent = totalSpent(p, in.config);
        // The player's own share goes first; the plain payout of the place is used only when
        // `shares` has no entry for the player.
        game.prize = shares.contains(p.id) ? shares.value(p.id).prize
                                           : payoutOfPlace(session.finalPayouts, p.finishPosition);
        // Negative for a loss: 100 spent and a prize of 40 give -60.
        game.netResult = game.prize - game.totalSpent;
        game.ratingPoints = ratingPointsForPlace(game.placement);
        if (p.bountyWins > 0) {
            game.knockouts = p.bountyWins;
        }
        game.id = ids.newId();
        plan.games.push_back({*p.dbPlayerId, std::move(game)});
    }
    return plan;
}

}  // namespace tablemark
