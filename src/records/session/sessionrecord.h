#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/players/player.h"
#include "engine/prizes/payouts.h"
#include "engine/prizes/tiedplaces.h"
#include "engine/structure/level.h"
#include "engine/structure/tournamentconfig.h"
#include "records/staff/staffmember.h"

namespace tablemark {

// One player of a finished tournament: the entry as it ended, with what it cost, won and paid.
struct SessionPlayer {
    Player player;
    qint64 totalOwed = 0;
    qint64 totalWon = 0;
    qint64 bountyEarnings = 0;
    qint64 netBalance = 0;
    bool isPaid = false;
    std::optional<qint64> paidAt;
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, SessionPlayer& s) {
    fields(v, s.player);
    v("totalOwed", s.totalOwed);
    v("totalWon", s.totalWon);
    v("bountyEarnings", s.bountyEarnings);
    v("netBalance", s.netBalance);
    v("isPaid", s.isPaid);
    v("paidAt", s.paidAt);
}

// The money and counts of a finished tournament; the same figures as its prize pool.
struct SessionSummary {
    qint64 totalPlayers = 0;
    qint64 totalRebuys = 0;
    qint64 totalAddons = 0;
    qint64 grossPool = 0;
    qint64 clubFee = 0;
    qint64 netPool = 0;
    qint64 bountyPool = 0;
    qint64 mainPool = 0;
    qint64 guarantee = 0;
    qint64 overlay = 0;
    qint64 totalUnpaid = 0;
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, SessionSummary& s) {
    v("totalPlayers", s.totalPlayers);
    v("totalRebuys", s.totalRebuys);
    v("totalAddons", s.totalAddons);
    v("grossPool", s.grossPool);
    v("clubFee", s.clubFee);
    v("netPool", s.netPool);
    v("bountyPool", s.bountyPool);
    v("mainPool", s.mainPool);
    v("guarantee", s.guarantee);
    v("overlay", s.overlay);
    v("totalUnpaid", s.totalUnpaid);
}

// A staff shift closed together with the tournament.
struct StaffRecord {
    QString staffId;
    QString name;
    StaffRole role = StaffRole::Dealer;
    QString shiftId;
    qint64 startedAt = 0;
    qint64 endedAt = 0;
    PaymentType paymentType = PaymentType::Hourly;
    double hours = 0;
    double earnings = 0;
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, StaffRecord& r) {
    v("staffId", r.staffId);
    v("name", r.name);
    v("role", r.role);
    v("shiftId", r.shiftId);
    v("startedAt", r.startedAt);
    v("endedAt", r.endedAt);
    v("paymentType", r.paymentType);
    v("hours", r.hours);
    v("earnings", r.earnings);
}

// The lasting form of one finished tournament, as the game history keeps it.
struct SessionRecord {
    QString id;
    QString date;  // local calendar date of finishedAt, "2026-03-07"
    qint64 finishedAt = 0;
    std::optional<qint64> startedAt;
    qint64 totalDurationMs = 0;
    qint64 finalLevelIndex = 0;
    // The tournament's settings at finishing, without the projector picture.
    Json config = Json::object();
    std::vector<Level> levels;
    PayoutStructure payoutStructure;
    std::vector<FinalPayout> finalPayouts;
    // The deal the players left made, whose amounts they were paid instead of their places'.
    std::optional<Deal> deal;
    std::vector<SessionPlayer> players;
    SessionSummary summary;
    QString notes;
    std::vector<StaffRecord> staffRecords;
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, SessionRecord& s) {
    v("id", s.id);
    v("date", s.date);
    v("finishedAt", s.finishedAt);
    v("startedAt", s.startedAt);
    v("totalDurationMs", s.totalDurationMs);
    v("finalLevelIndex", s.finalLevelIndex);
    v("config", s.config);
    v("levels", s.levels);
    v("payoutStructure", s.payoutStructure);
    v("finalPayouts", s.finalPayouts);
    v("deal", s.deal, fieldio::OmitWhenEmpty);
    v("players", s.players);
    v("summary", s.summary);
    v("notes", s.notes);
    v("staffRecords", s.staffRecords);
}

// Everything a finished tournament's record is built from.
struct SessionInputs {
    std::vector<Player> players;
    TournamentConfig config;
    std::vector<Level> levels;
    PayoutStructure payoutStructure;
    std::vector<FinalPayout> finalPayouts;
    std::optional<Deal> deal;
    int currentLevelIndex = 0;
    qint64 totalElapsedMs = 0;
    std::optional<qint64> tournamentStartedAt;
    std::vector<StaffRecord> staffRecords;
};

// The record of a finished tournament, made at `now` under the identifier `id`.
SessionRecord buildSessionRecord(const SessionInputs& inputs, qint64 now, const QString& id);

// The rating points a finishing place earns: 10, 8, 6, 3, 2 for 5th to 9th, 1 beyond and for
// no place.
qint64 ratingPointsForPlace(const std::optional<qint64>& place);

// The payout of a finishing place: the amount given for that place (the last one, should a place
// be given twice); 0 for no place or a place without a payout. The session's `totalWon` and the
// player database's `prize` both come from here.
qint64 payoutOfPlace(const std::vector<FinalPayout>& payouts, const std::optional<int>& place);
// Each placed player's place and prize in the record, ties of a hand-for-hand hand shared.
QHash<QString, PlaceShare> placeSharesOf(const SessionRecord& record);

// The record's rows by finishing place; rows without a place last, in their own order.
std::vector<const SessionPlayer*> playersByPlace(const SessionRecord& session);

// The tournament's settings as the record keeps them, read by their types. Records are outside
// input: a setting the record lacks, or holds with another type, reads as nothing (0, false, "",
// no rebuy types) and the currency as "₴".
TournamentConfig recordedConfig(const SessionRecord& session);

// The tournament's name as recorded ("" when absent), and its currency ("₴" when absent).
QString sessionName(const SessionRecord& session);
QString sessionCurrency(const SessionRecord& session);

// What a row still owes the club: the cost its payments leave, less what its prizes and
// knockouts cover (the club keeps that much of them); 0 for a row marked settled.
qint64 unpaidOf(const SessionPlayer& row);
qint64 unpaidTotal(const std::vector<SessionPlayer>& rows);

// The blind level the clock showed at the finish: blind rows up to the final row, breaks and
// markers not counted.
int finalBlindLevel(const SessionRecord& session);

// "2026-03-07": the local calendar date of a moment.
QString localDate(qint64 ms);

}  // namespace tablemark
