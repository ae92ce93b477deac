/*
 * Carries a finish through its steps as a chain of host replies: save the plan as the pending
 * finish, write the history, write the player database and staff shifts, then clear the live
 * state. `m_pending` holds the plan from the first step until the clearing, and `m_busy` keeps a
 * second finish out while replies are awaited. A recovered plan joins the chain at the history
 * step. Each failure ends in `fail`, and whether `m_pending` is still set by then decides if the
 * next press continues the same plan or makes a new one.
 */
#include "records/finishing/tournamentfinisher.h"

#include <QDebug>
#include <QPointer>
#include <memory>
#include <set>

#include "bridge/bridge.h"
#include "bridge/commands.h"
#include "bridge/jsontext.h"
#include "engine/clock/timerstore.h"
#include "engine/players/playersstore.h"
#include "engine/structure/tournamentstore.h"
#include "records/database/playerdatabasestore.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"

namespace tablemark {

// The stores, bridge, id generator and time source are held by reference and must outlive their
// use here. `keepLiveState` may be empty; the clearing then counts as kept.
TournamentFinisher::TournamentFinisher(Stores stores, Bridge& bridge, IdGenerator& ids,
                                       const TimeSource& time, std::function<bool()> keepLiveState,
                                       QObject* parent)
    : QObject(parent),
      m_stores(stores),
      m_bridge(bridge),
      m_ids(ids),
      m_time(time),
      m_keepLiveState(std::move(keepLiveState)) {}

TournamentFinisher::~TournamentFinisher() = default;

// An unreadable record counts as not ready, just like one still loading.
bool TournamentFinisher::recordsReady() const {
    return m_stores.history.isReady() && m_stores.database.isReady() && m_stores.staff.isReady();
}

// Copies the live state, so the plan describes one moment even if players or prizes change while
// the host is answering.
FinishInputs TournamentFinisher::inputs(const placeassignment::Assignment& assignment) const {
    const TournamentState& t = m_stores.tournament.state();
    FinishInputs in;
    in.players = m_stores.players.players();
    in.assignment = assignment;
    in.config = t.config;
    in.levels = t.levels;
    in.payoutStructure = t.payoutStructure;
    in.finalization = t.payoutFinalization;
    in.clock = m_stores.timer.state();
    in.staff = m_stores.staff.state();
    return in;
}

TournamentFinisher::Refusal TournamentFinisher::finish(
    const placeassignment::Assignment& assignment) {
    if (m_busy) {
        return Refusal::Busy;
    }
    // A finish whose session is already in the history goes on as it was planned.
    if (!m_pending) {
        // These checks apply to a new plan only. With a plan in hand, the players and places come
        // from it and `assignment` is not looked at.
        const std::vector<Player>& players = m_stores.players.players();
        if (players.empty()) {
            return Refusal::NoPlayers;
        }
        if (!placeassignment::complete(players, assignment)) {
            return Refusal::PlacesIncomplete;
        }
    }
    if (!recordsReady()) {
        return Refusal::RecordsNotReady;
    }
    // Set before the first request goes out, so another press during the wait gets `Busy`.
    setBusy(true);
    if (m_pending) {
        // The operator's press carries on the plan in hand (a recovered one included): its
        // session and games keep their ids, so nothing is recorded twice.
        m_pending->recovering = false;
        writeHistory();
        return Refusal::None;
    }
    // Time and ids are drawn once, here; later attempts with this plan reuse them.
    m_pending = Pending{planFinish(inputs(assignment), m_time.now(), m_ids)};
    emit aboutToWrite();
    writeJournal();
    return Refusal::None;
}

// Puts the plan on disk before any record is touched, so a crash between the later saves leaves
// enough to complete them. The plan is sent as JSON text inside `data`, and `completeInterrupted`
// parses that text again.
void TournamentFinisher::writeJournal() {
    QPointer<TournamentFinisher> self(this);
    m_bridge.call(commands::name(Command::SavePendingFinish),
                  Json{{"data", fieldio::toJson(m_pending->plan).dump()}},
                  [self](const CallResult& result) {
                      // The reply can come after this object is gone; the `QPointer` is null then.
                      if (!self) {
                          return;
                      }
                      if (!result.ok) {
                          // Nothing was written: the next attempt plans afresh.
                          self->m_pending.reset();
                          self->fail(result.error);
                          return;
                      }
                      self->writeHistory();
                  });
}

// Adds the session unless the history already has it, then goes on to the other records. On a
// retry, or after a crash that came once the history was saved, the session's id is found and the
// step is passed over.
void TournamentFinisher::writeHistory() {
    const FinishPlan& plan = m_pending->plan;
    HistoryStore& history = m_stores.history;
    if (m_pending->historyWritten || history.session(plan.session.id)) {
        m_pending->historyWritten = true;
        writeRecords();
        return;
    }
    history.addSession(plan.session);
    QPointer<TournamentFinisher> self(this);
    // Asked after `addSession`: `whenSaved` answers at once with "" when no save is under way, so
    // asking earlier could report success before the session was sent. The id is copied because
    // the plan may be dropped before the callback is done with it.
    history.whenSaved([self, id = plan.session.id](const QString& error) {
        if (!self) {
            return;
        }
        if (!error.isEmpty()) {
            // The history file never held the session, and nothing else was written.
            self->m_stores.history.withdrawSession(id);
            const bool recovering = self->m_pending->recovering;
            // With nothing recorded, a new finish drops its plan and the next press plans from the
            // players as they are then. A recovered plan stays, in memory and on disk, to be tried
            // again.
            if (!recovering) {
                self->m_pending.reset();
                self->clearJournal();
            }
            self->fail(error);
            return;
        }
        self->m_pending->historyWritten = true;
        self->writeRecords();
    });
}

// Sends the player database and staff saves without waiting for one before the other; whichever
// answer comes last decides the outcome. A part with nothing to write is not sent.
void TournamentFinisher::writeRecords() {
    const FinishPlan& plan = m_pending->plan;
    // Both answers are awaited; the first error is the one reported.
    struct Answers {
        int awaited = 0;
        QString error;
    };
    auto answers = std::make_shared<Answers>();
    QPointer<TournamentFinisher> self(this);
    // Runs once per save and once for the hold below. With both games and shifts, `awaited`
    // reaches 3 and the third call acts; with neither, it stays 1 and the live state is cleared
    // straight away.
    const auto answered = [self, answers](const QString& error) {
        if (answers->error.isEmpty()) {
            answers->error = error;
        }
        if (--answers->awaited > 0 || !self) {
            return;
        }
        if (!answers->error.isEmpty()) {
            // `m_pending` stays with `historyWritten` set, so the next attempt comes straight back
            // here and sends both parts again under the same ids.
            self->fail(answers->error);
            return;
        }
        self->clearLiveState();
    };
    answers->awaited = 1;  // held until both saves are sent
    if (!plan.games.empty()) {
        ++answers->awaited;
        m_stores.database.addGameRecords([&] {
            std::vector<std::pair<QString, GameRecord>> records;
            for (const LinkedGame& g : plan.games) {
                records.emplace_back(g.dbPlayerId, g.record);
            }
            return records;
        }());
        // Asked after the records were added, so the answer covers their save.
        m_stores.database.whenSaved(answered);
    }
    if (!plan.closedShifts.empty()) {
        ++answers->awaited;
        m_stores.staff.closeShifts(plan.closedShifts);
        m_stores.staff.whenSaved(answered);
    }
    // Gives up the hold. Without it, a save answered at once could bring the count to 0 early, and
    // `clearLiveState` would move the plan away while `plan` is still being read here.
    answered(QString());
}

void TournamentFinisher::clearLiveState() {
    // Moved out first, so no plan is left in hand when the signals below are sent and a slot may
    // start a new finish.
    const Pending pending = std::move(*m_pending);
    m_pending.reset();
    // Only the finished players leave the list. Players added meanwhile (the dialog closed
    // while the records were written, or a new game begun before a crash's finish is completed)
    // stay, and so do the clock and the prizes they play under.
    const std::set<QString> finishedIds(pending.plan.playerIds.begin(),
                                        pending.plan.playerIds.end());
    // Stays true for an empty list, as when the players were already cleared before a crash; the
    // clock and prizes are then reset as well.
    bool onlyFinished = true;
    for (const Player& p : m_stores.players.players()) {
        onlyFinished = onlyFinished && finishedIds.count(p.id) > 0;
    }
    if (onlyFinished) {
        m_stores.players.resetPlayers();
        const std::vector<Level>& levels = m_stores.tournament.levels();
        // Without levels there is no first duration to set, so the clock is left as it is.
        if (!levels.empty()) {
            m_stores.timer.resetTimer(levels.front().durationMs());
        }
        m_stores.tournament.unfinalizePrizes();
    } else {
        for (const QString& id : pending.plan.playerIds) {
            m_stores.players.removePlayer(id);
        }
    }
    // The pending finish may go only once the cleared state is on disk. Removed sooner, a crash
    // would bring the finished players back with no plan left to clear them.
    const bool liveStateKept = !m_keepLiveState || m_keepLiveState();
    if (liveStateKept) {
        clearJournal();
    } else {
        // The pending finish stays, so a restart clears the players again.
        qWarning().noquote() << "[finish] the cleared players and clock are not on disk yet";
    }
    setBusy(false);
    if (pending.recovering) {
        emit completedInterrupted(sessionName(pending.plan.session));
    } else {
        emit finished(pending.plan.session.id);
    }
}

void TournamentFinisher::fail(const QString& error) {
    qWarning().noquote() << "[finish] not finished:" << error;
    // The plan is kept, on disk and here: the next press of "finish" continues it (a new plan
    // would record the same tournament again under new ids), and so does the next start.
    const bool recovering = m_pending && m_pending->recovering;
    setBusy(false);
    if (recovering) {
        emit interruptedNotCompleted(error);
    } else {
        emit failed(error);
    }
}

// The reply is only logged and nothing waits for it. The callback captures nothing of this object,
// so it may arrive after the finisher is gone.
void TournamentFinisher::clearJournal() {
    m_bridge.call(
        commands::name(Command::ClearPendingFinish), Json::object(), [](const CallResult& result) {
            if (!result.ok) {
                qWarning().noquote()
                    << "[finish] the pending finish could not be removed:" << result.error;
            }
        });
}

// Loads the pending finish, waits until the three records are no longer loading, and enters the
// chain at `writeHistory`. The plan is already on disk, so it is not saved again.
void TournamentFinisher::completeInterrupted() {
    QPointer<TournamentFinisher> self(this);
    m_bridge.call(commands::name(Command::LoadPendingFinish), Json::object(),
                  [self](const CallResult& result) {
                      if (!self) {
                          return;
                      }
                      if (!result.ok) {
                          qWarning().noquote()
                              << "[finish] the pending finish could not be read:" << result.error;
                          emit self->interruptedNotCompleted(result.error);
                          return;
                      }
                      // A successful reply without text means no finish was cut short; no signal
                      // is sent.
                      if (!result.value.is_string()) {
                          return;  // none
                      }
                      const Json parsed = parseJson(result.value.get<std::string>());
                      // Checked before the conversion, so text without a session is never taken
                      // for a plan.
                      if (!parsed.is_object() || !parsed.contains("session")) {
                          const QString error =
                              QStringLiteral("the pending finish is not readable");
                          qWarning().noquote() << "[finish]" << error;
                          emit self->interruptedNotCompleted(error);
                          return;
                      }
                      FinishPlan plan = fieldio::fromJson<FinishPlan>(parsed);
                      self->whenRecordsRead([self, plan = std::move(plan)]() mutable {
                          if (!self) {
                              return;
                          }
                          // Loading may have ended in `Unreadable`, or the operator may have
                          // started another finish during the wait. The pending finish on disk is
                          // not removed in either case.
                          if (!self->recordsReady() || self->m_busy) {
                              emit self->interruptedNotCompleted(
                                  QStringLiteral("the records could not be read"));
                              return;
                          }
                          self->setBusy(true);
                          // `historyWritten` starts false because the saved plan does not tell how
                          // far the writing got; `writeHistory` finds out from the session's id.
                          self->m_pending = Pending{std::move(plan), false, true};
                          self->writeHistory();
                      });
                  });
}

// Runs `then` once none of the three records is loading, at once if that is so already. It does
// not promise that they are readable, so the caller checks `recordsReady` itself.
void TournamentFinisher::whenRecordsRead(std::function<void()> then) {
    const auto loading = [this] {
        using S = RecordDocumentStore::Status;
        return m_stores.history.status() == S::Loading ||
               m_stores.database.status() == S::Loading || m_stores.staff.status() == S::Loading;
    };
    if (!loading()) {
        then();
        return;
    }
    // Lives until the last of the three is read; its connections go with it.
    auto* waiter = new QObject(this);
    // Guards against a second run: `deleteLater` removes the waiter only when control returns to
    // the event loop, and a further status change before that would call `check` again.
    auto done = std::make_shared<bool>(false);
    const auto check = [waiter, done, loading, then] {
        if (!*done && !loading()) {
            *done = true;
            waiter->deleteLater();
            then();
        }
    };
    for (RecordDocumentStore* store : std::initializer_list<RecordDocumentStore*>{
             &m_stores.history, &m_stores.database, &m_stores.staff}) {
        connect(store, &RecordDocumentStore::statusChanged, waiter, check);
    }
}

// Signals real changes only, so setting the same value twice stays silent.
void TournamentFinisher::setBusy(bool busy) {
    if (m_busy != busy) {
        m_busy = busy;
        emit busyChanged();
    }
}

}  // namespace tablemark
