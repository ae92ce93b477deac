#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/cash/cashstore.h"
#include "engine/floor/actionargs.h"

namespace tablemark {

// One entry of the game changed by an action: its row and the members that changed, as they
// were before and after (the whole entry when it was added or removed; absent when it did not
// exist on that side).
struct PlayerChange {
    QString id;
    int row = 0;
    std::optional<Json> before;
    std::optional<Json> after;
};

template <class V>
void fields(V& v, PlayerChange& c) {
    v("id", c.id);
    v("row", c.row);
    v("before", c.before);
    v("after", c.after);
}

// What the clock showed at a moment: enough to show it again, in this run or after a restart.
struct ClockMoment {
    int levelIndex = 0;
    qint64 remainingMs = 0;
    qint64 elapsedMs = 0;
    bool running = false;
    std::optional<qint64> tournamentStartedAt;
};

template <class V>
void fields(V& v, ClockMoment& m) {
    v("levelIndex", m.levelIndex);
    v("remainingMs", m.remainingMs);
    v("elapsedMs", m.elapsedMs);
    v("running", m.running);
    v("tournamentStartedAt", m.tournamentStartedAt);
}

struct ClockChange {
    ClockMoment before;
    ClockMoment after;
};

template <class V>
void fields(V& v, ClockChange& c) {
    v("before", c.before);
    v("after", c.after);
}

// A part of the tournament before and after, each side as stored: the payout structure with the
// finalised payouts, or the room's seating (null for none).
struct StoredChange {
    Json before;
    Json after;
};

template <class V>
void fields(V& v, StoredChange& c) {
    v("before", c.before);
    v("after", c.after);
}

// One performed action: when, which, with what, from where, and what it changed, so it can be
// taken back and done again. A range-closing entry (a reset, a mode switch, a template loaded, a
// finished tournament) keeps no change: undo stops at it.
struct JournalEntry {
    qint64 seq = 0;
    qint64 at = 0;
    QString action;
    ActionArgs args;
    ActionSource source;
    bool closesRange = false;
    bool undone = false;
    // Names at the time, for the journal's words: the player acted on and the other one (who
    // knocked them out).
    QString subject;
    QString other;
    int count = 0;     // entries added or removed
    qint64 money = 0;  // what the action added to the players' costs (or payments)
    std::optional<int> place;
    std::vector<PlayerChange> players;
    std::optional<ClockChange> clock;
    std::optional<StoredChange> prizes;
    std::optional<StoredChange> seating;
    std::optional<StoredChange> handForHand;
    // The cash night's items the action changed.
    std::vector<CashItemChange> cash;
};

template <class V>
void fields(V& v, JournalEntry& e) {
    using fieldio::OmitWhenEmpty;
    v("seq", e.seq);
    v("at", e.at);
    v("action", e.action);
    v("args", e.args);
    v("source", e.source);
    v("closesRange", e.closesRange);
    v("undone", e.undone);
    v("subject", e.subject, OmitWhenEmpty);
    v("other", e.other, OmitWhenEmpty);
    v("count", e.count);
    v("money", e.money);
    v("place", e.place, OmitWhenEmpty);
    v("players", e.players);
    v("clock", e.clock, OmitWhenEmpty);
    v("prizes", e.prizes, OmitWhenEmpty);
    v("seating", e.seating, OmitWhenEmpty);
    v("handForHand", e.handForHand, OmitWhenEmpty);
    v("cash", e.cash, OmitWhenEmpty);
}

}  // namespace tablemark
