/*
 * Turns the signals of a record's store into lasting notices for the operator. Each handler looks
 * its texts up when the signal fires, so a notice uses the strings current at that moment.
 * Failures to read and refused edits share `postUnreadable`, which adds a button that makes the
 * store start afresh.
 */
#include "ui/records/recordnotices.h"

#include <QLocale>

#include "engine/notices.h"
#include "records/document/recorddocumentstore.h"
#include "records/history/historystore.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {
QString fileOf(const RecordDocumentStore& store) {
    return store.recordName() + QStringLiteral(".json");
}
}  // namespace

RecordNotices::RecordNotices(Notices& notices, const StringLookup& strings, QObject* parent)
    : QObject(parent), m_notices(notices), m_strings(strings) {}

void RecordNotices::watch(RecordDocumentStore& store, const char* nameKey) {
    // The handlers outlive this call, so they hold their own copy of the key.
    const QString key = QString::fromLatin1(nameKey);
    connect(&store, &RecordDocumentStore::loadFailed, this, [this, &store, key] {
        postUnreadable(store, m_strings.t(key), QStringLiteral("notice.recordUnreadable"));
    });
    // Edits are refused only while the document cannot be read.
    connect(&store, &RecordDocumentStore::editRefused, this, [this, &store, key] {
        postUnreadable(store, m_strings.t(key), QStringLiteral("notice.recordRefused"));
    });
    // Passing both values to one `arg` call keeps a "%1" inside the error text from being taken
    // for a placeholder.
    connect(&store, &RecordDocumentStore::saveFailed, this, [this, key](const QString& error) {
        m_notices.post(
            m_strings.t(QStringLiteral("notice.recordNotSaved")).arg(m_strings.t(key), error),
            Notices::Kind::Lasting);
    });
    connect(&store, &RecordDocumentStore::setAside, this, [this, &store, key](const QString& as) {
        m_notices.post(m_strings.t(QStringLiteral("notice.recordSetAside"))
                           .arg(fileOf(store), as, m_strings.t(key)),
                       Notices::Kind::Lasting);
    });
    connect(&store, &RecordDocumentStore::setAsideFailed, this,
            [this, &store](const QString& error) {
                m_notices.post(m_strings.t(QStringLiteral("notice.recordSetAsideFailed"))
                                   .arg(fileOf(store), error),
                               Notices::Kind::Lasting);
            });
}

void RecordNotices::watchSize(HistoryStore& history) {
    connect(&history, &RecordDocumentStore::documentSent, this, [this, &history](qint64 bytes) {
        // The signal comes with each document sent, so the flag is what limits the warning to one
        // for this object's life.
        if (m_sizeWarned || !history.nearingLimit()) {
            return;
        }
        m_sizeWarned = true;
        // 4718592 bytes give 4.5, written with the locale's decimal sign.
        const QString size = QLocale().toString(static_cast<double>(bytes) / (1024 * 1024), 'f', 1);
        m_notices.post(m_strings.t(QStringLiteral("notice.historyNearlyFull"))
                           .arg(size)
                           .arg(history.sessionsLeft().value_or(0)),
                       Notices::Kind::Lasting);
    });
}

void RecordNotices::postUnreadable(RecordDocumentStore& store, const QString& name,
                                   const QString& textKey) {
    // The button's action keeps a reference to the store, so the store must live as long as the
    // notice can be pressed.
    m_notices.post(m_strings.t(textKey).arg(fileOf(store), store.loadError(), name),
                   Notices::Kind::Lasting, m_strings.t(QStringLiteral("notice.startAfresh")),
                   [&store] { store.startAfresh(); });
}

}  // namespace tablemark
