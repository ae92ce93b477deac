/*
 * Turns the live state of a cash night into the record kept in the history, and lists a record's
 * games as one line of text. Everything still open is closed at the one moment passed in, so times
 * and charges agree with each other. The state is only read; clearing the night is left to the
 * caller.
 */
#include "records/cash/cashsessionrecord.h"

#include <QStringList>
#include <unordered_map>

#include "engine/cash/cashmoney.h"
#include "records/session/sessionrecord.h"

namespace tablemark {

CashSessionRecord buildCashSessionRecord(const CashState& state, const QString& currency,
                                         qint64 now, const QString& id) {
    CashSessionRecord r;
    r.id = id;
    r.date = localDate(now);
    r.finishedAt = now;
    // A night without a start gets the moment of ending, which makes its length zero.
    r.startedAt = state.startedAt.value_or(now);
    r.currency = currency;
    // Players name their table by id, while the record keeps its number and game. The pointers
    // lead into state.tables, which does not change during this call.
    std::unordered_map<QString, const CashTable*> tables;
    tables.reserve(state.tables.size());
    for (const CashTable& t : state.tables) {
        tables.emplace(t.id, &t);
        r.tables.push_back({t.number,
                            t.game,
                            t.stakes,
                            t.seats,
                            t.openedAt,
                            t.closedAt ? t.closedAt : std::optional<qint64>(now),
                            t.rake,
                            {}});
    }
    r.players.reserve(state.players.size());
    for (const CashPlayer& p : state.players) {
        CashSessionPlayer row;
        row.name = p.name;
        row.dbPlayerId = p.dbPlayerId;
        // A player whose table is not found keeps the default table and an empty game, but the row
        // and its money are still recorded.
        if (const auto it = tables.find(p.tableId); it != tables.end()) {
            row.table = it->second->number;
            row.game = cashGameLabel(it->second->game, it->second->stakes);
        }
        row.seatedAt = p.seatedAt;
        // Someone still seated is taken to leave now.
        row.leftAt = p.leftAt.value_or(now);
        row.minutes = minutesSeated(p, now);
        row.buyIns = static_cast<qint64>(p.buyIns.size());
        row.cashIn = boughtInBy(p, PaymentMethod::Cash);
        row.cardIn = boughtInBy(p, PaymentMethod::Card);
        // A player who has not cashed out counts as taking out nothing.
        row.cashOut = p.cashOut.value_or(0);
        row.timeCharge = timeChargeOf(p, now);
        // Seen from the player's side: 100 in cash and 50 by card against 120 cashed out gives
        // -30. The time charge has its own field and is not deducted here.
        row.result = row.cashOut - row.cashIn - row.cardIn;
        r.players.push_back(std::move(row));
    }
    const CashDrawer d = cashDrawer(state, now);
    r.drawer = {d.cashIn, d.cardIn, d.cashOut, d.timeCharge, d.rake, d.take, d.difference, {}};
    for (const CashWaiting& w : state.waiting) {
        // Counts everyone on the waiting list in whatever state; the no-shows are a part of this
        // number, not an addition to it.
        ++r.waited;
        if (w.state == CashWaitState::NoShow) {
            ++r.noShows;
        }
    }
    return r;
}

// Joins the labels in table order and lists a game once even if several tables played it: two
// tables of one game and one of another give two labels. A record without tables gives an empty
// string.
QString cashSessionGames(const CashSessionRecord& record) {
    QStringList games;
    for (const CashSessionTable& t : record.tables) {
        const QString label = cashGameLabel(t.game, t.stakes);
        if (!games.contains(label)) {
            games << label;
        }
    }
    return games.join(QStringLiteral(", "));
}

}  // namespace tablemark
