#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "engine/persist/fields.h"
#include "records/league/season.h"

namespace tablemark {

// One regular player of the club.
struct DbPlayer {
    QString id;
    QString name;
    QString nickname;
    QString phone;
    QString notes;
    qint64 createdAt = 0;
    qint64 ratingAdjustment = 0;
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, DbPlayer& p) {
    v("id", p.id);
    v("name", p.name);
    v("nickname", p.nickname);
    v("phone", p.phone);
    v("notes", p.notes);
    v("createdAt", p.createdAt);
    v("ratingAdjustment", p.ratingAdjustment);
}

// One finished tournament of one database player.
struct GameRecord {
    QString tournamentName;
    qint64 date = 0;
    std::optional<qint64> placement;
    qint64 totalPlayers = 0;
    qint64 buyIn = 0;
    qint64 rebuys = 0;
    qint64 addons = 0;
    qint64 totalSpent = 0;
    qint64 prize = 0;
    qint64 netResult = 0;
    qint64 ratingPoints = 0;
    QString id;
    // Players this one knocked out (kept from games with bounties on; older records have none).
    std::optional<qint64> knockouts;
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, GameRecord& r) {
    v("tournamentName", r.tournamentName);
    v("date", r.date);
    v("placement", r.placement);
    v("totalPlayers", r.totalPlayers);
    v("buyIn", r.buyIn);
    v("rebuys", r.rebuys);
    v("addons", r.addons);
    v("totalSpent", r.totalSpent);
    v("prize", r.prize);
    v("netResult", r.netResult);
    v("ratingPoints", r.ratingPoints);
    v("id", r.id);
    v("knockouts", r.knockouts, fieldio::OmitWhenEmpty);
}

// One cash night of one database player: how long they sat and what they won or lost.
struct CashVisit {
    QString id;  // the night's record id
    qint64 date = 0;
    QString games;  // "NLH 1/2"
    qint64 minutes = 0;
    qint64 boughtIn = 0;
    qint64 cashOut = 0;
    qint64 result = 0;
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, CashVisit& c) {
    v("id", c.id);
    v("date", c.date);
    v("games", c.games);
    v("minutes", c.minutes);
    v("boughtIn", c.boughtIn);
    v("cashOut", c.cashOut);
    v("result", c.result);
}

// The player database document: the players in order of creation, and each player's games in
// the order they were added (kept by id, also for players removed since).
struct PlayerDatabase {
    std::vector<DbPlayer> dbPlayers;
    std::map<QString, std::vector<GameRecord>> gameHistory;
    // Each player's cash nights, by id (documents from before cash nights have none).
    std::map<QString, std::vector<CashVisit>> cashHistory;
    // The league seasons the club runs (documents from before seasons have none).
    std::vector<Season> seasons;
    fieldio::UnknownMembers unknownMembers;

    const DbPlayer* player(const QString& id) const;
    const std::vector<GameRecord>& games(const QString& playerId) const;
};

template <class V>
void fields(V& v, PlayerDatabase& d) {
    v("dbPlayers", d.dbPlayers);
    v("gameHistory", d.gameHistory);
    v("cashHistory", d.cashHistory, fieldio::OmitWhenEmpty);
    v("seasons", d.seasons, fieldio::OmitWhenEmpty);
}

// A placement counts as a place only from 1 on; 0, negatives and null are "no place".
bool isPlace(const std::optional<qint64>& placement);

}  // namespace tablemark
