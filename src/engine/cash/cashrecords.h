#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/kinds.h"
#include "engine/persist/fields.h"

namespace tablemark {

// One cash table of the night: its number in the room, the game and stakes it plays
// ("NLH", "1/2"), its seats, when it opened and closed, and the rake the floor entered for it.
struct CashTable {
    QString id;
    int number = 0;
    QString game;
    QString stakes;
    int seats = 9;
    qint64 openedAt = 0;
    std::optional<qint64> closedAt;
    qint64 rake = 0;
};

template <class V>
void fields(V& v, CashTable& t) {
    v("id", t.id);
    v("number", t.number);
    v("game", t.game);
    v("stakes", t.stakes);
    v("seats", t.seats);
    v("openedAt", t.openedAt);
    v("closedAt", t.closedAt, fieldio::OmitWhenEmpty);
    v("rake", t.rake);
}

// Money a seated player put on the table: the first buy-in or a top-up, paid in cash or by card.
struct CashBuyIn {
    qint64 at = 0;
    qint64 amount = 0;
    PaymentMethod method = PaymentMethod::Cash;
};

template <class V>
void fields(V& v, CashBuyIn& b) {
    v("at", b.at);
    v("amount", b.amount);
    v("method", b.method);
}

// One sitting of a player at the night's tables: from the moment they sat down until they
// cashed out. The time charge per hour in force when they sat down stays theirs.
struct CashPlayer {
    QString id;
    QString name;
    QString dbPlayerId;
    QString tableId;
    int seat = 0;
    qint64 seatedAt = 0;
    std::optional<qint64> leftAt;
    std::vector<CashBuyIn> buyIns;
    std::optional<qint64> cashOut;
    qint64 ratePerHour = 0;
};

template <class V>
void fields(V& v, CashPlayer& p) {
    v("id", p.id);
    v("name", p.name);
    v("dbPlayerId", p.dbPlayerId, fieldio::OmitWhenEmpty);
    v("tableId", p.tableId);
    v("seat", p.seat);
    v("seatedAt", p.seatedAt);
    v("leftAt", p.leftAt, fieldio::OmitWhenEmpty);
    v("buyIns", p.buyIns);
    v("cashOut", p.cashOut, fieldio::OmitWhenEmpty);
    v("ratePerHour", p.ratePerHour);
}

enum class CashWaitState { Waiting, Called, Seated, NoShow, Removed };

// A person on the waiting list of one game and stakes: since when they wait, and whether they
// were called to a table, sat down, did not come, or left the list.
struct CashWaiting {
    QString id;
    QString name;
    QString dbPlayerId;
    QString game;
    QString stakes;
    qint64 addedAt = 0;
    CashWaitState state = CashWaitState::Waiting;
    std::optional<qint64> calledAt;
    int calledTable = 0;
    std::optional<qint64> doneAt;
};

template <class V>
void fields(V& v, CashWaiting& w) {
    v("id", w.id);
    v("name", w.name);
    v("dbPlayerId", w.dbPlayerId, fieldio::OmitWhenEmpty);
    v("game", w.game);
    v("stakes", w.stakes);
    v("addedAt", w.addedAt);
    v("state", w.state);
    v("calledAt", w.calledAt, fieldio::OmitWhenEmpty);
    v("calledTable", w.calledTable);
    v("doneAt", w.doneAt, fieldio::OmitWhenEmpty);
}

// The cash night in progress: its tables, every sitting and the waiting lists. It is its own,
// apart from the tournament's players.
struct CashState {
    // The night's own id, which its record in the history keeps.
    QString id;
    std::optional<qint64> startedAt;
    std::vector<CashTable> tables;
    std::vector<CashPlayer> players;
    std::vector<CashWaiting> waiting;
};

template <class V>
void fields(V& v, CashState& s) {
    v("id", s.id, fieldio::OmitWhenEmpty);
    v("startedAt", s.startedAt, fieldio::OmitWhenEmpty);
    v("tables", s.tables);
    v("players", s.players);
    v("waiting", s.waiting);
}

// "NLH 1/2": how the room names a game and its stakes.
QString cashGameLabel(const QString& game, const QString& stakes);

}  // namespace tablemark

namespace tablemark::fieldio {

template <>
struct EnumText<CashWaitState> {
    static const EnumNames<CashWaitState>& names() {
        static const EnumNames<CashWaitState> n{{CashWaitState::Waiting, "waiting"},
                                                {CashWaitState::Called, "called"},
                                                {CashWaitState::Seated, "seated"},
                                                {CashWaitState::NoShow, "noShow"},
                                                {CashWaitState::Removed, "removed"}};
        return n;
    }
};

}  // namespace tablemark::fieldio
