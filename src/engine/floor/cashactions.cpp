/*
 * Carries out the cash game's floor actions in two steps: a check returns the key of a refusal, or
 * null when the action may go ahead, and a do function then changes the stores. The do functions
 * use arguments and looked-up rows without testing them again, so the matching check must have
 * passed on the same state just before. Some arguments, such as the table number, must be present
 * even for the check. Tables, players and the waiting list live in the cash store and are changed
 * by id. The first table, list entry or seating begins the night, and doEndNight clears it.
 */
#include "engine/floor/cashactions.h"

#include <cmath>

#include "engine/cash/cashmoney.h"
#include "engine/cash/cashstore.h"
#include "engine/clock/timerstore.h"
#include "engine/idgenerator.h"
#include "engine/numberlimits.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"

namespace tablemark::cashactions {

namespace {

const CashState& night(const FloorStores& s) {
    return s.cash.state();
}

// Null means no objection, which lets the checks below return the first reason found with a plain
// if.
Refusal notCash(const FloorStores& s) {
    return s.settings.state().gameMode == GameMode::Cash ? nullptr : "cashRefused.notCashMode";
}

// A whole amount of money within the limits; `allowZero` for a cash-out or a rake of nothing.
bool wholeMoney(const std::optional<double>& amount, bool allowZero) {
    // NaN and infinities are turned away before the comparison with floor; 100.5 fails that
    // comparison.
    if (!amount || !std::isfinite(*amount) || *amount != std::floor(*amount)) {
        return false;
    }
    return (allowZero ? *amount >= 0 : *amount > 0) &&
           *amount <= static_cast<double>(kLargestNumber);
}

// Exact for an amount wholeMoney has accepted: that check rules out fractions and bounds the size
// before this cast. An absent amount counts as 0.
qint64 moneyOf(const ActionArgs& a) {
    return static_cast<qint64>(a.amount.value_or(0));
}

const CashPlayer* seatedPlayer(const FloorStores& s, const ActionArgs& a) {
    // Finding the player is not enough: a cash-out keeps the record and sets its leaving time, so
    // the seated test decides.
    const CashPlayer* p = s.cash.player(a.playerId.value_or(QString()));
    return p && isSeated(*p) ? p : nullptr;
}

const CashWaiting* onList(const FloorStores& s, const ActionArgs& a) {
    const CashWaiting* w = s.cash.waiting(a.waitId.value_or(QString()));
    // Someone already called is still on the list and can be called again, seated or removed.
    // Those seated, removed or marked as a no-show are not.
    return w && (w->state == CashWaitState::Waiting || w->state == CashWaitState::Called) ? w
                                                                                          : nullptr;
}

bool seatTaken(const CashState& state, const CashTable& table, int seat) {
    for (const CashPlayer* p : seatedAt(state, table.id)) {
        if (p->seat == seat) {
            return true;
        }
    }
    return false;
}

// Refuses a seat the table does not have or someone holds; none asked for needs a free one.
Refusal checkSeatAt(const CashState& state, const CashTable& table,
                    const std::optional<int>& seat) {
    // freeSeat answers 0 for a full table; real seats count from 1.
    if (!seat) {
        return freeSeat(state, table) == 0 ? "cashRefused.tableFull" : nullptr;
    }
    // On a table of 9 seats, 1 to 9 pass and 0 or 10 are refused.
    if (*seat < 1 || *seat > table.seats) {
        return "cashRefused.noSuchSeat";
    }
    return seatTaken(state, table, *seat) ? "cashRefused.seatTaken" : nullptr;
}

QString trimmed(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

Refusal checkGame(const ActionArgs& a) {
    // Checked in the trimmed form that is stored. Tables and list entries are matched by comparing
    // these texts, so a stray space would keep equal games apart.
    const QString game = trimmed(a.game);
    const QString stakes = trimmed(a.stakes);
    if (game.isEmpty() || stakes.isEmpty()) {
        return "cashRefused.noGame";
    }
    if (game.size() > kLongestGameText || stakes.size() > kLongestGameText) {
        return "cashRefused.gameTooLong";
    }
    return nullptr;
}

// Someone leaves the waiting list: they sat down, did not come, or left it.
void leaveList(FloorStores& s, const QString& waitId, CashWaitState state, qint64 now) {
    // The entry is marked with its outcome and time, not taken out, so it stays in the night's
    // record.
    s.cash.changeWaiting(waitId, [&](CashWaiting& w) {
        w.state = state;
        w.doneAt = now;
    });
}

// The night begins with the first thing done in it.
void beginNight(FloorStores& s, qint64 now) {
    // Later actions find the start already set and leave the night's id and time alone.
    if (!s.cash.state().startedAt) {
        s.cash.startNight(s.ids.newId(), now);
    }
}

}  // namespace

const CashWaiting* nextToCall(const CashState& state, const CashTable& table) {
    for (const CashWaiting* w : waitingFor(state, table.game, table.stakes)) {
        // People already called are passed over, so two calls in a row reach two different people.
        if (w->state == CashWaitState::Waiting) {
            return w;
        }
    }
    return nullptr;
}

const CashTable* tableByNumber(const CashState& state, int number) {
    const CashTable* last = nullptr;
    for (const CashTable& t : state.tables) {
        if (t.number == number) {
            // A number can be used again after its table closes. The open table wins; otherwise
            // the last closed one in stored order is returned, so with table 3 opened and closed
            // twice it is the second.
            if (!t.closedAt) {
                return &t;
            }
            last = &t;
        }
    }
    return last;
}

Refusal checkOpenTable(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = notCash(s)) {
        return r;
    }
    // Table and seats are read without a test, so the caller must have made sure both are present.
    if (*a.table < 1 || *a.table > kHighestTableNumber) {
        return "cashRefused.tableNumber";
    }
    if (*a.seats < kFewestSeats || *a.seats > kMostSeats) {
        return "cashRefused.seatCount";
    }
    // A closed table does not hold its number; opening it again makes a new table with its own id
    // and rake.
    if (s.cash.openTable(*a.table)) {
        return "cashRefused.tableAlreadyOpen";
    }
    return checkGame(a);
}

void doOpenTable(FloorStores& s, const ActionArgs& a) {
    const qint64 now = s.time.now();
    beginNight(s, now);
    CashTable t;
    t.id = s.ids.newId();
    t.number = *a.table;
    t.game = trimmed(a.game);
    t.stakes = trimmed(a.stakes);
    t.seats = *a.seats;
    t.openedAt = now;
    s.cash.addTable(t);
}

Refusal checkCloseTable(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = notCash(s)) {
        return r;
    }
    const CashTable* t = s.cash.openTable(*a.table);
    if (!t) {
        return "cashRefused.noSuchTable";
    }
    // Seated players alone stand in the way. People called to the table do not, because closing it
    // puts them back to waiting.
    return seatedAt(night(s), t->id).empty() ? nullptr : "cashRefused.tableNotEmpty";
}

void doCloseTable(FloorStores& s, const ActionArgs& a) {
    const qint64 now = s.time.now();
    // The id is copied, so the change does not depend on a pointer into the table being changed.
    const QString id = s.cash.openTable(*a.table)->id;
    s.cash.changeTable(id, [&](CashTable& t) { t.closedAt = now; });
    // Whoever was called to it and has not come waits again, first as before.
    for (const CashWaiting& w : night(s).waiting) {
        if (w.state == CashWaitState::Called && w.calledTable == *a.table) {
            s.cash.changeWaiting(w.id, [](CashWaiting& called) {
                called.state = CashWaitState::Waiting;
                called.calledAt.reset();
                called.calledTable = 0;
            });
        }
    }
}

Refusal checkAddWaiting(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = notCash(s)) {
        return r;
    }
    const QString name = trimmed(a.name);
    if (name.isEmpty()) {
        return "cashRefused.noName";
    }
    if (name.size() > kLongestName) {
        return "cashRefused.nameTooLong";
    }
    if (Refusal r = checkGame(a)) {
        return r;
    }
    // The name is compared within the same game and stakes, ignoring case: "ann" is refused where
    // "Ann" waits, but may wait for another game as well.
    for (const CashWaiting* w : waitingFor(night(s), trimmed(a.game), trimmed(a.stakes))) {
        if (w->name.compare(name, Qt::CaseInsensitive) == 0) {
            return "cashRefused.alreadyWaiting";
        }
    }
    return nullptr;
}

void doAddWaiting(FloorStores& s, const ActionArgs& a) {
    const qint64 now = s.time.now();
    beginNight(s, now);
    CashWaiting w;
    // The entry has its own id, by which it is called, seated or removed; the name need not be
    // unique across games.
    w.id = s.ids.newId();
    w.name = trimmed(a.name);
    w.dbPlayerId = a.dbPlayerId.value_or(QString());
    w.game = trimmed(a.game);
    w.stakes = trimmed(a.stakes);
    w.addedAt = now;
    s.cash.addWaiting(w);
}

Refusal checkOnList(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = notCash(s)) {
        return r;
    }
    // Passes for waiting and called people alike, as either may leave the list.
    return onList(s, a) ? nullptr : "cashRefused.notWaiting";
}

void doRemoveWaiting(FloorStores& s, const ActionArgs& a) {
    // The wait id is read untested, so the action must have passed checkOnList.
    leaveList(s, *a.waitId, CashWaitState::Removed, s.time.now());
}

Refusal checkCallNext(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = notCash(s)) {
        return r;
    }
    const CashTable* t = s.cash.openTable(*a.table);
    if (!t) {
        return "cashRefused.noSuchTable";
    }
    // A named entry may be called out of turn, but must want this table's game and stakes. Without
    // one, somebody must still be waiting uncalled for them.
    if (a.waitId) {
        const CashWaiting* w = onList(s, a);
        if (!w) {
            return "cashRefused.notWaiting";
        }
        if (w->game != t->game || w->stakes != t->stakes) {
            return "cashRefused.otherGame";
        }
    } else if (!nextToCall(night(s), *t)) {
        return "cashRefused.nobodyWaiting";
    }
    // A call records the table but no seat, so whether there is room is checked again at seating.
    return freeSeat(night(s), *t) == 0 ? "cashRefused.tableFull" : nullptr;
}

void doCallNext(FloorStores& s, const ActionArgs& a) {
    const qint64 now = s.time.now();
    const CashTable& t = *s.cash.openTable(*a.table);
    // The id and the number are copied out first, so the change below uses no reference into the
    // store.
    const QString id = a.waitId ? *a.waitId : nextToCall(night(s), t)->id;
    const int number = t.number;
    // For someone already called, the new time and table replace the old ones.
    s.cash.changeWaiting(id, [&](CashWaiting& w) {
        w.state = CashWaitState::Called;
        w.calledAt = now;
        w.calledTable = number;
    });
}

void doNoShow(FloorStores& s, const ActionArgs& a) {
    // Differs from a removal just in the recorded outcome; the wait id must have been checked in
    // the same way.
    leaveList(s, *a.waitId, CashWaitState::NoShow, s.time.now());
}

Refusal checkSeat(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = notCash(s)) {
        return r;
    }
    const CashTable* t = s.cash.openTable(*a.table);
    if (!t) {
        return "cashRefused.noSuchTable";
    }
    // Someone from the list brings a name that was checked when it was added, so a name is needed
    // here just for a person who walks up.
    if (a.waitId) {
        if (!onList(s, a)) {
            return "cashRefused.notWaiting";
        }
    } else {
        const QString name = trimmed(a.name);
        if (name.isEmpty()) {
            return "cashRefused.noName";
        }
        if (name.size() > kLongestName) {
            return "cashRefused.nameTooLong";
        }
    }
    // A player may sit down without a buy-in, but an amount that is given must be above 0.
    if (a.amount && !wholeMoney(a.amount, false)) {
        return "cashRefused.badAmount";
    }
    // An absent method is not equal to None and passes; doSeat then records the buy-in as cash.
    if (a.method == PaymentMethod::None) {
        return "cashRefused.badMethod";
    }
    return checkSeatAt(night(s), *t, a.seat);
}

void doSeat(FloorStores& s, const ActionArgs& a) {
    const qint64 now = s.time.now();
    const CashTable& t = *s.cash.openTable(*a.table);
    CashPlayer p;
    p.id = s.ids.newId();
    p.tableId = t.id;
    // With no seat asked for, a free one is picked; the check has already refused a full table.
    p.seat = a.seat ? *a.seat : freeSeat(night(s), t);
    p.seatedAt = now;
    // The rate is copied into the player, so a later change of the config does not alter this
    // field for those already seated.
    p.ratePerHour = s.tournament.state().cashConfig.timeChargePerHour;
    if (const CashWaiting* w = a.waitId ? s.cash.waiting(*a.waitId) : nullptr) {
        // Name and database id are copied before leaveList changes the entry that `w` points to.
        p.name = w->name;
        p.dbPlayerId = w->dbPlayerId;
        leaveList(s, w->id, CashWaitState::Seated, now);
    } else {
        p.name = trimmed(a.name);
        p.dbPlayerId = a.dbPlayerId.value_or(QString());
    }
    if (a.amount) {
        p.buyIns.push_back({now, moneyOf(a), a.method.value_or(PaymentMethod::Cash)});
    }
    beginNight(s, now);
    s.cash.addPlayer(p);
}

Refusal checkBuyIn(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = notCash(s)) {
        return r;
    }
    if (!seatedPlayer(s, a)) {
        return "cashRefused.notSeated";
    }
    // Zero is refused here, unlike at a cash-out.
    if (!wholeMoney(a.amount, false)) {
        return "cashRefused.badAmount";
    }
    return a.method == PaymentMethod::None ? "cashRefused.badMethod" : nullptr;
}

void doBuyIn(FloorStores& s, const ActionArgs& a) {
    const CashBuyIn buyIn{s.time.now(), moneyOf(a), a.method.value_or(PaymentMethod::Cash)};
    // Added to the earlier buy-ins, so each keeps its own time and payment method.
    s.cash.changePlayer(*a.playerId, [&](CashPlayer& p) { p.buyIns.push_back(buyIn); });
}

Refusal checkCashOut(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = notCash(s)) {
        return r;
    }
    if (!seatedPlayer(s, a)) {
        return "cashRefused.notSeated";
    }
    // Zero is allowed: a player who has lost everything leaves with nothing.
    return wholeMoney(a.amount, true) ? nullptr : "cashRefused.badAmount";
}

void doCashOut(FloorStores& s, const ActionArgs& a) {
    const qint64 now = s.time.now();
    // The player's record stays with its buy-ins; the leaving time and the amount paid out are
    // filled in.
    s.cash.changePlayer(*a.playerId, [&](CashPlayer& p) {
        p.cashOut = moneyOf(a);
        p.leftAt = now;
    });
}

Refusal checkMoveCash(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = notCash(s)) {
        return r;
    }
    const CashPlayer* p = seatedPlayer(s, a);
    if (!p) {
        return "cashRefused.notSeated";
    }
    const CashTable* t = s.cash.openTable(*a.table);
    if (!t) {
        return "cashRefused.noSuchTable";
    }
    // For a player in seat 4 of table 2, asking for table 2 with seat 4 or with no seat is no move
    // and is refused; seat 6 goes on to the seat check.
    if (t->id == p->tableId && (!a.seat || *a.seat == p->seat)) {
        return "cashRefused.sameSeat";
    }
    return checkSeatAt(night(s), *t, a.seat);
}

void doMoveCash(FloorStores& s, const ActionArgs& a) {
    const CashTable& t = *s.cash.openTable(*a.table);
    const QString tableId = t.id;
    // The seat is settled before the player changes, while the old seat still counts as taken.
    const int seat = a.seat ? *a.seat : freeSeat(night(s), t);
    s.cash.changePlayer(*a.playerId, [&](CashPlayer& p) {
        // Table and seat alone change, so the buy-ins, hourly rate and seating time move along
        // with the player.
        p.tableId = tableId;
        p.seat = seat;
    });
}

Refusal checkSetRake(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = notCash(s)) {
        return r;
    }
    // Looks among closed tables too, so the rake can still be entered after a table has closed.
    if (!tableByNumber(night(s), *a.table)) {
        return "cashRefused.noSuchTable";
    }
    return wholeMoney(a.amount, true) ? nullptr : "cashRefused.badAmount";
}

void doSetRake(FloorStores& s, const ActionArgs& a) {
    const QString id = tableByNumber(night(s), *a.table)->id;
    const qint64 rake = moneyOf(a);
    // Replaces the earlier figure rather than adding to it: 300 and then 500 leaves 500.
    s.cash.changeTable(id, [&](CashTable& t) { t.rake = rake; });
}

Refusal checkEndNight(const FloorStores& s, const ActionArgs&) {
    // The game mode is not tested, so a night can also be ended after switching away from cash.
    // Empty tables may still be open.
    for (const CashPlayer& p : night(s).players) {
        if (isSeated(p)) {
            return "cashRefused.stillSeated";
        }
    }
    return nullptr;
}

// The night is over: its tables and lists go, and the session clock stands at nothing for the
// next one.
void doEndNight(FloorStores& s, const ActionArgs&) {
    s.cash.clearNight();
    // The timer is shared with the tournament clock, so in another mode a reset here would wipe
    // the time of a tournament.
    if (s.settings.state().gameMode == GameMode::Cash) {
        s.timer.resetTimer(0);
    }
}

}  // namespace tablemark::cashactions
