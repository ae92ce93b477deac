#pragma once

#include <QString>
#include <vector>

#include "engine/cash/cashrecords.h"
#include "engine/clock/timerstore.h"
#include "engine/players/player.h"
#include "engine/prizes/payouts.h"
#include "engine/structure/level.h"
#include "engine/structure/tournamentconfig.h"

namespace tablemark {

struct Seating;

// A player's seat as the room reads it.
struct RoomSeat {
    QString name;
    int table = 0;
    int seat = 0;
    bool operator==(const RoomSeat& o) const {
        return name == o.name && table == o.table && seat == o.seat;
    }
};

// A line of the season's standings as the room sees it between tournaments.
struct RoomStanding {
    int rank = 0;
    QString name;
    qint64 points = 0;
    bool operator==(const RoomStanding& o) const {
        return rank == o.rank && name == o.name && points == o.points;
    }
};

template <class V>
void fields(V& v, RoomStanding& r) {
    v("rank", r.rank);
    v("name", r.name);
    v("points", r.points);
}

// The season running now and its standings, as the room is shown them.
struct RoomSeason {
    QString name;
    std::vector<RoomStanding> standings;
};

template <class V>
void fields(V& v, RoomSeat& r) {
    v("name", r.name);
    v("table", r.table);
    v("seat", r.seat);
}

// One game's cash waiting list as the room reads it: "NLH 1/2" and the names in order.
struct RoomWaitList {
    QString game;
    std::vector<QString> names;
    bool operator==(const RoomWaitList& o) const { return game == o.game && names == o.names; }
};

template <class V>
void fields(V& v, RoomWaitList& w) {
    v("game", w.game);
    v("names", w.names);
}

// Someone called from a waiting list to a table, until they sit down or are marked absent.
struct RoomCall {
    QString name;
    int table = 0;
    QString game;
    bool operator==(const RoomCall& o) const {
        return name == o.name && table == o.table && game == o.game;
    }
};

template <class V>
void fields(V& v, RoomCall& c) {
    v("name", c.name);
    v("table", c.table);
    v("game", c.game);
}

// Everything the projector window shows, sent ten times a second with `timer-sync`.
struct ProjectorSnapshot {
    QString gameMode = QStringLiteral("tournament");
    int currentLevelIndex = 0;
    qint64 timeRemainingMs = 0;
    qint64 totalElapsedMs = 0;
    bool isRunning = false;
    QString tournamentName;
    int totalEntries = 0;
    int playersIn = 0;
    qint64 avgStack = 0;
    qint64 chipCount = 0;
    qint64 totalPot = 0;
    QString currency = QStringLiteral("₴");
    qint64 nextBreakMs = 0;
    int lateRegistrationLevels = 0;
    Accent accentColor = Accent::Green;
    std::vector<Level> levels;
    bool prizesFinalized = false;
    std::vector<FinalPayout> finalPayouts;
    qint64 clubFee = 0;
    qint64 netPool = 0;
    bool registrationOpen = true;
    qint64 guarantee = 0;
    int totalRebuys = 0;
    int totalAddons = 0;
    std::vector<RebuyType> rebuyTypes;
    qint64 lateRegRemainingMs = 0;
    qint64 cashSmallBlind = 0;
    qint64 cashBigBlind = 0;
    qint64 sessionElapsedMs = 0;
    bool isOnBreak = false;
    qint64 timeToNextBreakMs = 0;
    // Stopped after having run: the room sees the word and a dimmed clock.
    bool isPaused = false;
    // The language of the captions (see fixedcaptions::languages).
    QString roomLanguage = QStringLiteral("uk");
    // The floor's one line for the room; "" for none.
    QString roomMessage;
    // What the places would pay from the pool as it stands, while the prizes are not finalised.
    std::vector<FinalPayout> suggestedPayouts;
    // The seats the room has just been told about (moves, newcomers), newest first.
    std::vector<RoomSeat> seatNews;
    // Before the start: everyone's seat, by name.
    std::vector<RoomSeat> seatList;
    // A cash night: the waiting lists and who is called to a table now.
    std::vector<RoomWaitList> cashWaiting;
    std::vector<RoomCall> cashCalls;
    // Between tournaments (nothing played yet): the season running now and its standings.
    QString seasonName;
    std::vector<RoomStanding> seasonStandings;
    bool operator==(const ProjectorSnapshot& o) const { return fieldio::same(*this, o); }
};

template <class V>
void fields(V& v, ProjectorSnapshot& s) {
    v("gameMode", s.gameMode);
    v("currentLevelIndex", s.currentLevelIndex);
    v("timeRemainingMs", s.timeRemainingMs);
    v("totalElapsedMs", s.totalElapsedMs);
    v("isRunning", s.isRunning);
    v("tournamentName", s.tournamentName);
    v("totalEntries", s.totalEntries);
    v("playersIn", s.playersIn);
    v("avgStack", s.avgStack);
    v("chipCount", s.chipCount);
    v("totalPot", s.totalPot);
    v("currency", s.currency);
    v("nextBreakMs", s.nextBreakMs);
    v("lateRegistrationLevels", s.lateRegistrationLevels);
    v("accentColor", s.accentColor);
    v("levels", s.levels);
    v("prizesFinalized", s.prizesFinalized);
    v("finalPayouts", s.finalPayouts);
    v("clubFee", s.clubFee);
    v("netPool", s.netPool);
    v("registrationOpen", s.registrationOpen);
    v("guarantee", s.guarantee);
    v("totalRebuys", s.totalRebuys);
    v("totalAddons", s.totalAddons);
    v("rebuyTypes", s.rebuyTypes);
    v("lateRegRemainingMs", s.lateRegRemainingMs);
    v("cashSmallBlind", s.cashSmallBlind);
    v("cashBigBlind", s.cashBigBlind);
    v("sessionElapsedMs", s.sessionElapsedMs);
    v("isOnBreak", s.isOnBreak);
    v("timeToNextBreakMs", s.timeToNextBreakMs);
    v("isPaused", s.isPaused);
    v("roomLanguage", s.roomLanguage);
    v("roomMessage", s.roomMessage);
    v("suggestedPayouts", s.suggestedPayouts);
    v("seatNews", s.seatNews, fieldio::OmitWhenEmpty);
    v("seatList", s.seatList, fieldio::OmitWhenEmpty);
    v("cashWaiting", s.cashWaiting, fieldio::OmitWhenEmpty);
    v("cashCalls", s.cashCalls, fieldio::OmitWhenEmpty);
    v("seasonName", s.seasonName, fieldio::OmitWhenEmpty);
    v("seasonStandings", s.seasonStandings, fieldio::OmitWhenEmpty);
}

// What the tournament snapshot is built from: one reading of the stores at one moment.
struct TournamentFacts {
    const std::vector<Level>& levels;
    const TimerState& timer;
    const TournamentConfig& config;
    const std::vector<Player>& players;
    const PayoutStructure& payouts;
    const PayoutFinalization& finalization;
    Accent accentColor;
    qint64 now;
    QString roomLanguage = QStringLiteral("uk");
    QString roomMessage;
};

ProjectorSnapshot buildTournamentSnapshot(const TournamentFacts& facts);

// The cash snapshot at `now`: the session, the blinds, the night's players, its waiting lists
// and who is called to a table.
ProjectorSnapshot buildCashSnapshot(const CashConfig& config, const CashState& night,
                                    const TimerState& timer, Accent accentColor, qint64 now);

// The seats the room sees at `wallNow`: the news still shown and, before the clock first runs,
// everyone's seat by name. Nothing without seating.
void setSeats(ProjectorSnapshot& snapshot, const Seating* seating,
              const std::vector<Player>& players, const TimerState& timer, qint64 wallNow);

// The room's own settings carried with every snapshot.
void setRoom(ProjectorSnapshot& snapshot, const QString& language, const QString& message);

// The time left to register: the rest of the current row and the rows before the closing point
// (the registration-close row, else `lateRegistrationLevels`); 0 once it is passed.
qint64 lateRegistrationRemainingMs(const std::vector<Level>& levels, int currentIndex,
                                   qint64 liveRemainingMs, int lateRegistrationLevels);

}  // namespace tablemark
