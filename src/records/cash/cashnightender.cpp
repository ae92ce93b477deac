/*
 * Ends a cash night with two saves in a row, each of which must succeed before the next step.
 * end() checks that the night may end, builds its record and adds it to the history; once that is
 * saved, writeVisits adds the regulars' visits to their cards, and once those are saved the floor
 * clears the night. m_busy is held from the start until success or failure, which keeps a second
 * ending out. After a failure the night is still live and end() can be called again.
 */
#include "records/cash/cashnightender.h"

#include <QPointer>

#include "engine/cash/cashstore.h"
#include "engine/floor/floor.h"
#include "engine/notices.h"
#include "engine/settings/languagestore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/stringtable.h"
#include "engine/timesource.h"
#include "records/cash/cashsessionrecord.h"
#include "records/database/playerdatabasestore.h"
#include "records/history/historystore.h"

namespace tablemark {

// Keeps references, including those inside the stores struct, so everything passed in must outlive
// this object.
CashNightEnder::CashNightEnder(Stores stores, const TimeSource& time, Notices& notices,
                               const LanguageStore& language, QObject* parent)
    : QObject(parent), m_stores(stores), m_time(time), m_notices(notices), m_language(language) {}

void CashNightEnder::setBusy(bool busy) {
    if (m_busy != busy) {
        m_busy = busy;
        emit busyChanged();
    }
}

bool CashNightEnder::end() {
    const StringTable& strings = StringTable::forLanguage(m_language.lang());
    // Posts the text for a key and returns false, so each refusal below is a single return.
    const auto tell = [&](const char* key) {
        m_notices.post(strings.text(QString::fromLatin1(key)));
        return false;
    };
    if (m_busy) {
        return tell("cashFloor.ending");
    }
    // The refusal is itself a text key, so it goes straight to the notice.
    if (Refusal reason = m_stores.floor.check(FloorAction::EndCashNight)) {
        return tell(reason);
    }
    const CashState& night = m_stores.cash.state();
    // A night that never started has nothing to record.
    if (!night.startedAt) {
        return tell("cashFloor.nothingToEnd");
    }
    // Both stores are needed, so both are checked before anything is written.
    if (!m_stores.history.isReady() || !m_stores.database.isReady()) {
        return tell("cashFloor.recordsNotReady");
    }
    setBusy(true);
    // The night's own id becomes the record's id, which is how a repeated ending recognises its
    // earlier record.
    const CashSessionRecord record = buildCashSessionRecord(
        night, m_stores.tournament.state().cashConfig.currency, m_time.now(), night.id);
    if (m_stores.history.cashSession(record.id)) {
        // Kept before a save of the card or a restart cut the ending short.
        writeVisits(record.id);
        return true;
    }
    m_stores.history.addCashSession(record);
    // The save may report after this object is gone; the guarded pointer then reads null and the
    // callback does nothing.
    QPointer<CashNightEnder> self(this);
    m_stores.history.whenSaved([self, id = record.id](const QString& error) {
        if (!self) {
            return;
        }
        if (!error.isEmpty()) {
            // Taken back out before reporting, or the next end() would find the unsaved record and
            // skip straight to the visits.
            self->m_stores.history.withdrawCashSession(id);
            self->fail(error);
            return;
        }
        self->writeVisits(id);
    });
    return true;
}

void CashNightEnder::writeVisits(const QString& recordId) {
    const CashSessionRecord* record = m_stores.history.cashSession(recordId);
    std::vector<std::pair<QString, CashVisit>> visits;
    if (record) {
        for (const CashSessionPlayer& p : record->players) {
            // Players without a card in the database have no place for a visit.
            if (p.dbPlayerId.isEmpty()) {
                continue;
            }
            // One visit per regular and night, their sittings added up.
            auto it = std::find_if(visits.begin(), visits.end(),
                                   [&](const auto& v) { return v.first == p.dbPlayerId; });
            // The first sitting creates the visit with its date and game; its amounts are added
            // below like those of later sittings.
            if (it == visits.end()) {
                CashVisit visit;
                visit.id = recordId;
                visit.date = record->finishedAt;
                visit.games = p.game;
                visits.emplace_back(p.dbPlayerId, visit);
                it = visits.end() - 1;
            } else if (!it->second.games.contains(p.game)) {
                it->second.games += QStringLiteral(", ") + p.game;
            }
            // Sittings of 90 and 30 minutes, with 200 and 100 bought in and 0 and 450 cashed out,
            // give 120 minutes, 300 in, 450 out and a result of +150.
            it->second.minutes += p.minutes;
            it->second.boughtIn += p.cashIn + p.cardIn;
            it->second.cashOut += p.cashOut;
            it->second.result += p.result;
        }
    }
    // Holds its own copy of recordId, because it may run after writeVisits has returned.
    const auto done = [this, recordId] {
        // The night is cleared while m_busy is still set, so another end() meanwhile is refused.
        // Busy drops before ended is emitted, so listeners already see it as free.
        m_stores.floor.perform(FloorAction::EndCashNight, {}, {ActionSource::Kind::Program, {}});
        setBusy(false);
        m_notices.post(
            StringTable::forLanguage(m_language.lang()).text(QStringLiteral("cashFloor.ended")));
        emit ended(recordId);
    };
    // With no regulars there is nothing to save, so the night ends right away.
    if (visits.empty()) {
        done();
        return;
    }
    m_stores.database.addCashVisits(visits);
    QPointer<CashNightEnder> self(this);
    m_stores.database.whenSaved([self, done](const QString& error) {
        if (!self) {
            return;
        }
        if (!error.isEmpty()) {
            // The history record stays, so the next end() finds it by the night's id and goes on
            // with the visits alone.
            self->fail(error);
            return;
        }
        done();
    });
}

void CashNightEnder::fail(const QString& error) {
    setBusy(false);
    const StringTable& strings = StringTable::forLanguage(m_language.lang());
    // Busy is already off here, so the operator can try again while the notice stays up.
    m_notices.post(strings.text(QStringLiteral("cashFloor.endFailed")).arg(error),
                   Notices::Kind::Lasting);
    emit failed(error);
}

}  // namespace tablemark
