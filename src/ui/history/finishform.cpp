/*
 * Runs the dialog that ends a tournament: begin() opens it, toggle() and choose() edit the places
 * held in m_assignment, and confirm() passes them to the finisher, whose signals come back as
 * finished or as an error text. The summary texts are not stored. Each getter works its text out
 * from the stores when read, and formChanged tells QML to read again. The rows are different:
 * refreshRows() has to rebuild them after a change to m_assignment or to the players. Until
 * begin() has run, store changes are ignored and the row list stays empty.
 */
#include "ui/history/finishform.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/clock/timerstore.h"
#include "engine/notices.h"
#include "engine/players/playersstore.h"
#include "engine/prizes/dealwords.h"
#include "engine/prizes/prizepool.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "engine/timesource.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/session/sessionrecord.h"
#include "records/staff/staffstore.h"
#include "ui/history/sessionrows.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stafftexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

FinishForm::FinishForm(PlayersStore& players, TournamentStore& tournament, TimerStore& timer,
                       StaffStore& staff, TournamentFinisher& finisher, const StringLookup& strings,
                       const TimeSource& time, QObject* parent)
    : QObject(parent),
      m_players(players),
      m_tournament(tournament),
      m_timer(timer),
      m_staff(staff),
      m_finisher(finisher),
      m_strings(strings),
      m_time(time) {
    // Closed, the form hears nothing: a big evening's rows are made only while the dialog shows.
    m_refresh.setInterval(kRefreshMs);
    // Staff pay grows with time alone, without a store change to announce it, so this timer makes
    // QML read the texts again every 30 seconds.
    connect(&m_refresh, &QTimer::timeout, this, &FinishForm::changedWhileOpen);
    // Players get their own handler because a change here can alter who still needs a place. The
    // connections below to changedWhileOpen touch only values that are read on demand.
    connect(&m_players, &PlayersStore::changed, this, &FinishForm::playersChanged);
    connect(&m_tournament, &TournamentStore::changed, this, &FinishForm::changedWhileOpen);
    connect(&m_timer, &TimerStore::changed, this, &FinishForm::changedWhileOpen);
    connect(&m_staff, &RecordDocumentStore::changed, this, &FinishForm::changedWhileOpen);
    connect(&m_strings, &StringLookup::langChanged, this, &FinishForm::changedWhileOpen);
    connect(&m_finisher, &TournamentFinisher::busyChanged, this, &FinishForm::changedWhileOpen);
    // An error that arrives after the dialog was dismissed is dropped here; the notice set up in
    // announceOutcomes() still reports it.
    connect(&m_finisher, &TournamentFinisher::failed, this, [this](const QString& error) {
        if (m_open) {
            m_error = m_strings.t(textKey("history.finishFailed")).arg(error);
            emit formChanged();
        }
    });
    connect(&m_finisher, &TournamentFinisher::finished, this, [this] {
        if (m_open) {
            emit finished();
        }
    });
}

// The order matters. On a closed dialog the clock is paused while m_open is still false, so a
// change signal sent during the pause is not passed on. m_open must then be true before
// refreshRows(), which otherwise shows an empty list. The single formChanged at the end covers all
// the steps.
void FinishForm::begin() {
    if (m_timer.state().isRunning) {
        m_timer.pauseTimer();
    }
    m_open = true;
    m_error.clear();
    m_rowIds = placeassignment::rowsToPlace(m_players.players());
    m_assignment = placeassignment::initial(m_players.players());
    m_refresh.start();
    refreshRows();
    emit formChanged();
}

// m_open has to be cleared before refreshRows(), since that flag is what makes it empty the list.
// The assignment is left in place and is overwritten by the next begin().
void FinishForm::dismiss() {
    m_open = false;
    m_refresh.stop();
    refreshRows();  // the rows go away with the dialog
    emit formChanged();
}

void FinishForm::changedWhileOpen() {
    if (m_open) {
        emit formChanged();
    }
}

void FinishForm::playersChanged() {
    if (!m_open) {
        return;
    }
    // The players to place changed while the dialog is open: their places start afresh.
    const std::vector<QString> rows = placeassignment::rowsToPlace(m_players.players());
    // Only the ids and their order are compared, so a rebuy or a changed name keeps the places
    // already given, as long as the same players are to be placed. m_rowIds exists for this
    // comparison.
    if (rows != m_rowIds) {
        m_rowIds = rows;
        m_assignment = placeassignment::initial(m_players.players());
    }
    refreshRows();
    emit formChanged();
}

void FinishForm::toggle(const QString& playerId, int place) {
    m_assignment = placeassignment::toggle(m_assignment, playerId, place);
    refreshRows();
    emit formChanged();
}

// Handles three cases. 0 removes the player's place, the place already held changes nothing, and
// another number goes through toggle() if it is free. A player holding 3 who gets 3 again keeps
// it, because that case never reaches toggle(). The old error is cleared first, so it disappears
// once the next entry is accepted.
void FinishForm::choose(const QString& playerId, int place) {
    const auto own = m_assignment.find(playerId);
    const int ownPlace = own != m_assignment.end() ? own->second : 0;
    m_error.clear();
    if (place == 0) {
        if (ownPlace != 0) {
            m_assignment.erase(own);
        }
    } else if (place != ownPlace) {
        const std::vector<int> free = placeassignment::freePlaces(m_players.players());
        // The binary search needs freePlaces() to return the places in ascending order;
        // placeRangeText() depends on the same order.
        const bool isFree = std::binary_search(free.begin(), free.end(), place);
        const placeassignment::Assignment next =
            isFree ? placeassignment::toggle(m_assignment, playerId, place) : m_assignment;
        // An unchanged assignment is the sign of a refusal, either because the place is not among
        // the free ones or because toggle() gave back what it received.
        if (next == m_assignment) {
            m_error = m_strings.t(textKey("history.placeNotFree")).arg(place);
        }
        m_assignment = next;
    }
    refreshRows();
    emit formChanged();
}

// Rebuilds all rows from the current players and m_assignment, then hands them over in one go. It
// sends no formChanged, so its callers do that afterwards.
void FinishForm::refreshRows() {
    if (!m_open) {
        m_rows.show({});
        return;
    }
    const std::vector<Player>& players = m_players.players();
    const std::vector<int> free = placeassignment::freePlaces(players);
    const bool buttons = placeButtons();
    std::unordered_map<int, int> holders;  // place → how many players hold it
    for (const auto& [holder, held] : m_assignment) {
        ++holders[held];
    }
    // The pointers lead into the store's own vector, so they are good only while that vector is
    // left alone, and they must not outlive this call.
    std::unordered_map<QString, const Player*> byId;
    for (const Player& p : players) {
        byId.emplace(p.id, &p);
    }
    std::vector<FinishPlaceRows::Row> rows;
    for (const QString& id : placeassignment::rowsToPlace(players)) {
        // at() throws for an unknown id. It finds each one here because rowsToPlace() works from
        // the same list that filled the map.
        const Player& player = *byId.at(id);
        const auto own = m_assignment.find(id);
        const int ownPlace = own != m_assignment.end() ? own->second : 0;
        QVariantList places;
        // Without buttons the list stays empty and the row takes a number. With them the work is
        // rows times places: 20 rows with 20 free places already make 400 entries per refresh.
        if (buttons) {
            places.reserve(static_cast<qsizetype>(free.size()));
            for (const int place : free) {
                const auto held = holders.find(place);
                // The comparison counts as 1 when this player holds the place, which takes them
                // out of the total. If A alone holds 2, A's row gets 1 - 1 = 0 others and state 1,
                // while B's row gets 1 - 0 = 1 and state 2. A place nobody holds gives 0 and state
                // 0.
                const int others = (held != holders.end() ? held->second : 0) - (ownPlace == place);
                const int state = ownPlace == place ? 1 : others > 0 ? 2 : 0;
                places.append(QVariant::fromValue(PlaceButton{place, state}));
            }
        }
        // An eliminated player is among these rows only when their place clashed, so isEliminated
        // serves directly as the clash flag. The values follow the field order of Row.
        rows.push_back({id, player.name, player.isEliminated, ownPlace, places});
    }
    m_rows.show(std::move(rows));
}

// Starts the finish; success or a failure is reported later by the finisher's signals. The
// condition is checked again here, so a call made while the button should be disabled does
// nothing. The error is cleared before finish(), because clearing it afterwards would wipe out a
// failure reported during the call.
void FinishForm::confirm() {
    if (!canConfirm()) {
        return;
    }
    m_error.clear();
    switch (m_finisher.finish(m_assignment)) {
        case TournamentFinisher::Refusal::RecordsNotReady:
            m_error = m_strings.t(textKey("history.recordsNotReady"));
            break;
        default:
            break;
    }
    emit formChanged();
}

QString FinishForm::playersText() const {
    return QString::number(m_players.players().size());
}

QString FinishForm::poolText() const {
    const TournamentState& t = m_tournament.state();
    const PrizePool pool = computePrizePool(t.config, m_players.players(), t.payoutStructure);
    return format::money(static_cast<double>(pool.grossPool), t.config.currency);
}

QString FinishForm::durationText() const {
    return format::elapsedText(m_timer.state().totalElapsedMs);
}

QString FinishForm::rebuysText() const {
    int total = 0;
    for (const Player& p : m_players.players()) {
        total += p.rebuys;
    }
    return QString::number(total);
}

QString FinishForm::addonsText() const {
    int total = 0;
    for (const Player& p : m_players.players()) {
        total += p.addons;
    }
    return QString::number(total);
}

bool FinishForm::prizesNotFinalized() const {
    return !m_tournament.state().payoutFinalization.isFinalized;
}

QString FinishForm::dealText() const {
    const TournamentState& t = m_tournament.state();
    const auto& deal = t.payoutFinalization.deal;
    return deal ? dealSummary(*deal, m_strings.current(), t.config.currency) : QString();
}

// With 20 free places the rows still show buttons; with 21 they switch to the number field.
bool FinishForm::placeButtons() const {
    return static_cast<int>(placeassignment::freePlaces(m_players.players()).size()) <=
           kMaxPlaceButtons;
}

QString FinishForm::placeRangeText() const {
    // Runs of free places, "1–3, 5, 7–300".
    const std::vector<int> free = placeassignment::freePlaces(m_players.players());
    QStringList runs;
    // Each pass takes one run and continues after its end. For 1, 2, 3, 5 the first pass stops at
    // index 2 and gives "1–3", the second starts at index 3 and gives "5". An empty list gives an
    // empty text.
    for (std::size_t i = 0; i < free.size();) {
        std::size_t last = i;
        while (last + 1 < free.size() && free[last + 1] == free[last] + 1) {
            ++last;
        }
        runs << (last == i ? QString::number(free[i])
                           : QStringLiteral("%1–%2").arg(free[i]).arg(free[last]));
        i = last + 1;
    }
    return runs.join(QStringLiteral(", "));
}

bool FinishForm::hasActiveRows() const {
    return playersStillIn(m_players.players()) > 0;
}

bool FinishForm::hasClash() const {
    // The dialog asks about eliminated players only when their places clash.
    const std::vector<Player>& players = m_players.players();
    // Players still in each need a place, so extra rows can only belong to eliminated ones: 3
    // still in and 4 rows mean one clashing player is asked again.
    return static_cast<int>(placeassignment::rowsToPlace(players).size()) > playersStillIn(players);
}

namespace {
// The pay so far of an open shift at the member's current terms, a whole amount.
double payPreview(const StaffMember& member, qint64 elapsedMs) {
    // A daily rate is due in full however short the shift has been, and it is returned without
    // rounding.
    if (member.paymentType == PaymentType::Daily) {
        return member.rate;
    }
    // Adding 0.5 before floor rounds halves up: 2.5 hours at a rate of 101 is 252.5 and becomes
    // 253.
    return std::floor(static_cast<double>(elapsedMs) / staffpay::kHourMs * member.rate + 0.5);
}
}  // namespace

QVariantList FinishForm::staffLines() const {
    QVariantList lines;
    // The time is read once so that all lines are worked out for the same moment.
    const qint64 now = m_time.now();
    for (const Shift& shift : m_staff.getActiveShifts()) {
        const StaffMember* member = m_staff.member(shift.staffId);
        if (!member) {
            continue;
        }
        const qint64 elapsed = now - shift.startedAt;
        lines.append(QVariant::fromValue(
            ShiftPayLine{member->name, stafftexts::roleKey(member->role),
                         stafftexts::roleLabel(m_strings, member->role),
                         stafftexts::duration(m_strings, elapsed),
                         recordtexts::money(payPreview(*member, elapsed),
                                            m_tournament.state().config.currency)}));
    }
    return lines;
}

QString FinishForm::totalPayText() const {
    double total = 0;
    const qint64 now = m_time.now();
    for (const Shift& shift : m_staff.getActiveShifts()) {
        if (const StaffMember* member = m_staff.member(shift.staffId)) {
            // Hourly pay is rounded per shift before it is added, so the total matches the lines
            // shown: two shifts of 10.5 count as 11 + 11 = 22, not 21. Shifts without a known
            // member are left out, as in staffLines().
            total += payPreview(*member, now - shift.startedAt);
        }
    }
    return recordtexts::money(total, m_tournament.state().config.currency);
}

// An empty player list is refused separately, so the answer does not depend on what complete()
// says about having nobody to place. The busy check keeps a second finish from starting while one
// is running.
bool FinishForm::canConfirm() const {
    return !m_finisher.isBusy() && !m_players.players().empty() &&
           placeassignment::complete(m_players.players(), m_assignment);
}

bool FinishForm::busy() const {
    return m_finisher.isBusy();
}

// Needs no form, so outcomes are announced whether or not the dialog is open. The connections end
// with either the finisher or the notices; history and strings are captured by reference and must
// live at least as long as those connections.
void FinishForm::announceOutcomes(TournamentFinisher& finisher, const HistoryStore& history,
                                  Notices& notices, const StringLookup& strings) {
    QObject::connect(&finisher, &TournamentFinisher::finished, &notices,
                     [&history, &notices, &strings](const QString& sessionId) {
                         // The signal carries only an id, so the name comes from the history. If
                         // the record is not found, the notice is posted with an empty name.
                         const SessionRecord* s = history.session(sessionId);
                         const QString name = s ? sessionName(*s) : QString();
                         notices.post(strings.t(textKey("notice.gameFinished")).arg(name));
                     });
    // Shown in the finish dialog too; the notice stays when the dialog was closed meanwhile.
    QObject::connect(&finisher, &TournamentFinisher::failed, &notices,
                     [&notices, &strings](const QString& error) {
                         notices.post(strings.t(textKey("history.finishFailed")).arg(error),
                                      Notices::Kind::Lasting);
                     });
    QObject::connect(&finisher, &TournamentFinisher::completedInterrupted, &notices,
                     [&notices, &strings](const QString& name) {
                         notices.post(strings.t(textKey("notice.finishCompleted")).arg(name),
                                      Notices::Kind::Lasting);
                     });
    QObject::connect(&finisher, &TournamentFinisher::interruptedNotCompleted, &notices,
                     [&notices, &strings](const QString& error) {
                         notices.post(strings.t(textKey("notice.finishNotCompleted")).arg(error),
                                      Notices::Kind::Lasting);
                     });
}

}  // namespace tablemark
