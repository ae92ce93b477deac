/*
 * Builds the lasting record of a finished tournament and reads figures back out of one.
 * buildSessionRecord copies the inputs, works out a row of cost, winnings and payment state for
 * each player, and then the summary, which needs those rows. The readers treat the stored settings
 * as possibly incomplete and fall back to empty values. unpaidOf is the one debt rule, used for
 * the summary here as well as by the history and the ledger.
 */
#include "records/session/sessionrecord.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "engine/persist/jsonvalues.h"
#include "engine/prizes/prizepool.h"

namespace tablemark {

qint64 ratingPointsForPlace(const std::optional<qint64>& place) {
    if (!place || *place <= 0) {
        return 1;
    }
    switch (*place) {
        case 1:
            return 10;
        case 2:
            return 8;
        case 3:
            return 6;
        case 4:
            return 3;
        default:
            return *place <= 9 ? 2 : 1;
    }
}

qint64 payoutOfPlace(const std::vector<FinalPayout>& payouts, const std::optional<int>& place) {
    qint64 amount = 0;
    if (place) {
        // The search goes on after a match, which is what makes the last payout for a place win.
        for (const FinalPayout& p : payouts) {
            if (p.place == *place) {
                amount = p.amount;
            }
        }
    }
    return amount;
}

QHash<QString, PlaceShare> placeSharesOf(const SessionRecord& record) {
    std::vector<Player> players;
    players.reserve(record.players.size());
    for (const SessionPlayer& row : record.players) {
        players.push_back(row.player);
    }
    return placeShares(players, record.finalPayouts, record.deal ? &*record.deal : nullptr);
}

namespace {

// Sets every listed field to its empty value.
struct Blank {
    template <class T>
    void operator()(const char*, T& member, fieldio::Flag = fieldio::Always) {
        member = T{};
    }
};

}  // namespace

// The pointers lead into the session's own rows, so the session must outlive the result and its
// players stay unchanged. Rows placed 3, none, 1, none come out as 1, 3 and then the two without a
// place in their recorded order.
std::vector<const SessionPlayer*> playersByPlace(const SessionRecord& session) {
    std::vector<const SessionPlayer*> rows;
    for (const SessionPlayer& row : session.players) {
        rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const SessionPlayer* a, const SessionPlayer* b) {
        const auto& pa = a->player.finishPosition;
        const auto& pb = b->player.finishPosition;
        if (pa.has_value() != pb.has_value()) {
            return pa.has_value();
        }
        return pa.has_value() && *pa < *pb;
    });
    return rows;
}

TournamentConfig recordedConfig(const SessionRecord& session) {
    TournamentConfig config;
    // Order matters: blanking removes the struct's built-in defaults, which would otherwise pass
    // for recorded settings. The currency is set after that, or it would be wiped too, and the
    // recorded members are read over both.
    Blank blank;
    fields(blank, config);
    config.currency = QStringLiteral("₴");
    if (session.config.is_object()) {
        fieldio::readOver(session.config, config);
    }
    return config;
}

namespace {

// One text of the recorded config, by the same rule as `recordedConfig`; lists and money texts
// ask for these often, so they read only their own member.
QString recordedText(const SessionRecord& session, const char* key, const QString& fallback) {
    QString text = fallback;
    if (const Json* member = jsonvalues::field(session.config, key)) {
        jsonvalues::read(*member, text);
    }
    return text;
}

}  // namespace

QString sessionName(const SessionRecord& session) {
    return recordedText(session, "name", QString());
}

QString sessionCurrency(const SessionRecord& session) {
    return recordedText(session, "currency", QStringLiteral("₴"));
}

qint64 unpaidOf(const SessionPlayer& row) {
    if (row.isPaid) {
        return 0;
    }
    // With 1000 owed, 200 paid and 400 won in prizes and knockouts, 800 is due and 400 remains.
    // Winnings beyond the debt give 0, and a negative winnings figure cannot raise the debt.
    const qint64 due = std::max<qint64>(0, row.totalOwed - paidTotal(row.player));
    return std::max<qint64>(0, due - std::max<qint64>(0, row.totalWon + row.bountyEarnings));
}

// Each row is floored at zero before it is added, so one player's surplus never covers another's
// debt.
qint64 unpaidTotal(const std::vector<SessionPlayer>& rows) {
    qint64 total = 0;
    for (const SessionPlayer& row : rows) {
        total += unpaidOf(row);
    }
    return total;
}

int finalBlindLevel(const SessionRecord& session) {
    if (session.levels.empty()) {
        return static_cast<int>(session.finalLevelIndex) + 1;
    }
    // The recorded index may lie outside the rows, so it is brought into range before it serves as
    // the end of the count. For blind, blind, break, blind, index 3 gives level 3, the break at
    // index 2 gives level 2, and index 9 counts as 3.
    const auto last = static_cast<std::size_t>(std::clamp<qint64>(
        session.finalLevelIndex, 0, static_cast<qint64>(session.levels.size()) - 1));
    return static_cast<int>(std::count_if(session.levels.begin(),
                                          session.levels.begin() + static_cast<long>(last) + 1,
                                          [](const Level& l) { return l.isBlind(); }));
}

QString localDate(qint64 ms) {
    // Uses the computer's time zone, so a moment near midnight can fall on another day elsewhere.
    // The record stores the text, which keeps its date fixed.
    return QDateTime::fromMSecsSinceEpoch(ms).date().toString(QStringLiteral("yyyy-MM-dd"));
}

namespace {

SessionSummary summaryOf(const SessionInputs& in, const std::vector<SessionPlayer>& rows) {
    // The pool figures are the prize pool's own, so the two never disagree.
    const PrizePool pool = computePrizePool(in.config, in.players, in.payoutStructure);
    SessionSummary s;
    s.totalPlayers = static_cast<qint64>(in.players.size());
    s.totalRebuys = pool.totalRebuys;
    s.totalAddons = pool.totalAddons;
    s.grossPool = pool.grossPool;
    s.clubFee = pool.clubFee;
    s.netPool = pool.netPool;
    s.bountyPool = pool.bountyPool;
    s.mainPool = pool.mainPool;
    s.guarantee = pool.guarantee;
    s.overlay = pool.overlay;
    s.totalUnpaid = unpaidTotal(rows);
    return s;
}

}  // namespace

SessionRecord buildSessionRecord(const SessionInputs& in, qint64 now, const QString& id) {
    SessionRecord record;
    record.id = id;
    record.date = localDate(now);
    record.finishedAt = now;
    record.startedAt = in.tournamentStartedAt;
    record.totalDurationMs = in.totalElapsedMs;
    record.finalLevelIndex = in.currentLevelIndex;
    record.config = toJson(in.config);
    // The picture is dropped from the JSON copy only; the caller's settings keep it.
    record.config.erase(TournamentConfig::kBackgroundImage);
    record.levels = in.levels;
    record.payoutStructure = in.payoutStructure;
    record.finalPayouts = in.finalPayouts;
    record.deal = in.deal;
    // Zero when bounties are off, so knockouts still counted on a player earn nothing.
    const qint64 bounty = in.config.bountyEnabled ? in.config.bountyAmount : 0;
    // Players out in one hand-for-hand hand at different tables share their places' prizes.
    const QHash<QString, PlaceShare> shares =
        placeShares(in.players, in.finalPayouts, in.deal ? &*in.deal : nullptr);
    for (const Player& p : in.players) {
        SessionPlayer row;
        row.player = p;
        row.totalOwed = totalSpent(p, in.config);
        // A player without an entry in the shares gets the plain payout of the place, which is 0
        // for no place.
        row.totalWon = shares.contains(p.id) ? shares.value(p.id).prize
                                             : payoutOfPlace(in.finalPayouts, p.finishPosition);
        const bool ownBountyBack = in.config.winnerKeepsOwnBounty && p.finishPosition == 1;
        // With a bounty of 200, a winner with 3 knockouts who keeps their own bounty earns (3 + 1)
        // · 200 = 800.
        row.bountyEarnings = (p.bountyWins + (ownBountyBack ? 1 : 0)) * bounty;
        row.netBalance = row.totalWon + row.bountyEarnings - row.totalOwed;
        // Looks at payments alone. A player whose winnings cover the cost is still not marked
        // settled, though unpaidOf gives 0 for them; a player who owes nothing is settled from the
        // start.
        row.isPaid = paidTotal(p) >= row.totalOwed;
        record.players.push_back(std::move(row));
    }
    // Must follow the loop, because the unpaid total is summed from the finished rows.
    record.summary = summaryOf(in, record.players);
    record.staffRecords = in.staffRecords;
    return record;
}

}  // namespace tablemark
