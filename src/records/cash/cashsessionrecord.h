#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/cash/cashrecords.h"
#include "engine/persist/fields.h"

namespace tablemark {

// One table of an ended cash night, with the rake it made and the time charge of its players.
struct CashSessionTable {
    int number = 0;
    QString game;
    QString stakes;
    int seats = 0;
    qint64 openedAt = 0;
    std::optional<qint64> closedAt;
    qint64 rake = 0;
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, CashSessionTable& t) {
    v("number", t.number);
    v("game", t.game);
    v("stakes", t.stakes);
    v("seats", t.seats);
    v("openedAt", t.openedAt);
    v("closedAt", t.closedAt);
    v("rake", t.rake);
}

// One sitting of an ended cash night: who, where, how long, what they brought and took away.
struct CashSessionPlayer {
    QString name;
    QString dbPlayerId;
    int table = 0;
    QString game;  // "NLH 1/2"
    qint64 seatedAt = 0;
    qint64 leftAt = 0;
    qint64 minutes = 0;
    qint64 buyIns = 0;  // how many times they bought in
    qint64 cashIn = 0;
    qint64 cardIn = 0;
    qint64 cashOut = 0;
    qint64 timeCharge = 0;
    qint64 result = 0;
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, CashSessionPlayer& p) {
    v("name", p.name);
    v("dbPlayerId", p.dbPlayerId, fieldio::OmitWhenEmpty);
    v("table", p.table);
    v("game", p.game);
    v("seatedAt", p.seatedAt);
    v("leftAt", p.leftAt);
    v("minutes", p.minutes);
    v("buyIns", p.buyIns);
    v("cashIn", p.cashIn);
    v("cardIn", p.cardIn);
    v("cashOut", p.cashOut);
    v("timeCharge", p.timeCharge);
    v("result", p.result);
}

// The night's money as the drawer closed it.
struct CashSessionDrawer {
    qint64 cashIn = 0;
    qint64 cardIn = 0;
    qint64 cashOut = 0;
    qint64 timeCharge = 0;
    qint64 rake = 0;
    qint64 take = 0;
    qint64 difference = 0;
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, CashSessionDrawer& d) {
    v("cashIn", d.cashIn);
    v("cashOut", d.cashOut);
    v("cardIn", d.cardIn);
    v("timeCharge", d.timeCharge);
    v("rake", d.rake);
    v("take", d.take);
    v("difference", d.difference);
}

// The lasting form of one ended cash night, kept in the game history beside the tournaments.
struct CashSessionRecord {
    QString id;
    QString date;  // local calendar date of finishedAt
    qint64 startedAt = 0;
    qint64 finishedAt = 0;
    QString currency;
    std::vector<CashSessionTable> tables;
    std::vector<CashSessionPlayer> players;
    CashSessionDrawer drawer;
    qint64 waited = 0;   // people put on a waiting list
    qint64 noShows = 0;  // called or waiting, and never came
    QString notes;
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, CashSessionRecord& s) {
    v("id", s.id);
    v("date", s.date);
    v("startedAt", s.startedAt);
    v("finishedAt", s.finishedAt);
    v("currency", s.currency);
    v("tables", s.tables);
    v("players", s.players);
    v("drawer", s.drawer);
    v("waited", s.waited);
    v("noShows", s.noShows);
    v("notes", s.notes);
}

// The record of the night in `state`, ended at `now` under `id`.
CashSessionRecord buildCashSessionRecord(const CashState& state, const QString& currency,
                                         qint64 now, const QString& id);

// The night's games as recorded, "NLH 1/2, PLO 2/5".
QString cashSessionGames(const CashSessionRecord& record);

}  // namespace tablemark
