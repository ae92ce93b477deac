/*
 * Turns the current seating into a printable document: seat cards for the players seated, or a
 * slip listing the pending moves. prepare settles the kind, gathers the translated words and reads
 * the seats or moves from the tournament state, looking names up by player id. It then hands the
 * finished document to show, inherited from PrintPreview. The state is read only inside prepare,
 * so a seating that changes later needs another call.
 */
#include "ui/seating/seatingprint.h"

#include <QDateTime>
#include <algorithm>

#include "engine/players/playersstore.h"
#include "engine/seating/seating.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"
#include "printing/seatcards.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

SeatingPrint::SeatingPrint(const TournamentStore& tournament, const PlayersStore& players,
                           const StringLookup& strings, const TimeSource& time, UserFiles& files,
                           Notices& notices, QObject* parent)
    : PrintPreview(strings, files, notices, parent),
      m_tournament(tournament),
      m_players(players),
      m_time(time) {}

bool SeatingPrint::prepare(int kind) {
    // Any number other than MovesSlip counts as SeatCards, so an unexpected value from QML still
    // selects a real kind.
    m_kind = kind == MovesSlip ? MovesSlip : SeatCards;
    std::unique_ptr<printing::PrintDocument> document;
    const auto& seating = m_tournament.state().seating;
    // An id with no row among the players gives an empty name; its card or move is still laid out.
    const auto nameOf = [&](const QString& id) {
        const int row = m_players.indexOf(id);
        return row >= 0 ? m_players.players()[static_cast<std::size_t>(row)].name : QString();
    };
    printing::SeatWords words;
    words.event = m_tournament.state().config.name;
    if (words.event.isEmpty()) {
        words.event = m_strings.t(QStringLiteral("seating.title"));
    }
    words.time =
        QDateTime::fromMSecsSinceEpoch(m_time.now()).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    words.table = m_strings.t(QStringLiteral("seating.cardTable"));
    words.seat = m_strings.t(QStringLiteral("seating.cardSeat"));
    words.movesTitle = m_strings.t(QStringLiteral("seating.moves"));
    words.from = m_strings.t(QStringLiteral("seating.from"));
    words.to = m_strings.t(QStringLiteral("seating.to"));
    words.player = m_strings.t(QStringLiteral("seating.player"));
    words.page = m_strings.t(QStringLiteral("seating.pageOf"));
    if (seating && m_kind == SeatCards && !seating->players.empty()) {
        std::vector<printing::SeatCard> cards;
        for (const SeatedPlayer& p : seating->players) {
            cards.push_back({nameOf(p.playerId), p.table, p.seat});
        }
        // The pair compares table first and seat second: table 1 seat 9 comes before table 2 seat
        // 1.
        std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
            return std::pair(a.table, a.seat) < std::pair(b.table, b.seat);
        });
        document = std::make_unique<printing::SeatCards>(std::move(cards), words);
    } else if (seating && m_kind == MovesSlip && !seating->pending.moves.empty()) {
        std::vector<printing::SlipMove> moves;
        for (const SeatMove& m : seating->pending.moves) {
            moves.push_back({nameOf(m.playerId), m.fromTable, m.fromSeat, m.toTable, m.toSeat});
        }
        document = std::make_unique<printing::MovesSlip>(std::move(moves), words);
    }
    // document is still null here without a seating, or when the chosen list is empty; the title
    // and file name depend on the kind alone.
    return show(
        std::move(document),
        m_strings.t(m_kind == MovesSlip ? QStringLiteral("seating.printMoves")
                                        : QStringLiteral("seating.printCards")),
        m_kind == MovesSlip ? QStringLiteral("moves.pdf") : QStringLiteral("seat-cards.pdf"),
        QStringLiteral("seating.nothingToPrint"));
}

}  // namespace tablemark
