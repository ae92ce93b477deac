#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/bridge.h"
#include "bridge/recordfiles.h"
#include "engine/persist/fields.h"
#include "records/document/documentshape.h"

namespace tablemark {

// The shared life of a club record the host keeps as one JSON document: loaded once at start,
// then written whole after every change, in the order of the changes. Nothing is written before
// the document has been read: an edit made while it loads waits and is laid over the loaded
// document; when the file cannot be read, edits are refused, so nothing ever writes a near-empty
// document over the club's file. An unreadable file stays as it is until the operator chooses to
// start the record afresh, which has the host set it aside under a new name.
class RecordDocumentStore : public QObject {
    Q_OBJECT
public:
    enum class Status { Loading, Ready, Unreadable };
    Q_ENUM(Status)

    RecordDocumentStore(Bridge& bridge, RecordKind kind, QObject* parent = nullptr);
    ~RecordDocumentStore() override;

    // Asks the host for the document; called once when the main window starts.
    void loadFromDisk();
    Status status() const { return m_status; }
    bool isReady() const { return m_status == Status::Ready; }
    // Why the document could not be read (while `Unreadable`).
    QString loadError() const { return m_loadError; }
    // The host's name of the document ("player-database", ...).
    QString recordName() const { return QLatin1String(m_file.name); }
    // The size of the last document handed to the host, once one was.
    std::optional<qint64> lastDocumentBytes() const { return m_lastBytes; }

    // Has the host set the unreadable file aside, then starts the record empty.
    void startAfresh();

    // Hands every document still being written out to the host (closing the program, tests).
    void flushSaves();

    // Calls `done` once the host has answered the last save made so far: with "" when it kept
    // the document, else with its error. Called at once (with "") when no save is under way.
    void whenSaved(std::function<void(const QString& error)> done);

signals:
    // The state changed (after an edit, a load or a fresh start).
    void changed();
    void statusChanged();
    void loadFailed(const QString& error);
    // An edit was refused because the record is not ready.
    void editRefused();
    void saveFailed(const QString& error);
    // The host acknowledged a save of the document.
    void saveSucceeded();
    // A document of `bytes` was handed to the host.
    void documentSent(qint64 bytes);
    void setAside(const QString& keptAs);
    void setAsideFailed(const QString& error);

protected:
    // Reads the document's text into the state; returns why it cannot, or "".
    virtual QString takeDocument(const std::string& text) = 0;
    virtual void clearDocument() = 0;
    // Makes the document's text from a copy of the state; it runs off the calling thread.
    virtual std::function<std::string()> documentWriter() const = 0;
    // Applies the edits that waited for the load; returns whether there were any.
    virtual bool applyWaitingEdits() = 0;
    // Forgets the edits that waited for a load that failed; returns whether there were any.
    virtual bool dropWaitingEdits() = 0;

    // The start of every edit: false (and the operator told) when the record cannot be read.
    bool editable();
    // The end of every edit: notifies and sends the whole document.
    void commit();

private:
    void setStatus(Status status);
    // Hands the state as it is now to the writer, for every edit since the last hand-over.
    void takeSnapshot();
    void send(std::string text, quint64 number);
    void answered(quint64 number, const QString& error);

    Bridge& m_bridge;
    const RecordFile& m_file;
    Status m_status = Status::Loading;
    QString m_loadError;
    std::optional<qint64> m_lastBytes;
    // One thread, first in first out: documents reach the host in the order of the changes.
    QThreadPool m_writer;
    // Saves are numbered in the order of the changes; the host answers them in that order.
    quint64 m_savesMade = 0;
    quint64 m_savesAnswered = 0;
    // Edits were made that no hand-over has taken yet.
    bool m_snapshotDue = false;
    std::vector<std::pair<quint64, std::function<void(const QString&)>>> m_saveWaiters;
};

// A record document held as a state record with a field list; an edit is
// `update([=](State& s) { ... })`. The change captures what it needs by value: while the
// document loads it is kept and applied later.
template <class State>
class DocumentStore : public RecordDocumentStore {
public:
    using RecordDocumentStore::RecordDocumentStore;
    // Edits not yet handed over go to the writer while the state is still here to copy.
    ~DocumentStore() override { flushSaves(); }

    const State& state() const { return m_state; }

protected:
    template <class Change>
    bool update(Change&& change) {
        if (status() == Status::Loading) {
            m_waiting.emplace_back(std::forward<Change>(change));
            return true;
        }
        if (!editable()) {
            return false;
        }
        change(m_state);
        commit();
        return true;
    }

    QString takeDocument(const std::string& text) override {
        Json parsed;
        QString error = documentshape::parse(text, parsed);
        if (error.isEmpty()) {
            fillIn(parsed);
            error = documentshape::read(parsed, m_state);
        }
        return error;
    }
    // Fills in what older forms of the document lack, before it is read.
    virtual void fillIn(Json& /*document*/) {}
    void clearDocument() override { m_state = State{}; }
    bool applyWaitingEdits() override {
        for (const auto& change : m_waiting) {
            change(m_state);
        }
        return !std::exchange(m_waiting, {}).empty();
    }
    bool dropWaitingEdits() override { return !std::exchange(m_waiting, {}).empty(); }
    std::function<std::string()> documentWriter() const override {
        return [state = m_state] { return fieldio::toJson(state).dump(); };
    }

    State m_state;

private:
    std::vector<std::function<void(State&)>> m_waiting;
};

}  // namespace tablemark
