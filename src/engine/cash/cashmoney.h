#pragma once

#include <QString>
#include <vector>

#include "engine/cash/cashrecords.h"

namespace tablemark {

// Whole minutes a sitting has lasted by `now` (until the cash-out once the player has left).
qint64 minutesSeated(const CashPlayer& player, qint64 now);
// The time charge of a sitting: the hourly rate for each minute seated, halves up.
qint64 timeChargeOf(const CashPlayer& player, qint64 now);
qint64 boughtInOf(const CashPlayer& player);
qint64 boughtInBy(const CashPlayer& player, PaymentMethod method);
// What the player took away less what they brought (0 while still seated).
qint64 resultOf(const CashPlayer& player);
bool isSeated(const CashPlayer& player);
// "1:05": hours and minutes at the tables.
QString sittingTimeText(qint64 minutes);

// The night's money: what came in (cash, card), what went out, the club's take (time charge and
// rake), what the players still seated have on the tables, and what is left unexplained. An
// honest night that has everyone cashed out has a difference of 0; a positive difference is
// money that came in and is neither paid out nor the club's.
struct CashDrawer {
    qint64 cashIn = 0;
    qint64 cardIn = 0;
    qint64 cashOut = 0;
    qint64 timeCharge = 0;
    qint64 rake = 0;
    qint64 take = 0;
    // Bought in by the players still seated, less their time charge so far.
    qint64 onTables = 0;
    // What the cash box should hold: cash in less cash out.
    qint64 cashInBox = 0;
    qint64 difference = 0;
    int seated = 0;
};

CashDrawer cashDrawer(const CashState& state, qint64 now);

// The night's games in the order they first appear (open tables, then waiting lists), as
// "game"/"stakes" pairs.
struct CashGame {
    QString game;
    QString stakes;
    QString label() const { return cashGameLabel(game, stakes); }
};
std::vector<CashGame> cashGames(const CashState& state);

// The people still waiting (or called and not yet seated) for a game, first come first.
std::vector<const CashWaiting*> waitingFor(const CashState& state, const QString& game,
                                           const QString& stakes);
// Players seated at a table now.
std::vector<const CashPlayer*> seatedAt(const CashState& state, const QString& tableId);
// The lowest free seat of a table, or 0 when it is full.
int freeSeat(const CashState& state, const CashTable& table);

}  // namespace tablemark
