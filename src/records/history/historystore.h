#pragma once

#include <optional>

#include "records/cash/cashsessionrecord.h"
#include "records/document/recorddocumentstore.h"
#include "records/session/sessionrecord.h"

namespace tablemark {

class TimeSource;

// The game history document: every finished tournament, and every ended cash night, each
// newest first.
struct GameHistory {
    std::vector<SessionRecord> sessions;
    std::vector<CashSessionRecord> cashSessions;
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, GameHistory& h) {
    v("sessions", h.sessions);
    v("cashSessions", h.cashSessions, fieldio::OmitWhenEmpty);
}

// The game history: finished tournaments with how each player settled and the operator's notes.
class HistoryStore : public DocumentStore<GameHistory> {
    Q_OBJECT
public:
    HistoryStore(Bridge& bridge, const TimeSource& time, QObject* parent = nullptr);

    const std::vector<SessionRecord>& sessions() const { return m_state.sessions; }
    const SessionRecord* session(const QString& id) const;
    const std::vector<CashSessionRecord>& cashSessions() const { return m_state.cashSessions; }
    const CashSessionRecord* cashSession(const QString& id) const;

    // Each returns false when nothing changed: the history cannot be read (the operator is
    // told), or there is no such session.
    // Puts the session first; a session already in the history (the same id) is not added twice.
    bool addSession(const SessionRecord& session);
    bool deleteSession(const QString& sessionId);
    // Takes back a session whose save the host refused: the file never held it, so nothing is
    // written.
    void withdrawSession(const QString& sessionId);
    // The same for an ended cash night.
    bool addCashSession(const CashSessionRecord& session);
    bool deleteCashSession(const QString& sessionId);
    void withdrawCashSession(const QString& sessionId);
    bool updateCashNotes(const QString& sessionId, const QString& notes);
    // Marks how one player settled: paid by cash or card, or unpaid; the unpaid total follows.
    bool setPlayerPayment(const QString& sessionId, const QString& playerId, PaymentMethod method);
    // The notes as typed; an unchanged text is not saved again.
    bool updateNotes(const QString& sessionId, const QString& notes);

    // The last document written, in bytes, and how many more sessions of the average size fit
    // under the host's limit; nothing before the first save.
    std::optional<qint64> sessionsLeft() const;
    // True once the document has passed 80 % of the host's limit.
    bool nearingLimit() const;

    static constexpr qint64 kDocumentLimit = kRecordDocumentLimit;

private:
    const TimeSource& m_time;
};

}  // namespace tablemark
