/*
 * Runs floor actions against the stores and journals what each one changed, so that it can be
 * undone and redone. An action passes its check, is performed while store signals and
 * before-copies record the old state, and is then compared with the new state to build one journal
 * entry. Undo and redo first compare the recorded players and cash with the present ones, then
 * write one side of the entry back. Entries that close a range carry no state and stop undo from
 * going further back.
 */
#include "engine/floor/floor.h"

#include "bridge/actions.h"
#include "engine/cash/cashstore.h"
#include "engine/clock/clockview.h"
#include "engine/clock/timerstore.h"
#include "engine/floor/cashactions.h"
#include "engine/floor/journalwords.h"
#include "engine/floor/playeractions.h"
#include "engine/floor/seatingactions.h"
#include "engine/notices.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/stringtable.h"

namespace tablemark {

namespace {

// The elapsed time of a running clock is what was counted before the last pause plus the time
// since the start: 60000 ms before, started at 5000 and read at 8000, gives 63000. A stopped
// clock, or one with no start time, gives only the first part.
ClockMoment momentOf(const TimerState& s, qint64 steadyNow) {
    ClockMoment m;
    m.levelIndex = s.currentLevelIndex;
    m.remainingMs = liveRemainingMs(s, steadyNow);
    m.elapsedMs = s.isRunning && s.startedAt
                      ? s.totalElapsedBeforePause + (steadyNow - *s.startedAt)
                      : s.totalElapsedBeforePause;
    m.running = s.isRunning;
    m.tournamentStartedAt = s.tournamentStartedAt;
    return m;
}

// No seating becomes a JSON null, so that setting up or clearing the seating shows as a difference
// and applySide can restore its absence.
Json seatingOf(const TournamentState& s) {
    return s.seating ? fieldio::toJson(*s.seating) : Json(nullptr);
}

Json handForHandOf(const TournamentState& s) {
    return s.handForHand ? fieldio::toJson(*s.handForHand) : Json(nullptr);
}

Json prizesOf(const TournamentState& s) {
    return Json{{"payoutStructure", fieldio::toJson(s.payoutStructure)},
                {"payoutFinalization", fieldio::toJson(s.payoutFinalization)}};
}

// The members of `after` that differ from `before`, each side's value of them.
void keepChangedMembers(Json& before, Json& after) {
    Json changedBefore = Json::object();
    Json changedAfter = Json::object();
    // With chips 100 and name A before, and chips 200 and name A after, the two sides shrink to
    // chips 100 and chips 200. A member that is new in `after` gets null on the before side.
    for (auto it = after.begin(); it != after.end(); ++it) {
        const Json* old = jsonvalues::field(before, it.key().c_str());
        if (!old || *old != it.value()) {
            changedBefore[it.key()] = old ? *old : Json(nullptr);
            changedAfter[it.key()] = it.value();
        }
    }
    before = std::move(changedBefore);
    after = std::move(changedAfter);
}

// Whether every member of `side` has the same value in the player.
bool playerHas(const Player& player, const Json& side) {
    // The comparison is made on the JSON form and only for the recorded members, so a later change
    // to another member of the player does not block undo or redo.
    const Json current = fieldio::toJson(player);
    for (auto it = side.begin(); it != side.end(); ++it) {
        const Json* value = jsonvalues::field(current, it.key().c_str());
        if (!value || *value != it.value()) {
            return false;
        }
    }
    return true;
}

}  // namespace

Floor::Floor(FloorStores stores, FloorJournal& journal, Notices& notices, QObject* parent)
    : QObject(parent), m_stores(stores), m_journal(journal), m_notices(notices) {
    PlayersStore& players = m_stores.players;
    // These signals come before the change, so capture still reads the old values from the list.
    connect(&players, &PlayersStore::playerAboutToChange, this, &Floor::capture);
    connect(&players, &PlayersStore::playerAboutToBeRemoved, this, &Floor::capture);
    connect(&players, &PlayersStore::playerAdded, this, &Floor::captureAdded);
    connect(&players, &PlayersStore::playersAboutToBeReset, this, [this] {
        // As if removed from the last row up, so putting them back from the first row down
        // rebuilds the list in its order.
        for (int row = static_cast<int>(m_stores.players.players().size()) - 1; row >= 0; --row) {
            capture(row);
        }
    });
}

Floor::~Floor() = default;

void Floor::restoreJournal() {
    m_journal.restore();
    emit journalChanged();
}

void Floor::capture(int row) {
    // Changes made outside perform, including those applySide makes during undo and redo, are not
    // captured.
    if (!m_recording) {
        return;
    }
    const Player& player = m_stores.players.players()[static_cast<std::size_t>(row)];
    // Only the first capture of a player counts. If an action changes the same player twice, the
    // second signal would otherwise replace the state from before the action with a halfway one.
    if (m_captured.count(player.id) == 0) {
        m_captured.emplace(player.id, Captured{row, player});
        m_capturedOrder.push_back(player.id);
    }
}

void Floor::captureAdded(int row) {
    if (!m_recording) {
        return;
    }
    const QString& id = m_stores.players.players()[static_cast<std::size_t>(row)].id;
    if (m_captured.count(id) == 0) {
        // An empty `before` marks a player who was not in the list when the action began. A player
        // removed and added again within one action keeps the earlier capture, and so counts as
        // changed, not as new.
        m_captured.emplace(id, Captured{row, std::nullopt});
        m_capturedOrder.push_back(id);
    }
}

Refusal Floor::check(FloorAction action, const ActionArgs& args) const {
    const FloorActionRow& row = floorActionRow(action);
    // Missing arguments are refused before the row's own check runs, because checks and actions
    // read optional arguments without testing them again. A null result means the action is
    // allowed.
    if (Refusal missing = missingArgument(row, args)) {
        return missing;
    }
    return row.check(m_stores, args);
}

Refusal Floor::checkOnSale(const QString& typeKey) const {
    return playeractions::checkOnSale(m_stores, typeKey);
}

// The reason is a key into the string table: the notice shows its text in the current language,
// while the caller gets the key itself. It must not be null.
FloorOutcome Floor::refuse(Refusal reason) {
    const StringTable& strings = StringTable::forLanguage(m_stores.language.lang());
    m_notices.post(strings.text(QString::fromLatin1(reason)));
    return {false, QString::fromLatin1(reason)};
}

FloorOutcome Floor::perform(const QString& name, const Json& args, const ActionSource& source) {
    const FloorActionRow* row = findFloorAction(name);
    // Actions reserved for the program are refused by name exactly like unknown ones; only the
    // overload taking a FloorAction can run them.
    if (!row || row->programOnly) {
        return refuse("refused.unknownAction");
    }
    if (!args.is_object()) {
        return refuse("refused.badArguments");
    }
    ActionArgs typed;
    fieldio::Reader reader(args);
    fields(reader, typed);
    // One field of the wrong type refuses the whole action, so it never runs on partly read
    // arguments.
    if (!reader.takeMistyped().empty()) {
        return refuse("refused.badArguments");
    }
    return perform(row->action, typed, source);
}

FloorOutcome Floor::perform(FloorAction action, const ActionArgs& args,
                            const ActionSource& source) {
    const FloorActionRow& row = floorActionRow(action);
    if (Refusal reason = check(action, args)) {
        return refuse(reason);
    }
    const qint64 at = m_stores.time.now();
    // An action that closes a range is journaled without before and after states, and nextToUndo
    // gives nothing once such an entry is the last one done.
    if (row.closesRange) {
        JournalEntry entry = entryFor(row, args, source, at);
        row.perform(m_stores, args);
        m_journal.append(std::move(entry));
        emit journalChanged();
        return {true, {}};
    }

    // Both clock moments are computed for this same instant, so the time the action itself takes
    // does not appear as a change of the clock.
    const qint64 steadyNow = m_stores.time.steadyNow();
    std::optional<ClockMoment> clockBefore;
    if (row.touches & TouchesClock) {
        clockBefore = momentOf(m_stores.timer.state(), steadyNow);
    }
    std::optional<Json> prizesBefore;
    if (row.touches & TouchesPrizes) {
        prizesBefore = prizesOf(m_stores.tournament.state());
    }
    // The entry is built before the action runs, since the names and pending moves it looks up may
    // be gone afterwards.
    JournalEntry entry = entryFor(row, args, source, at);
    const Json seatingBefore = seatingOf(m_stores.tournament.state());
    const Json handsBefore = handForHandOf(m_stores.tournament.state());

    m_captured.clear();
    m_capturedOrder.clear();
    m_recording = true;
    m_stores.cash.beginCapture();
    row.perform(m_stores, args);
    // Seats are synced while recording is still on, so the player changes this causes belong to
    // the same entry and are undone with it.
    seatingactions::syncSeats(m_stores);
    entry.cash = m_stores.cash.endCapture();
    m_recording = false;

    // Both sides of each player are priced with the configuration as it stands after the action,
    // so the cost reflects changes in the players and not in the prices.
    const TournamentConfig& config = m_stores.tournament.state().config;
    qint64 cost = 0;
    qint64 paid = 0;
    for (const QString& id : m_capturedOrder) {
        const Captured& captured = m_captured.at(id);
        const int now = m_stores.players.indexOf(id);
        const Player* after =
            now < 0 ? nullptr : &m_stores.players.players()[static_cast<std::size_t>(now)];
        const Player* before = captured.before ? &*captured.before : nullptr;
        // A missing side counts as 0: spending that goes from 50 to 80 adds 30, a new player who
        // spent 50 adds 50, and a removed one takes 50 off.
        cost +=
            (after ? totalSpent(*after, config) : 0) - (before ? totalSpent(*before, config) : 0);
        paid += (after ? paidTotal(*after) : 0) - (before ? paidTotal(*before) : 0);
        // Someone both added and removed within the action leaves nothing to restore.
        if (!before && !after) {
            continue;
        }
        PlayerChange change{id, captured.row, std::nullopt, std::nullopt};
        if (before) {
            change.before = fieldio::toJson(*before);
        }
        if (after) {
            change.after = fieldio::toJson(*after);
        }
        // A player on both sides keeps only the differing members, and is left out if there are
        // none. Added or removed players keep their full record, which reinstating them needs, and
        // are what `count` counts.
        if (before && after) {
            keepChangedMembers(*change.before, *change.after);
            if (change.after->empty()) {
                continue;
            }
        } else {
            ++entry.count;
        }
        if (after && args.playerId && id == *args.playerId && after->finishPosition) {
            entry.place = after->finishPosition;
        }
        entry.players.push_back(std::move(change));
    }
    m_captured.clear();
    m_capturedOrder.clear();
    // Pay is journaled with the change in what was paid, other actions with the change in what was
    // spent, unless one of the cases below replaces the figure.
    entry.money = action == FloorAction::Pay ? paid : cost;
    if (action == FloorAction::CashBuyIn || action == FloorAction::CashOut ||
        action == FloorAction::SetTableRake || action == FloorAction::SeatCashPlayer) {
        entry.money = static_cast<qint64>(args.amount.value_or(0));
    }
    if (action == FloorAction::FinalizePrizes) {
        entry.money = 0;
        for (const qint64 amount : *args.amounts) {
            entry.money += amount;
        }
    }
    if (action == FloorAction::MakeDeal) {
        // The save is not part of the journaled sum, and the count is the number of shares,
        // replacing the one gathered above.
        entry.money = args.deal->total() - args.deal->save;
        entry.count = static_cast<int>(args.deal->shares.size());
    }
    if (clockBefore) {
        entry.clock = ClockChange{*clockBefore, momentOf(m_stores.timer.state(), steadyNow)};
    }
    if (prizesBefore) {
        entry.prizes = StoredChange{*prizesBefore, prizesOf(m_stores.tournament.state())};
    }
    Json seatingAfter = seatingOf(m_stores.tournament.state());
    if (seatingAfter != seatingBefore) {
        entry.seating = StoredChange{seatingBefore, std::move(seatingAfter)};
    }
    Json handsAfter = handForHandOf(m_stores.tournament.state());
    if (handsAfter != handsBefore) {
        entry.handForHand = StoredChange{handsBefore, std::move(handsAfter)};
    }
    // An action that altered nothing succeeds without an entry. Prizes count only when their two
    // sides differ, but a clock entry counts by being there, so an action marked as touching the
    // clock is journaled even if the clock stands as before.
    const bool changed = !entry.players.empty() || !entry.cash.empty() ||
                         entry.seating.has_value() || entry.handForHand.has_value() ||
                         (entry.prizes && entry.prizes->before != entry.prizes->after) ||
                         entry.clock.has_value();
    if (changed) {
        m_journal.append(std::move(entry));
        emit journalChanged();
    }
    return {true, {}};
}

// Later lookups override earlier ones: a subject found among the tournament's players gives way to
// a cash player or a waiting person, and then to the cases for single actions. It must run before
// the action does.
JournalEntry Floor::entryFor(const FloorActionRow& row, const ActionArgs& args,
                             const ActionSource& source, qint64 at) {
    JournalEntry entry;
    entry.at = at;
    entry.action = QString::fromLatin1(row.name);
    entry.args = args;
    entry.source = source;
    entry.closesRange = row.closesRange;
    const auto nameOf = [&](const std::optional<QString>& id) {
        const int index = id ? m_stores.players.indexOf(*id) : -1;
        return index < 0 ? QString()
                         : m_stores.players.players()[static_cast<std::size_t>(index)].name;
    };
    entry.subject = nameOf(args.playerId);
    entry.other = nameOf(args.knockedOutBy);
    if (const CashPlayer* sitting = m_stores.cash.player(args.playerId.value_or(QString()))) {
        entry.subject = sitting->name;
    }
    if (const CashWaiting* waiting = m_stores.cash.waiting(args.waitId.value_or(QString()))) {
        entry.subject = waiting->name;
    }
    // No person is named in this call, so the subject is worked out from the list while that
    // person is still first in line.
    if (row.action == FloorAction::CallNextWaiting && !args.waitId) {
        if (const CashTable* table = m_stores.cash.openTable(args.table.value_or(0))) {
            if (const CashWaiting* next = cashactions::nextToCall(m_stores.cash.state(), *table)) {
                entry.subject = next->name;
            }
        }
    }
    if (row.action == FloorAction::AddToWaitingList ||
        (row.action == FloorAction::SeatCashPlayer && !args.waitId)) {
        entry.subject = args.name.value_or(QString()).trimmed();
    }
    if (row.action == FloorAction::RegisterPlayer ||
        row.action == FloorAction::RegisterFromDatabase) {
        entry.subject = args.name.value_or(QString()).trimmed();
    } else if (row.action == FloorAction::BuyType) {
        if (const RebuyType* type = playeractions::purchaseType(m_stores.tournament.state().config,
                                                                args.typeKey.value_or(QString()))) {
            entry.other = type->name;
        }
    } else if (row.action == FloorAction::ConfirmMove || row.action == FloorAction::ConfirmMoves) {
        // Where the move takes the player, or how many moves, for the journal's words.
        if (const auto& seating = m_stores.tournament.state().seating) {
            if (const SeatMove* move =
                    seatingactions::pendingMove(*seating, args.playerId.value_or(QString()))) {
                // The destination is written into the entry's copy of the arguments; the caller's
                // own stay as they were.
                entry.args.table = move->toTable;
                entry.args.seat = move->toSeat;
            }
            entry.count = static_cast<int>(seating->pending.moves.size());
        }
    } else if (row.action == FloorAction::LoadTemplate) {
        for (const CustomTemplate& tpl : m_stores.tournament.state().customTemplates) {
            if (tpl.id == args.templateId.value_or(QString())) {
                entry.subject = tpl.name;
            }
        }
    }
    return entry;
}

const JournalEntry* Floor::nextToUndo() const {
    // Done entries come first in the journal. With 5 entries of which 2 are undone, doneCount is
    // 3, so undo takes index 2 and redo takes index 3.
    const int done = m_journal.doneCount();
    if (done == 0) {
        return nullptr;
    }
    const JournalEntry& entry = m_journal.at(done - 1);
    return entry.closesRange ? nullptr : &entry;
}

const JournalEntry* Floor::nextToRedo() const {
    const int done = m_journal.doneCount();
    return done < m_journal.size() ? &m_journal.at(done) : nullptr;
}

bool Floor::playersMatch(const JournalEntry& entry, bool afterSide) const {
    // Undo passes the after side and redo the before side, that is, the state the entry must find
    // in place. Players and cash are compared here; clock, seating and prizes are not.
    if (!m_stores.cash.stands(entry.cash, afterSide)) {
        return false;
    }
    for (const PlayerChange& change : entry.players) {
        const std::optional<Json>& side = afterSide ? change.after : change.before;
        const int row = m_stores.players.indexOf(change.id);
        // A side without a record means the player must not be in the list at all.
        if (!side) {
            if (row >= 0) {
                return false;
            }
        } else if (row < 0 ||
                   !playerHas(m_stores.players.players()[static_cast<std::size_t>(row)], *side)) {
            return false;
        }
    }
    return true;
}

void Floor::applySide(const JournalEntry& entry, bool afterSide) {
    PlayersStore& players = m_stores.players;
    const auto applyOne = [&](const PlayerChange& change) {
        const std::optional<Json>& side = afterSide ? change.after : change.before;
        const std::optional<Json>& other = afterSide ? change.before : change.after;
        // No record on the wanted side removes the player; a record on that side only puts the
        // player back at the captured row; records on both sides are a change of members.
        if (!side) {
            players.removePlayer(change.id);
        } else if (!other) {
            players.reinstatePlayer(change.row, fieldio::fromJson<Player>(*side));
        } else {
            // The recorded side holds just the changed members, so they are read over a copy of
            // the present player, not into an empty one.
            Player player = players.players()[static_cast<std::size_t>(players.indexOf(change.id))];
            fieldio::Reader reader(*side);
            fields(reader, player);
            players.replacePlayer(player);
        }
    };
    if (afterSide) {
        for (const PlayerChange& change : entry.players) {
            applyOne(change);
        }
    } else {
        // Undo runs backwards because each row was captured with the earlier changes already made.
        // A reset of three players captures rows 2, 1 and 0, and putting them back as 0, 1 and 2
        // gives each row its place in turn.
        for (auto it = entry.players.rbegin(); it != entry.players.rend(); ++it) {
            applyOne(*it);
        }
    }
    if (!entry.cash.empty()) {
        m_stores.cash.applyChanges(entry.cash, afterSide);
    }
    if (entry.clock) {
        const ClockMoment& m = afterSide ? entry.clock->after : entry.clock->before;
        m_stores.timer.showMoment(m.levelIndex, m.remainingMs, m.elapsedMs, m.running,
                                  m.tournamentStartedAt);
    }
    if (entry.seating) {
        const Json& side = afterSide ? entry.seating->after : entry.seating->before;
        // A JSON null from seatingOf turns back into no seating; hand-for-hand below works the
        // same way.
        m_stores.tournament.setSeating(
            side.is_null() ? std::nullopt : std::optional(fieldio::fromJson<Seating>(side)));
    }
    if (entry.handForHand) {
        const Json& side = afterSide ? entry.handForHand->after : entry.handForHand->before;
        m_stores.tournament.setHandForHand(
            side.is_null() ? std::nullopt : std::optional(fieldio::fromJson<HandForHand>(side)));
    }
    if (entry.prizes) {
        const Json& side = afterSide ? entry.prizes->after : entry.prizes->before;
        const Json* payouts = jsonvalues::field(side, "payoutStructure");
        const Json* finalization = jsonvalues::field(side, "payoutFinalization");
        // Structure and finalization are restored together, and a member absent from the entry
        // falls back to its default value.
        m_stores.tournament.restorePayouts(
            payouts ? fieldio::fromJson<PayoutStructure>(*payouts) : PayoutStructure{},
            finalization ? fieldio::fromJson<PayoutFinalization>(*finalization)
                         : PayoutFinalization{});
    }
}

void Floor::announce(const char* key, const JournalEntry& entry) {
    const StringTable& strings = StringTable::forLanguage(m_stores.language.lang());
    m_notices.post(strings.text(QString::fromLatin1(key))
                       .arg(journalwords::describe(entry, strings,
                                                   m_stores.tournament.state().config.currency)));
}

FloorOutcome Floor::undo() {
    const int done = m_journal.doneCount();
    if (done == 0) {
        return refuse("journal.nothingToUndo");
    }
    const JournalEntry& entry = m_journal.at(done - 1);
    // This refusal posts its own notice instead of using refuse, because its text has to name the
    // time and action that block the way.
    if (entry.closesRange) {
        const StringTable& strings = StringTable::forLanguage(m_stores.language.lang());
        const QString words =
            journalwords::timeOf(entry) + QLatin1Char(' ') +
            journalwords::describe(entry, strings, m_stores.tournament.state().config.currency);
        m_notices.post(strings.text(QStringLiteral("journal.undoStops")).arg(words));
        return {false, QStringLiteral("journal.undoStops")};
    }
    if (!playersMatch(entry, true)) {
        return refuse("journal.stateMoved");
    }
    // The entry is still read after setUndone, for the notice, so it is held through the shared
    // handle. It is marked undone only once its before side has been applied.
    const auto kept = m_journal.shared(done - 1);
    applySide(*kept, false);
    m_journal.setUndone(done - 1, true);
    announce("journal.undoneNotice", *kept);
    emit journalChanged();
    return {true, {}};
}

FloorOutcome Floor::redo() {
    const int done = m_journal.doneCount();
    if (done >= m_journal.size()) {
        return refuse("journal.nothingToRedo");
    }
    const auto kept = m_journal.shared(done);
    // The before side must be in place here, the mirror of the test in undo.
    if (!playersMatch(*kept, false)) {
        return refuse("journal.stateMoved");
    }
    applySide(*kept, true);
    m_journal.setUndone(done, false);
    announce("journal.redoneNotice", *kept);
    emit journalChanged();
    return {true, {}};
}

FloorOutcome Floor::undoEntry(qint64 seq) {
    const JournalEntry* last = nextToUndo();
    // The sequence number must be that of the last done entry, so a request made from an outdated
    // list cannot undo a different action. A closing entry also ends here, since nextToUndo
    // returns null for it.
    if (!last || last->seq != seq) {
        return refuse("journal.notLast");
    }
    return undo();
}

}  // namespace tablemark
