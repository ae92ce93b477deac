/*
 * Presents the tournament's seating to QML as ready-made lists and texts, and passes the user's
 * seating actions on to Floor. rebuild derives the cached tables, moves, unseated players and
 * notes from the two stores, and runs again when either store or the language changes. The
 * remaining getters read the live seating on demand. The action methods don't touch the cached
 * lists: they pack their arguments, call perform and return whether it was done, and new lists
 * come only through a store's changed signal.
 */
#include "ui/seating/seatingscreenmodel.h"

#include <QCollator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "engine/floor/floor.h"
#include "engine/floor/seatingactions.h"
#include "engine/players/playersstore.h"
#include "engine/seating/seating.h"
#include "engine/structure/tournamentstore.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

// The seats per table reported while there is no seating, or one without tables.
constexpr int kDefaultSeats = 9;

// Balance leaves the switch for the shared return below. With no default case, a compiler that
// warns about unhandled enumerators can point here when a new reason is added.
QString whyKey(SeatMove::Why why) {
    switch (why) {
        case SeatMove::Why::Break:
            return QStringLiteral("seating.whyBreak");
        case SeatMove::Why::FinalTable:
            return QStringLiteral("seating.whyFinalTable");
        case SeatMove::Why::Balance:
            break;
    }
    return QStringLiteral("seating.whyBalance");
}

// "Иван П." for "Иван Петров" ("Игрок 12" stays): what fits beside a seat's number; the full name
// is in the seat's dialog and its accessible name.
QString shortName(const QString& name) {
    // simplified trims the ends and collapses inner whitespace, so the split sees single spaces.
    // The size test must come first in the condition below, since words[1] doesn't exist for an
    // empty or one-word name.
    const QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A second word that is a number stays whole ("Игрок 12").
    if (words.size() < 2 || words[1].front().isDigit()) {
        return name.simplified();
    }
    // Words after the second are dropped: "Anna Maria Lopez" becomes "Anna M."
    return words.front() + QLatin1Char(' ') + words[1].left(1) + QLatin1Char('.');
}

}  // namespace

SeatingScreenModel::SeatingScreenModel(Floor& floor, const TournamentStore& tournament,
                                       const PlayersStore& players, const StringLookup& strings,
                                       QObject* parent)
    : QObject(parent),
      m_floor(floor),
      m_tournament(tournament),
      m_players(players),
      m_strings(strings) {
    // Fills the lists at construction, so the first reader needn't wait for a store to signal a
    // change.
    rebuild();
    connect(&tournament, &TournamentStore::changed, this, &SeatingScreenModel::rebuild);
    connect(&players, &PlayersStore::changed, this, &SeatingScreenModel::rebuild);
    // The cached maps hold translated text, not keys, so a language change has to build them
    // again.
    connect(&strings, &StringLookup::langChanged, this, &SeatingScreenModel::rebuild);
    // The clock decides whether the draw may be redone.
    connect(&floor, &Floor::journalChanged, this, &SeatingScreenModel::changed);
}

// Null means there is no seating. The pointer leads into the store's own state, so fetch it anew
// for each use and don't keep it across an action that may change that state.
const Seating* SeatingScreenModel::seating() const {
    const auto& s = m_tournament.state().seating;
    return s ? &*s : nullptr;
}

bool SeatingScreenModel::enabled() const {
    return seating() != nullptr;
}

int SeatingScreenModel::tableCount() const {
    return seating() ? static_cast<int>(seating()->tables.size()) : 0;
}

// Takes the first table in stored order, which need not be the one with the lowest number.
int SeatingScreenModel::seatsPerTable() const {
    return seating() && !seating()->tables.empty() ? seating()->tables.front().seats
                                                   : kDefaultSeats;
}

// A null result from check means nothing stands in the way of the draw.
bool SeatingScreenModel::canDraw() const {
    return m_floor.check(FloorAction::DrawSeats) == nullptr;
}

bool SeatingScreenModel::finalTablePending() const {
    return seating() && seating()->pending.finalTable;
}

QString SeatingScreenModel::nameOf(const QString& playerId) const {
    const int row = m_players.indexOf(playerId);
    return row >= 0 ? m_players.players()[static_cast<std::size_t>(row)].name : QString();
}

// Chained arg calls fill the lowest-numbered placeholder left, so a translation must give the
// table the lower number and the seat the higher one.
QString SeatingScreenModel::placeText(int table, int seat) const {
    return m_strings.t(QStringLiteral("seating.place")).arg(table).arg(seat);
}

// Everything is cleared first, so when the seating is gone the lists and texts end up empty
// instead of showing the old room.
void SeatingScreenModel::rebuild() {
    m_tables.clear();
    m_moves.clear();
    m_unseated.clear();
    m_summary.clear();
    m_proposalNote.clear();
    const Seating* s = seating();
    if (s) {
        QSet<QString> moving;
        for (const SeatMove& m : s->pending.moves) {
            moving.insert(m.playerId);
        }
        // The state is const, so pointers to its tables are sorted instead of the tables
        // themselves. They stay valid because s->tables isn't changed during the rebuild.
        std::vector<const SeatTable*> ordered;
        for (const SeatTable& t : s->tables) {
            ordered.push_back(&t);
        }
        std::sort(ordered.begin(), ordered.end(),
                  [](const SeatTable* a, const SeatTable* b) { return a->number < b->number; });
        int inPlay = 0;
        int seatsInPlay = 0;
        for (const SeatTable* t : ordered) {
            // One entry more than the seats lets a seat number serve as the index: 9 seats give 10
            // entries, with entry 0 unused.
            std::vector<QString> bySeat(static_cast<std::size_t>(t->seats) + 1);
            int count = 0;
            for (const SeatedPlayer& p : s->players) {
                // The range test guards the index into bySeat; a seat number outside 1 to t->seats
                // is neither shown at the table nor counted.
                if (p.table == t->number && p.seat >= 1 && p.seat <= t->seats) {
                    bySeat[static_cast<std::size_t>(p.seat)] = p.playerId;
                    ++count;
                }
            }
            QVariantList seatList;
            // Seats nobody holds are listed too, with an empty playerId, so seatList has one entry
            // per seat.
            for (int seat = 1; seat <= t->seats; ++seat) {
                const QString& id = bySeat[static_cast<std::size_t>(seat)];
                seatList.push_back(QVariantMap{{QStringLiteral("seat"), seat},
                                               {QStringLiteral("playerId"), id},
                                               {QStringLiteral("name"), nameOf(id)},
                                               {QStringLiteral("short"), shortName(nameOf(id))},
                                               {QStringLiteral("movingOut"), moving.contains(id)},
                                               {QStringLiteral("isButton"), t->button == seat}});
            }
            // A table out of play still gets its entry in m_tables but adds nothing to the
            // summary's totals.
            if (t->inPlay) {
                ++inPlay;
                seatsInPlay += t->seats;
            }
            // button is 0 when the table has none, which can't be mistaken for a seat because
            // seats count from 1. breaking is false while no broken table is pending, as an empty
            // optional equals no number.
            m_tables.push_back(QVariantMap{
                {QStringLiteral("number"), t->number},
                {QStringLiteral("seats"), t->seats},
                {QStringLiteral("inPlay"), t->inPlay},
                {QStringLiteral("count"), count},
                {QStringLiteral("button"), t->button.value_or(0)},
                {QStringLiteral("breaking"), s->pending.brokenTable == t->number},
                {QStringLiteral("name"), t->name},
                {QStringLiteral("title"),
                 t->name.isEmpty() ? m_strings.t(QStringLiteral("seating.table")).arg(t->number)
                                   : m_strings.t(QStringLiteral("seating.tableNamed"))
                                         .arg(t->number)
                                         .arg(t->name)},
                {QStringLiteral("countText"), QStringLiteral("%1/%2").arg(count).arg(t->seats)},
                {QStringLiteral("seatList"), seatList}});
        }
        for (const SeatMove& m : s->pending.moves) {
            m_moves.push_back(
                QVariantMap{{QStringLiteral("playerId"), m.playerId},
                            {QStringLiteral("name"), nameOf(m.playerId)},
                            {QStringLiteral("fromText"), placeText(m.fromTable, m.fromSeat)},
                            {QStringLiteral("toText"), placeText(m.toTable, m.toSeat)},
                            {QStringLiteral("whyText"), m_strings.t(whyKey(m.why))},
                            {QStringLiteral("pickedAtRandom"), m.pickedAtRandom}});
        }
        // Any entry in s->players makes its player count as seated here, whatever the table or
        // seat.
        QSet<QString> seated;
        for (const SeatedPlayer& p : s->players) {
            seated.insert(p.playerId);
        }
        int playersIn = 0;
        for (const Player& p : m_players.players()) {
            // Eliminated players are left out of both the count and the unseated list.
            if (p.isEliminated) {
                continue;
            }
            ++playersIn;
            if (!seated.contains(p.id)) {
                m_unseated.push_back(QVariantMap{{QStringLiteral("playerId"), p.id},
                                                 {QStringLiteral("name"), p.name}});
            }
        }
        // The order of the arguments matters to the translation: 17 players left, with two tables
        // of 9 in play, pass 17, 2 and 18.
        m_summary = m_strings.t(QStringLiteral("seating.summary"))
                        .arg(playersIn)
                        .arg(inPlay)
                        .arg(seatsInPlay);
        // The final table takes precedence: if a broken table is pending as well, only the final
        // table's note is shown.
        if (s->pending.finalTable) {
            m_proposalNote = m_strings.t(QStringLiteral("seating.finalTableNote"));
        } else if (s->pending.brokenTable) {
            m_proposalNote =
                m_strings.t(QStringLiteral("seating.breakNote")).arg(*s->pending.brokenTable);
        }
    }
    // Emitted without a seating too, so that QML drops what it showed before.
    emit changed();
}

QVariantList SeatingScreenModel::freeSeats() const {
    QVariantList out;
    const Seating* s = seating();
    if (!s) {
        return out;
    }
    // Walking the cached m_tables gives the seats in order of table number, while the free seats
    // themselves come from the live seating.
    for (const QVariant& t : m_tables) {
        const QVariantMap table = t.toMap();
        if (!table.value(QStringLiteral("inPlay")).toBool()) {
            continue;
        }
        const int number = table.value(QStringLiteral("number")).toInt();
        for (const int seat : seating::freeSeats(*s, number)) {
            out.push_back(QVariantMap{{QStringLiteral("table"), number},
                                      {QStringLiteral("seat"), seat},
                                      {QStringLiteral("text"), placeText(number, seat)}});
        }
    }
    return out;
}

QVariantList SeatingScreenModel::seatedPlayers() const {
    struct Line {
        QString id;
        QString name;
        QString place;
    };
    std::vector<Line> lines;
    if (const Seating* s = seating()) {
        for (const SeatedPlayer& p : s->players) {
            lines.push_back({p.playerId, nameOf(p.playerId), placeText(p.table, p.seat)});
        }
    }
    // Compares by the locale's rules and ignores case, so "anna" sorts before "Boris"; a plain
    // QString comparison would put the capital first.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(lines.begin(), lines.end(),
              [&](const Line& a, const Line& b) { return collator.compare(a.name, b.name) < 0; });
    QVariantList out;
    for (const Line& l : lines) {
        out.push_back(
            QVariantMap{{QStringLiteral("playerId"), l.id},
                        {QStringLiteral("text"), l.name + QStringLiteral(" · ") + l.place}});
    }
    return out;
}

bool SeatingScreenModel::setTables(int count, int seats) {
    ActionArgs args;
    args.count = count;
    args.seats = seats;
    return m_floor.perform(FloorAction::SetTables, args).done;
}

bool SeatingScreenModel::drawSeats() {
    return m_floor.perform(FloorAction::DrawSeats).done;
}

bool SeatingScreenModel::confirmMove(const QString& playerId) {
    ActionArgs args;
    args.playerId = playerId;
    return m_floor.perform(FloorAction::ConfirmMove, args).done;
}

bool SeatingScreenModel::confirmMoves() {
    return m_floor.perform(FloorAction::ConfirmMoves).done;
}

bool SeatingScreenModel::movePlayer(const QString& playerId, int table, int seat) {
    ActionArgs args;
    args.playerId = playerId;
    args.table = table;
    args.seat = seat;
    return m_floor.perform(FloorAction::MovePlayer, args).done;
}

// Keeps the stored order and skips numbers with no table or a table out of play: 4, 2, 3 with
// table 2 out of play reads "4 3".
QString SeatingScreenModel::breakOrderText() const {
    QStringList numbers;
    if (const Seating* s = seating()) {
        for (const int number : s->breakOrder) {
            const SeatTable* t = seating::table(*s, number);
            if (t && t->inPlay) {
                numbers << QString::number(number);
            }
        }
    }
    return numbers.join(QLatin1Char(' '));
}

int SeatingScreenModel::tolerance() const {
    return seating() ? seating()->tolerance : 1;
}

// Spaces, commas and semicolons separate alike, so "3, 1; 2" gives 3, 1, 2. "3 x 2" gives 3, -1,
// 2: the bad word keeps its place instead of vanishing and leaving a shorter order that could
// pass. Blank text gives an empty order.
bool SeatingScreenModel::setBreakOrder(const QString& text) {
    std::vector<int> order;
    static const QRegularExpression apart(QStringLiteral("[\\s,;]+"));
    for (const QString& word : text.split(apart, Qt::SkipEmptyParts)) {
        bool number = false;
        const int value = word.toInt(&number);
        // A word that is no number makes the order one no table list matches.
        order.push_back(number ? value : -1);
    }
    ActionArgs args;
    args.order = std::move(order);
    return m_floor.perform(FloorAction::SetBreakOrder, args).done;
}

bool SeatingScreenModel::setTolerance(int tolerance) {
    ActionArgs args;
    // The tolerance travels in count, the same field setTables uses for the number of tables; the
    // action tells them apart.
    args.count = tolerance;
    return m_floor.perform(FloorAction::SetTolerance, args).done;
}

// A table whose stored name is empty gets the title with its number alone in rebuild.
bool SeatingScreenModel::nameTable(int table, const QString& name) {
    ActionArgs args;
    args.table = table;
    args.text = name;
    return m_floor.perform(FloorAction::NameTable, args).done;
}

// Table and seat go to the floor as given, with no range check here; false means the action wasn't
// done.
bool SeatingScreenModel::setButton(int table, int seat) {
    ActionArgs args;
    args.table = table;
    args.seat = seat;
    return m_floor.perform(FloorAction::SetButton, args).done;
}

}  // namespace tablemark
