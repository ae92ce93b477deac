/*
 * Loads a record document through the bridge, tracks whether it may be edited, and saves it after
 * each change. A commit numbers the edit and queues one snapshot; the writer thread makes the
 * text, which returns to this object's thread to be sent, and the answer releases those waiting in
 * `whenSaved`. `m_savesMade` counts edits and `m_savesAnswered` holds the last edit number
 * answered, so one save can cover several edits. Edits are accepted only in the Ready state, so a
 * file that couldn't be read isn't overwritten.
 */
#include "records/document/recorddocumentstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <utility>

namespace tablemark {

RecordDocumentStore::RecordDocumentStore(Bridge& bridge, RecordKind kind, QObject* parent)
    : QObject(parent), m_bridge(bridge), m_file(recordFile(kind)) {
    // A single thread keeps the texts in the order of their snapshots; with more, an older state
    // could be sent after a newer one.
    m_writer.setMaxThreadCount(1);
}

RecordDocumentStore::~RecordDocumentStore() {
    flushSaves();
}

void RecordDocumentStore::loadFromDisk() {
    setStatus(Status::Loading);
    m_bridge.call(commands::name(m_file.load), Json::object(), [this](const CallResult& result) {
        QString error;
        if (!result.ok) {
            error = result.error;
        } else if (!result.value.is_string()) {
            error = QStringLiteral("the host answered without a document");
        } else {
            error = takeDocument(result.value.get_ref<const std::string&>());
        }
        if (!error.isEmpty()) {
            qWarning().noquote() << "[records] could not read" << recordName() << ":" << error;
            clearDocument();
            // Set before the status and the signals, so whoever reacts to them already finds the
            // reason.
            m_loadError = error;
            setStatus(Status::Unreadable);
            emit changed();
            emit loadFailed(error);
            if (dropWaitingEdits()) {
                emit editRefused();
            }
            return;
        }
        m_loadError.clear();
        setStatus(Status::Ready);
        // Edits that waited for the load go in on top of the loaded document and need saving;
        // `commit` emits `changed` itself, so the other branch does it only when there were none.
        if (applyWaitingEdits()) {
            commit();
        } else {
            emit changed();
        }
    });
}

void RecordDocumentStore::startAfresh() {
    if (m_status != Status::Unreadable) {
        return;
    }
    m_bridge.call(commands::name(Command::SetAsideRecord),
                  Json{{"name", std::string(m_file.name)}}, [this](const CallResult& result) {
                      if (!result.ok) {
                          emit setAsideFailed(result.error);
                          return;
                      }
                      // The state is emptied only after the host has set the old file aside. On a
                      // failure the store stays Unreadable and goes on refusing edits.
                      clearDocument();
                      m_loadError.clear();
                      setStatus(Status::Ready);
                      emit changed();
                      emit setAside(result.value.is_string()
                                        ? QString::fromStdString(result.value.get<std::string>())
                                        : QString());
                  });
}

bool RecordDocumentStore::editable() {
    if (m_status != Status::Ready) {
        emit editRefused();
        return false;
    }
    return true;
}

void RecordDocumentStore::commit() {
    emit changed();
    // The edits of one turn of the event loop share one save: the state is copied once for
    // them all, however many there were (a finish, an import, a run of quick edits).
    ++m_savesMade;
    // Only the first edit since the last snapshot queues a call; later ones find the flag already
    // set.
    if (!std::exchange(m_snapshotDue, true)) {
        QMetaObject::invokeMethod(this, &RecordDocumentStore::takeSnapshot, Qt::QueuedConnection);
    }
}

void RecordDocumentStore::takeSnapshot() {
    // `flushSaves` may have taken the snapshot early, and the call still queued then finds nothing
    // due.
    if (!std::exchange(m_snapshotDue, false)) {
        return;
    }
    // The document is made from a copy of the state on the writer thread, so a large record
    // never holds up the window; the text comes back here to be sent in order.
    const quint64 number = m_savesMade;
    m_writer.start([this, number, write = documentWriter()] {
        std::string text = write();
        QMetaObject::invokeMethod(
            this,
            [this, number, text = std::move(text)]() mutable { send(std::move(text), number); },
            Qt::QueuedConnection);
    });
}

void RecordDocumentStore::send(std::string text, quint64 number) {
    // The size is read before the text is moved into the request.
    m_lastBytes = static_cast<qint64>(text.size());
    emit documentSent(*m_lastBytes);
    m_bridge.call(commands::name(m_file.save), Json{{"data", std::move(text)}},
                  [this, number](const CallResult& result) {
                      answered(number, result.ok ? QString() : result.error);
                  });
}

// Settles all edits up to `number`. Three edits in one turn make a single save numbered 3, and its
// answer releases waiters for 1, 2 and 3, while one for 4 stays. A failed save counts as answered
// too, and its waiters get the error.
void RecordDocumentStore::answered(quint64 number, const QString& error) {
    m_savesAnswered = number;
    if (!error.isEmpty()) {
        qWarning().noquote() << "[records] could not save" << recordName() << ":" << error;
        emit saveFailed(error);
    } else {
        emit saveSucceeded();
    }
    // The callbacks are moved out before any of them runs, because one may call `whenSaved` again
    // and change the list being walked.
    std::vector<std::function<void(const QString&)>> due;
    for (auto it = m_saveWaiters.begin(); it != m_saveWaiters.end();) {
        if (it->first <= number) {
            due.push_back(std::move(it->second));
            it = m_saveWaiters.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& done : due) {
        done(error);
    }
}

void RecordDocumentStore::whenSaved(std::function<void(const QString& error)> done) {
    if (m_savesAnswered >= m_savesMade) {
        done(QString());
        return;
    }
    m_saveWaiters.emplace_back(m_savesMade, std::move(done));
}

// The order matters: take the snapshot due, let the writer finish its text, then deliver the
// queued `send` at once instead of on the next turn of the event loop. It doesn't itself wait for
// the answers.
void RecordDocumentStore::flushSaves() {
    takeSnapshot();
    m_writer.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void RecordDocumentStore::setStatus(Status status) {
    if (m_status != status) {
        m_status = status;
        emit statusChanged();
    }
}

}  // namespace tablemark
