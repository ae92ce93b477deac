/*
 * Works out the figures and lists of a cash night from its records, changing nothing and reading
 * no clock: the caller passes `now`. The drawer rests on the time charge, which rests on the
 * minutes seated, so a change to either moves the night's totals too. The lists hand out pointers
 * into the given state, which hold only while its vectors stay unchanged.
 */
#include "engine/cash/cashmoney.h"

#include <algorithm>
#include <set>

namespace tablemark {

QString cashGameLabel(const QString& game, const QString& stakes) {
    return stakes.isEmpty() ? game : game + QLatin1Char(' ') + stakes;
}

QString sittingTimeText(qint64 minutes) {
    return QString::number(minutes / 60) + QLatin1Char(':') +
           QString::number(minutes % 60).rightJustified(2, QLatin1Char('0'));
}

bool isSeated(const CashPlayer& player) {
    return !player.leftAt.has_value();
}

// A set `leftAt` wins over `now`, which freezes the charge once the player has gone. A started
// minute does not count, and a `now` before `seatedAt` gives 0 instead of a negative time.
qint64 minutesSeated(const CashPlayer& player, qint64 now) {
    const qint64 until = player.leftAt.value_or(now);
    return std::max<qint64>(0, (until - player.seatedAt) / 60'000);
}

// At 10 an hour, 45 minutes come to 7.5: (10 × 45 × 2 + 60) / 120 = 960 / 120 = 8. Doubling keeps
// the half in whole numbers. The rounding holds for rates of 0 or more, as division cuts towards
// zero.
qint64 timeChargeOf(const CashPlayer& player, qint64 now) {
    // rate × minutes / 60, halves up, in whole numbers.
    return (player.ratePerHour * minutesSeated(player, now) * 2 + 60) / 120;
}

qint64 boughtInOf(const CashPlayer& player) {
    qint64 sum = 0;
    for (const CashBuyIn& b : player.buyIns) {
        sum += b.amount;
    }
    return sum;
}

qint64 boughtInBy(const CashPlayer& player, PaymentMethod method) {
    qint64 sum = 0;
    for (const CashBuyIn& b : player.buyIns) {
        if (b.method == method) {
            sum += b.amount;
        }
    }
    return sum;
}

// Decided by `cashOut`, not by `leftAt`: without a cash-out amount the result is 0, the same as
// for a player who broke even.
qint64 resultOf(const CashPlayer& player) {
    return player.cashOut ? *player.cashOut - boughtInOf(player) : 0;
}

CashDrawer cashDrawer(const CashState& state, qint64 now) {
    CashDrawer d;
    for (const CashPlayer& p : state.players) {
        for (const CashBuyIn& b : p.buyIns) {
            (b.method == PaymentMethod::Card ? d.cardIn : d.cashIn) += b.amount;
        }
        // Charged for every sitting, ended or not. A seated player with 200 bought in and a charge
        // of 10 adds 190 to `onTables` and 10 to the take, so the difference stays 0; after
        // leaving with 190, that sum moves to `cashOut`.
        const qint64 charge = timeChargeOf(p, now);
        d.timeCharge += charge;
        d.cashOut += p.cashOut.value_or(0);
        if (isSeated(p)) {
            ++d.seated;
            d.onTables += boughtInOf(p) - charge;
        }
    }
    for (const CashTable& t : state.tables) {
        d.rake += t.rake;
    }
    d.take = d.timeCharge + d.rake;
    d.cashInBox = d.cashIn - d.cashOut;
    d.difference = d.cashIn + d.cardIn - d.cashOut - d.take - d.onTables;
    return d;
}

std::vector<CashGame> cashGames(const CashState& state) {
    std::vector<CashGame> games;
    // The set only tells whether a label was met before; the vector keeps the order of first
    // appearance, which the set would lose by sorting.
    std::set<QString> seen;
    const auto add = [&](const QString& game, const QString& stakes) {
        if (seen.insert(cashGameLabel(game, stakes)).second) {
            games.push_back({game, stakes});
        }
    };
    for (const CashTable& t : state.tables) {
        if (!t.closedAt) {
            add(t.game, t.stakes);
        }
    }
    for (const CashWaiting& w : state.waiting) {
        if (w.state == CashWaitState::Waiting || w.state == CashWaitState::Called) {
            add(w.game, w.stakes);
        }
    }
    return games;
}

std::vector<const CashWaiting*> waitingFor(const CashState& state, const QString& game,
                                           const QString& stakes) {
    std::vector<const CashWaiting*> list;
    for (const CashWaiting& w : state.waiting) {
        if ((w.state == CashWaitState::Waiting || w.state == CashWaitState::Called) &&
            w.game == game && w.stakes == stakes) {
            list.push_back(&w);
        }
    }
    return list;
}

std::vector<const CashPlayer*> seatedAt(const CashState& state, const QString& tableId) {
    std::vector<const CashPlayer*> list;
    for (const CashPlayer& p : state.players) {
        if (isSeated(p) && p.tableId == tableId) {
            list.push_back(&p);
        }
    }
    std::sort(list.begin(), list.end(),
              [](const CashPlayer* a, const CashPlayer* b) { return a->seat < b->seat; });
    return list;
}

int freeSeat(const CashState& state, const CashTable& table) {
    std::set<int> taken;
    for (const CashPlayer* p : seatedAt(state, table.id)) {
        taken.insert(p->seat);
    }
    // Seats count from 1, which leaves 0 free to mean full. With 1, 2 and 4 taken the answer is 3.
    for (int seat = 1; seat <= table.seats; ++seat) {
        if (taken.count(seat) == 0) {
            return seat;
        }
    }
    return 0;
}

}  // namespace tablemark
