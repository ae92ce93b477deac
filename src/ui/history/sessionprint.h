#pragma once

#include <QtQml/qqml.h>

#include "ui/components/printpreview.h"

namespace tablemark {

class HistoryStore;
class TimeSource;

// A finished tournament's printing from its history detail: the payout slips of everyone who
// won a prize (A4, three to a sheet, or an 80 mm roll, one to a page) and the session summary
// on one A4 page.
class SessionPrint : public tablemark::PrintPreview {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends.sessionPrint")
public:
    enum Kind { SlipsA4 = 0, SlipsRoll = 1, Summary = 2 };
    Q_ENUM(Kind)

    SessionPrint(HistoryStore& history, const StringLookup& strings, const TimeSource& time,
                 UserFiles& files, Notices& notices, QObject* parent = nullptr);

    // Lays the document out from the stored session; false, said in a notice, when there is
    // nothing to print (no such session, or no prizes for slips).
    Q_INVOKABLE bool prepare(const QString& sessionId, int kind);

private:
    std::unique_ptr<printing::PrintDocument> slips(const QString& sessionId, bool roll) const;
    std::unique_ptr<printing::PrintDocument> summary(const QString& sessionId) const;

    HistoryStore& m_history;
    const TimeSource& m_time;
};

}  // namespace tablemark
