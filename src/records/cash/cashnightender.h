#pragma once

#include <QObject>

namespace tablemark {

class CashStore;
class Floor;
class HistoryStore;
class IdGenerator;
class Notices;
class PlayerDatabaseStore;
class LanguageStore;
class TimeSource;
class TournamentStore;

// Ends the cash night: keeps its record in the game history and each regular's visit on their
// card, then clears the night. The night stays live until both records were kept; a refused
// save leaves it as it was and is reported, and ending again writes nothing twice (the record
// carries the night's own id).
class CashNightEnder : public QObject {
    Q_OBJECT
public:
    struct Stores {
        CashStore& cash;
        TournamentStore& tournament;
        HistoryStore& history;
        PlayerDatabaseStore& database;
        Floor& floor;
    };

    CashNightEnder(Stores stores, const TimeSource& time, Notices& notices,
                   const LanguageStore& language, QObject* parent = nullptr);

    bool isBusy() const { return m_busy; }
    // Starts ending the night; false (and the operator told why) when it cannot end now.
    bool end();

signals:
    void busyChanged();
    void ended(const QString& recordId);
    void failed(const QString& error);

private:
    void writeVisits(const QString& recordId);
    void fail(const QString& error);
    void setBusy(bool busy);

    Stores m_stores;
    const TimeSource& m_time;
    Notices& m_notices;
    const LanguageStore& m_language;
    bool m_busy = false;
};

}  // namespace tablemark
