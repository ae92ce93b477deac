/*
 * Adds up the games, cash nights and staff shifts whose end falls inside one span, and the rating
 * points those games earned. compute() filters the records and fills a single Figures step by
 * step; addRating has to come after the game loop, because it reads the records collected there.
 * The record lists in Figures point into the vectors passed to compute(), so those must outlive
 * the result and stay unchanged. overallRating() stands apart: it uses no span and cuts the
 * ready-made leaderboard.
 */
#include "reports/period/periodfigures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "records/database/playerfigures.h"
#include "records/staff/staffpay.h"

namespace tablemark::periodfigures {

namespace {

void addMoney(Figures& f, const SessionRecord& r) {
    const SessionSummary& s = r.summary;
    f.grossPool += static_cast<double>(s.grossPool);
    f.clubFee += static_cast<double>(s.clubFee);
    f.players += static_cast<double>(s.totalPlayers);
    f.rebuys += static_cast<double>(s.totalRebuys);
    f.addons += static_cast<double>(s.totalAddons);
    for (const FinalPayout& p : r.finalPayouts) {
        f.prizesPaid += static_cast<double>(p.amount);
    }
    f.ledger += ledgerOf(r);
}

void addCash(CashFigures& c, const CashSessionRecord& r) {
    ++c.nights;
    c.sittings += static_cast<qint64>(r.players.size());
    c.cashIn += r.drawer.cashIn;
    c.cardIn += r.drawer.cardIn;
    c.cashOut += r.drawer.cashOut;
    c.timeCharge += r.drawer.timeCharge;
    c.rake += r.drawer.rake;
    c.take += r.drawer.take;
    c.difference += r.drawer.difference;
}

void addShifts(Figures& f, const StaffDatabase& staff, const period::Span& span) {
    std::vector<StaffLine> lines;
    std::map<QString, std::size_t> lineOf;
    double hours = 0;
    for (const Shift& shift : staff.shifts) {
        // A shift still running has no end and is left out; one that began before the span counts
        // in full if it ended within it.
        if (!shift.endedAt || !span.contains(*shift.endedAt)) {
            continue;
        }
        const double shiftHours = staffpay::hoursOf(shift);
        ++f.shifts;
        hours += shiftHours;
        f.shiftPay += shift.earnings;
        auto at = lineOf.find(shift.staffId);
        // The map holds an index, not a pointer, because push_back may move the lines.
        if (at == lineOf.end()) {
            const StaffMember* member = staff.member(shift.staffId);
            lines.push_back({shift.staffId, member ? member->name : QStringLiteral("?"),
                             member ? member->role : StaffRole::Dealer});
            at = lineOf.emplace(shift.staffId, lines.size() - 1).first;
        }
        StaffLine& line = lines[at->second];
        ++line.shifts;
        line.hours += shiftHours;
        line.pay += shift.earnings;
    }
    // Rounds the total, not each shift, to one decimal with halves going up: 7.25 hours gives
    // floor(73.000000001) / 10 = 7.3. The 1e-9 lifts sums that floating point left just under a
    // half.
    f.shiftHours = std::floor(hours * 10 + 0.5 + 1e-9) / 10;
    // Stable, so members with equal pay stay in the order of their first counted shift.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const StaffLine& a, const StaffLine& b) { return a.pay > b.pay; });
    f.staff = std::move(lines);
}

void addRating(Figures& f, const PlayerDatabase& players) {
    std::vector<RatingLine> lines;
    std::map<QString, std::size_t> lineOf;
    // The regulars by id, looked up once per row rather than searched for.
    std::unordered_map<QString, const DbPlayer*> regulars;
    regulars.reserve(players.dbPlayers.size());
    for (const DbPlayer& p : players.dbPlayers) {
        regulars.emplace(p.id, &p);
    }
    for (const SessionRecord* r : f.records) {
        for (const SessionPlayer& row : r->players) {
            const auto& id = row.player.dbPlayerId;
            // Both a row with no id and an id missing from the database end as null here, so such
            // players get no rating line.
            const auto found = id ? regulars.find(*id) : regulars.end();
            const DbPlayer* regular = found != regulars.end() ? found->second : nullptr;
            if (!regular) {
                continue;
            }
            auto at = lineOf.find(*id);
            if (at == lineOf.end()) {
                lines.push_back({*id, regular->name});
                at = lineOf.emplace(*id, lines.size() - 1).first;
            }
            RatingLine& line = lines[at->second];
            // A row without a finishing place passes nullopt and still counts as a game.
            line.points += ratingPointsForPlace(
                row.player.finishPosition ? std::optional<qint64>(*row.player.finishPosition)
                                          : std::nullopt);
            ++line.games;
        }
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const RatingLine& a, const RatingLine& b) { return a.points > b.points; });
    f.rating = std::move(lines);
}

}  // namespace

Figures compute(const std::vector<SessionRecord>& sessions, const StaffDatabase& staff,
                const PlayerDatabase& players, const period::Span& span,
                const std::vector<CashSessionRecord>& cashSessions) {
    Figures f;
    for (const SessionRecord& r : sessions) {
        if (span.contains(r.finishedAt)) {
            f.records.push_back(&r);
            addMoney(f, r);
        }
    }
    // Relies on `sessions` coming newest first, as no sorting is done here.
    f.currency = f.records.empty() ? QStringLiteral("₴") : sessionCurrency(*f.records.front());
    for (const CashSessionRecord& r : cashSessions) {
        if (span.contains(r.finishedAt)) {
            f.cashRecords.push_back(&r);
            addCash(f.cash, r);
        }
    }
    addShifts(f, staff, span);
    addRating(f, players);
    return f;
}

std::vector<RatingLine> overallRating(const PlayerDatabase& players, int limit) {
    std::vector<RatingLine> lines;
    for (const auto& entry : playerfigures::leaderboard(players)) {
        // Tested before adding, so a limit of 0 gives an empty list; a negative one is never met
        // and lets the whole leaderboard through.
        if (static_cast<int>(lines.size()) == limit) {
            break;
        }
        lines.push_back({entry.player->id, entry.player->name, entry.rating, entry.games});
    }
    return lines;
}

}  // namespace tablemark::periodfigures
