#pragma once

#include <QObject>

namespace tablemark {

class Notices;
class HistoryStore;
class RecordDocumentStore;
class StringLookup;

// Tells the operator what happens to a club record's file: that it could not be read and was
// kept (with the choice to start afresh), that an edit was not written, that a save failed.
class RecordNotices : public QObject {
    Q_OBJECT
public:
    RecordNotices(Notices& notices, const StringLookup& strings, QObject* parent = nullptr);

    // `nameKey`: the string key of the record's name ("notice.recordDatabase").
    void watch(RecordDocumentStore& store, const char* nameKey);
    // Warns, once a run, when the history nears the host's size limit.
    void watchSize(HistoryStore& history);

private:
    void postUnreadable(RecordDocumentStore& store, const QString& name, const QString& textKey);

    Notices& m_notices;
    const StringLookup& m_strings;
    bool m_sizeWarned = false;
};

}  // namespace tablemark
