/*
 * Builds the projector's snapshot from plain state passed in, with no store or clock of its own,
 * so the same input gives the same picture. One builder serves tournaments and one serves cash
 * nights; each starts from a default snapshot and fills the fields of its mode. Seats and room
 * texts are written by separate functions onto a snapshot that already exists, and seats are left
 * to the caller because they need the wall clock.
 */
#include "projector/projectorsnapshot.h"

#include "engine/cash/cashmoney.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

#include "engine/clock/cashclock.h"
#include "engine/clock/clockview.h"
#include "engine/prizes/prizepool.h"
#include "engine/seating/seating.h"

namespace tablemark {

namespace {

// Gives the index of the first registration-close row, or -1 when the structure has none; later
// ones are ignored.
int firstRegistrationClose(const std::vector<Level>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].type == LevelType::RegistrationClose) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

qint64 lateRegistrationRemainingMs(const std::vector<Level>& levels, int currentIndex,
                                   qint64 liveRemainingMs, int lateRegistrationLevels) {
    // Registration stays open through the marker row, as on the players screen.
    const int marker = firstRegistrationClose(levels);
    // This is the first row where registration is closed, so it is exclusive. A marker at index 3
    // gives 4, and it outranks the configured count, which is used as it stands when there is no
    // marker.
    const int closing = marker >= 0 ? marker + 1 : lateRegistrationLevels;
    // Covers no late registration at all, a row already past the closing point and a negative
    // index.
    if (closing <= 0 || currentIndex >= closing || currentIndex < 0) {
        return 0;
    }
    qint64 remaining = liveRemainingMs;
    // The configured count may exceed the number of rows, so the sum stops at the end of the
    // structure.
    const int end = std::min(closing, static_cast<int>(levels.size()));
    // The current row counts with its live remainder and later rows with their full length. At
    // index 1 with 5 minutes left, a marker at index 3 and rows 2 and 3 of 20 and 10 minutes, the
    // result is 35 minutes. Without a marker and with a count of 3, only row 2 is added, giving
    // 25.
    for (int i = currentIndex + 1; i < end; ++i) {
        remaining += levels[static_cast<std::size_t>(i)].durationMs();
    }
    return remaining;
}

ProjectorSnapshot buildTournamentSnapshot(const TournamentFacts& f) {
    ProjectorSnapshot s;
    s.gameMode = QStringLiteral("tournament");
    s.currentLevelIndex = f.timer.currentLevelIndex;
    // Worked out before the late registration time below, which starts from this value.
    s.timeRemainingMs = liveRemainingMs(f.timer, f.now);
    s.totalElapsedMs = f.timer.totalElapsedMs;
    s.isRunning = f.timer.isRunning;
    // A clock that has never been used is neither running nor paused, so the room does not see
    // "paused" before the start.
    s.isPaused = !f.timer.isRunning && f.timer.hasBeenUsed();
    s.tournamentName = f.config.name;
    s.totalEntries = static_cast<int>(f.players.size());
    s.playersIn = playersStillIn(f.players);
    const ChipCount chips = countChips(f.players, f.config);
    s.chipCount = chips.chipsInPlay;
    s.avgStack = chips.averageStack;
    const PrizePool pool = computePrizePool(f.config, f.players, f.payouts);
    s.totalPot = pool.prizeFund;
    s.netPool = pool.netPool;
    s.clubFee = pool.clubFee;
    s.currency = f.config.currency;
    s.nextBreakMs = nextBreakMs(f.timer, f.levels, f.now);
    s.lateRegistrationLevels = f.config.lateRegistrationLevels;
    s.accentColor = f.accentColor;
    s.levels = f.levels;
    s.prizesFinalized = f.finalization.isFinalized;
    s.finalPayouts = f.finalization.finalPayouts;
    // Suggestions follow the pool as it stands and are left empty once the prizes are final, so
    // the two lists do not compete on the screen.
    if (!s.prizesFinalized) {
        for (const PayoutRow& row : pool.payouts) {
            FinalPayout suggested;
            suggested.place = row.place;
            suggested.amount = row.amount;
            s.suggestedPayouts.push_back(suggested);
        }
    }
    s.registrationOpen = !registrationClosed(f.levels, f.timer.currentLevelIndex);
    s.guarantee = f.config.guarantee;
    for (const Player& p : f.players) {
        s.totalRebuys += p.rebuys;
        s.totalAddons += p.addons;
    }
    s.rebuyTypes = f.config.rebuyTypes;
    s.lateRegRemainingMs = lateRegistrationRemainingMs(
        f.levels, f.timer.currentLevelIndex, s.timeRemainingMs, f.config.lateRegistrationLevels);
    setRoom(s, f.roomLanguage, f.roomMessage);
    return s;
}

ProjectorSnapshot buildCashSnapshot(const CashConfig& config, const CashState& night,
                                    const TimerState& timer, Accent accentColor, qint64 now) {
    const CashClockView clock = computeCashClockView(timer, config, now);
    ProjectorSnapshot s;
    s.gameMode = QStringLiteral("cash");
    s.currentLevelIndex = 0;
    s.timeRemainingMs = 0;
    s.totalElapsedMs = clock.sessionElapsedMs;
    s.isRunning = timer.isRunning;
    s.isPaused = !timer.isRunning && timer.hasBeenUsed();
    s.tournamentName.clear();
    s.totalEntries = static_cast<int>(night.players.size());
    // Counts those seated now, whereas totalEntries counts every player record of the night,
    // including those who left.
    s.playersIn = static_cast<int>(std::count_if(night.players.begin(), night.players.end(),
                                                 [](const CashPlayer& p) { return isSeated(p); }));
    for (const CashGame& g : cashGames(night)) {
        RoomWaitList list{g.label(), {}};
        for (const CashWaiting* w : waitingFor(night, g.game, g.stakes)) {
            // Someone called moves from the waiting names to the calls, so they do not appear in
            // both.
            if (w->state == CashWaitState::Called) {
                s.cashCalls.push_back({w->name, w->calledTable, g.label()});
            } else {
                list.names.push_back(w->name);
            }
        }
        // A game whose waiting players have all been called gets no list, which avoids an empty
        // heading.
        if (!list.names.empty()) {
            s.cashWaiting.push_back(std::move(list));
        }
    }
    s.currency = config.currency;
    s.accentColor = accentColor;
    s.registrationOpen = false;
    s.lateRegistrationLevels = 0;
    s.cashSmallBlind = config.smallBlind;
    s.cashBigBlind = config.bigBlind;
    s.sessionElapsedMs = clock.sessionElapsedMs;
    s.isOnBreak = clock.isOnBreak;
    s.timeToNextBreakMs = clock.timeToNextBreakMs;
    return s;
}

void setSeats(ProjectorSnapshot& snapshot, const Seating* seating,
              const std::vector<Player>& players, const TimerState& timer, qint64 wallNow) {
    // Cleared first, so a call without seating also removes seats set earlier.
    snapshot.seatNews.clear();
    snapshot.seatList.clear();
    if (!seating) {
        return;
    }
    // Seats hold only player ids, so names are looked up here. An id with no player gives an empty
    // name, and its seat is still listed.
    QHash<QString, QString> names;
    names.reserve(static_cast<int>(players.size()));
    for (const Player& p : players) {
        names.insert(p.id, p.name);
    }
    for (const SeatNews& n : seating::newsShown(*seating, wallNow)) {
        snapshot.seatNews.push_back({names.value(n.playerId), n.table, n.seat});
    }
    // News is shown at any time, but the full list only helps people find their seats before the
    // first start; a paused clock has been used and ends it too.
    if (timer.isRunning || timer.hasBeenUsed()) {
        return;
    }
    for (const SeatedPlayer& p : seating->players) {
        snapshot.seatList.push_back({names.value(p.playerId), p.table, p.seat});
    }
    // Compares names by language rules and without regard to case, so "anna" and "Anna" count as
    // equal; the lower table number then comes first.
    QCollator byName;
    byName.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(snapshot.seatList.begin(), snapshot.seatList.end(),
              [&](const RoomSeat& a, const RoomSeat& b) {
                  const int order = byName.compare(a.name, b.name);
                  return order != 0 ? order < 0 : a.table < b.table;
              });
}

void setRoom(ProjectorSnapshot& snapshot, const QString& language, const QString& message) {
    snapshot.roomLanguage = language;
    snapshot.roomMessage = message;
}

}  // namespace tablemark
