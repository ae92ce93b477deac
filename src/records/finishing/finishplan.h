#pragma once

#include <vector>

#include "engine/clock/timerstore.h"
#include "engine/structure/tournamentconfig.h"
#include "records/database/dbplayer.h"
#include "records/finishing/placeassignment.h"
#include "records/session/sessionrecord.h"
#include "records/staff/staffmember.h"

namespace tablemark {

class IdGenerator;

// A game record for the player database, with the database player it belongs to.
struct LinkedGame {
    QString dbPlayerId;
    GameRecord record;
};

template <class V>
void fields(V& v, LinkedGame& g) {
    v("dbPlayerId", g.dbPlayerId);
    v("record", g.record);
}

// Everything finishing a tournament writes, made in full before anything is written: the
// session for the history, a game record per linked player, the closed staff shifts. Every part
// carries its own id, so writing the plan again adds nothing twice. It is also kept on disk
// while it is written, so a finish cut short is completed at the next start.
struct FinishPlan {
    SessionRecord session;
    std::vector<LinkedGame> games;
    std::vector<Shift> closedShifts;
    // The live players the plan finishes: after a crash they are cleared only if still there.
    std::vector<QString> playerIds;
};

template <class V>
void fields(V& v, FinishPlan& p) {
    v("session", p.session);
    v("games", p.games);
    v("closedShifts", p.closedShifts);
    v("playerIds", p.playerIds);
}

// The live state a finish is made from.
struct FinishInputs {
    std::vector<Player> players;
    placeassignment::Assignment assignment;
    TournamentConfig config;
    std::vector<Level> levels;
    PayoutStructure payoutStructure;
    PayoutFinalization finalization;
    TimerState clock;
    StaffDatabase staff;
};

// The payouts a finish records: the finalised ones, else those the pool computes now.
std::vector<FinalPayout> payoutsInForce(const FinishInputs& in);
// The session's row for a shift closed with the tournament.
StaffRecord staffRecordOf(const StaffDatabase& staff, const Shift& closed);
// The plan of a finish at `now`; the assignment is expected to be complete.
FinishPlan planFinish(const FinishInputs& in, qint64 now, IdGenerator& ids);

}  // namespace tablemark
