/*
 * Holds finished tournaments and ended cash nights in one document and changes them by id. The
 * adding, deleting, notes and payment calls look in m_state first, once the document is ready, to
 * turn away an unknown id, a duplicate or unchanged notes. They then hand update() a lambda that
 * finds the record again by itself. The two withdraw calls edit m_state directly. A payment mark
 * goes through settleRow, after which the session's unpaid total is worked out anew.
 */
#include "records/history/historystore.h"

#include <algorithm>

#include "engine/timesource.h"

namespace tablemark {

namespace {
// These texts are stored as the payment's method, and the session ledger compares them letter for
// letter: with another spelling the money would be counted under otherIn.
const char* methodName(PaymentMethod method) {
    switch (method) {
        case PaymentMethod::Cash:
            return "cash";
        case PaymentMethod::Card:
            return "card";
        default:
            return "none";
    }
}

// Marks a row settled by one method (what it paid is put down to that method and the rest is
// taken now) or not settled (its payments are cleared).
void settleRow(SessionPlayer& row, PaymentMethod method, qint64 now) {
    if (method == PaymentMethod::None) {
        setPayments(row.player, {});
        row.isPaid = false;
        row.paidAt.reset();
        return;
    }
    // Earlier payments are renamed before the rest is worked out, so the whole sum ends under one
    // method. A row owing 1000 with 400 paid in cash, then marked as card, gets the 400 renamed to
    // card and a card payment of 600 dated now.
    const QString name = QString::fromLatin1(methodName(method));
    std::vector<Payment> payments = paymentsOf(row.player);
    for (Payment& p : payments) {
        p.method = name;
    }
    setPayments(row.player, std::move(payments));
    const qint64 rest = row.totalOwed - paidTotal(row.player);
    if (rest > 0) {
        addPayment(row.player, {rest, name, now});
    }
    if (row.player.payments.empty()) {
        row.player.paymentMethod = name;  // nothing to pay: the mark alone
    }
    row.isPaid = true;
    row.paidAt = now;
}

}  // namespace

HistoryStore::HistoryStore(Bridge& bridge, const TimeSource& time, QObject* parent)
    : DocumentStore(bridge, RecordKind::GameHistory, parent), m_time(time) {}

// The pointer leads into m_state.sessions, so adding or removing a session can leave it dangling;
// look the session up again after a change.
const SessionRecord* HistoryStore::session(const QString& id) const {
    const auto it = std::find_if(m_state.sessions.begin(), m_state.sessions.end(),
                                 [&](const SessionRecord& s) { return s.id == id; });
    return it == m_state.sessions.end() ? nullptr : &*it;
}

bool HistoryStore::addSession(const SessionRecord& session) {
    // Until the document is ready a missing id proves nothing, so this check is skipped and the
    // lambda's own search keeps duplicates out. `this->` is needed because the parameter hides the
    // method of the same name.
    if (isReady() && this->session(session.id)) {
        return false;
    }
    return update([=](GameHistory& h) {
        const bool known = std::any_of(h.sessions.begin(), h.sessions.end(),
                                       [&](const SessionRecord& s) { return s.id == session.id; });
        if (!known) {
            h.sessions.insert(h.sessions.begin(), session);
        }
    });
}

bool HistoryStore::deleteSession(const QString& sessionId) {
    if (isReady() && !session(sessionId)) {
        return false;
    }
    return update([=](GameHistory& h) {
        h.sessions.erase(std::remove_if(h.sessions.begin(), h.sessions.end(),
                                        [&](const SessionRecord& s) { return s.id == sessionId; }),
                         h.sessions.end());
    });
}

// Removing the first match is enough, as addSession puts a new session in front and does not add
// an id twice. Listeners are told only when something was removed.
void HistoryStore::withdrawSession(const QString& sessionId) {
    auto& sessions = m_state.sessions;
    const auto it = std::find_if(sessions.begin(), sessions.end(),
                                 [&](const SessionRecord& s) { return s.id == sessionId; });
    if (it != sessions.end()) {
        sessions.erase(it);
        emit changed();
    }
}

const CashSessionRecord* HistoryStore::cashSession(const QString& id) const {
    const auto& all = m_state.cashSessions;
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const CashSessionRecord& s) { return s.id == id; });
    return it == all.end() ? nullptr : &*it;
}

bool HistoryStore::addCashSession(const CashSessionRecord& session) {
    if (isReady() && cashSession(session.id)) {
        return false;
    }
    return update([=](GameHistory& h) {
        const bool known =
            std::any_of(h.cashSessions.begin(), h.cashSessions.end(),
                        [&](const CashSessionRecord& s) { return s.id == session.id; });
        if (!known) {
            h.cashSessions.insert(h.cashSessions.begin(), session);
        }
    });
}

bool HistoryStore::deleteCashSession(const QString& sessionId) {
    if (isReady() && !cashSession(sessionId)) {
        return false;
    }
    return update([=](GameHistory& h) {
        auto& all = h.cashSessions;
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [&](const CashSessionRecord& s) { return s.id == sessionId; }),
                  all.end());
    });
}

void HistoryStore::withdrawCashSession(const QString& sessionId) {
    auto& all = m_state.cashSessions;
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const CashSessionRecord& s) { return s.id == sessionId; });
    if (it != all.end()) {
        all.erase(it);
        emit changed();
    }
}

bool HistoryStore::updateCashNotes(const QString& sessionId, const QString& notes) {
    const CashSessionRecord* current = cashSession(sessionId);
    // A null `current` is read only as "no such session", and only once the document is ready. The
    // lambda does not use the pointer; it works on its own copies of the id and the text.
    if (isReady() && (!current || current->notes == notes)) {
        return false;
    }
    return update([=](GameHistory& h) {
        for (CashSessionRecord& s : h.cashSessions) {
            if (s.id == sessionId) {
                s.notes = notes;
            }
        }
    });
}

bool HistoryStore::setPlayerPayment(const QString& sessionId, const QString& playerId,
                                    PaymentMethod method) {
    if (isReady() && !session(sessionId)) {
        return false;
    }
    // Read once, outside the lambda, so the payment carries the moment of this call whenever the
    // change is applied.
    const qint64 now = m_time.now();
    return update([=](GameHistory& h) {
        for (SessionRecord& s : h.sessions) {
            if (s.id != sessionId) {
                continue;
            }
            for (SessionPlayer& row : s.players) {
                if (row.player.id == playerId) {
                    settleRow(row, method, now);
                }
            }
            // Summed over all the rows again instead of adjusted by a difference, so repeated
            // marks cannot make it drift.
            s.summary.totalUnpaid = unpaidTotal(s.players);
        }
    });
}

bool HistoryStore::updateNotes(const QString& sessionId, const QString& notes) {
    const SessionRecord* current = session(sessionId);
    if (isReady() && (!current || current->notes == notes)) {
        return false;
    }
    return update([=](GameHistory& h) {
        for (SessionRecord& s : h.sessions) {
            if (s.id == sessionId) {
                s.notes = notes;
            }
        }
    });
}

std::optional<qint64> HistoryStore::sessionsLeft() const {
    const auto bytes = lastDocumentBytes();
    if (!bytes || m_state.sessions.empty()) {
        return std::nullopt;
    }
    // At least 1, so the division below cannot be by zero. With 100 sessions in 2,000,000 bytes
    // the average is 20,000; under a limit of 5,000,000 that leaves room for 150. A document past
    // the limit gives 0, not a negative count.
    const qint64 average =
        std::max<qint64>(1, *bytes / static_cast<qint64>(m_state.sessions.size()));
    return std::max<qint64>(0, (kDocumentLimit - *bytes) / average);
}

bool HistoryStore::nearingLimit() const {
    const auto bytes = lastDocumentBytes();
    // Whole-number form of "more than 80 %", free of rounding. For a limit of 1000, 800 bytes is
    // not yet near (8000 against 8000), while 801 is.
    return bytes && *bytes * 10 > kDocumentLimit * 8;
}

}  // namespace tablemark
