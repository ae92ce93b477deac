/*
 * Keeps a list of the host's backups, restores one of them and brings the stores in memory back in
 * line with the files. Requests go out through Bridge::call and finish in a callback, so callbacks
 * that touch the panel hold it by QPointer, while those that must work without it capture the
 * stores and services themselves. A restore depends on its order: pending saves are flushed, the
 * host restores the files, the three records are loaded again, and only then do missing templates
 * join the library. The static functions share this path but need no panel.
 */
#include "ui/settings/datapanel.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <algorithm>

#include "bridge/bridge.h"
#include "bridge/commands.h"
#include "bridge/jsontext.h"
#include "engine/notices.h"
#include "engine/persist/fields.h"
#include "engine/structure/customtemplate.h"
#include "engine/structure/tournamentstore.h"
#include "records/database/playerdatabasestore.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "ui/settings/settingsrows.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

// Reads a count from a host reply without throwing: a missing key, a text value or a fraction such
// as 3.5 gives 0.
int intOf(const Json& object, const char* key) {
    return object.contains(key) && object.at(key).is_number_integer() ? object.at(key).get<int>()
                                                                      : 0;
}

// Adds a template file's template to the library unless one with its id is there already.
void addMissingTemplate(TournamentStore& library, const std::string& text) {
    const Json parsed = parseJson(text);
    // The id and name are checked before the fields are read, so another kind of JSON in the
    // folder is passed over and does not become a half-filled template.
    if (!parsed.is_object() || !parsed.contains("id") || !parsed.at("id").is_string() ||
        !parsed.contains("name") || !parsed.at("name").is_string()) {
        return;
    }
    const CustomTemplate tpl = fieldio::fromJson<CustomTemplate>(parsed);
    const auto& templates = library.state().customTemplates;
    // The library's own copy wins: a file with the same id is not added, even if its contents
    // differ. A template with an empty id is refused too, as it could not be told from another
    // without one.
    if (tpl.id.isEmpty() || std::any_of(templates.begin(), templates.end(),
                                        [&](const CustomTemplate& t) { return t.id == tpl.id; })) {
        return;
    }
    // The position is the present count, so a library of three gets the new template at index 3,
    // after the ones it has.
    library.restoreCustomTemplate(static_cast<int>(templates.size()), tpl);
}

}  // namespace

DataPanel::DataPanel(Records records, TournamentFinisher* finisher, Bridge& bridge,
                     Notices& notices, const StringLookup& strings, QObject* parent)
    : QObject(parent),
      m_records(records),
      m_finisher(finisher),
      m_bridge(bridge),
      m_notices(notices),
      m_strings(strings) {
    // Until this first reply arrives the list is empty, so latestText() answers that there are no
    // backups.
    refresh();
}

QString DataPanel::latestText() const {
    if (m_backups.isEmpty()) {
        return m_strings.t(textKey("settings.noBackups"));
    }
    // Nothing here sorts the list, so the front entry is the latest only while the host sends the
    // newest first.
    return m_strings.t(textKey("settings.latestBackup"))
        .arg(m_backups.front().value<BackupEntry>().when);
}

void DataPanel::refresh() {
    QPointer<DataPanel> self(this);
    m_bridge.call(
        commands::name(Command::ListBackups), Json::object(), [self](const CallResult& result) {
            if (!self) {
                return;
            }
            // A failed listing leaves the earlier folder and backups in place and emits nothing,
            // so the card goes on showing what it had.
            if (!result.ok || !result.value.is_object()) {
                qWarning().noquote() << "[backups] could not be listed:" << result.error;
                return;
            }
            const Json& value = result.value;
            self->m_folder = value.contains("folder") && value.at("folder").is_string()
                                 ? QString::fromStdString(value.at("folder").get<std::string>())
                                 : QString();
            self->m_backups.clear();
            // A named empty array lets both branches of the loop's choice be references to
            // existing values, so the reply's array is walked without a copy and a reply with no
            // "backups" gives an empty list.
            const Json empty = Json::array();
            for (const Json& copy : value.contains("backups") ? value.at("backups") : empty) {
                // Milliseconds since the epoch, shown in local time. A copy with no time counts as
                // 0 and shows the epoch itself.
                const qint64 at = copy.value("createdAt", qint64{0});
                // Each arg() fills the lowest-numbered marker left in the text, so translations
                // have to number sessions, players, staff and templates in this order.
                self->m_backups.push_back(QVariant::fromValue(BackupEntry{
                    QString::fromStdString(copy.value("name", std::string())),
                    QDateTime::fromMSecsSinceEpoch(at).toString(
                        QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                    self->m_strings.t(textKey("settings.backupFigures"))
                        .arg(intOf(copy, "sessions"))
                        .arg(intOf(copy, "players"))
                        .arg(intOf(copy, "staff"))
                        .arg(intOf(copy, "templates"))}));
            }
            emit self->changed();
        });
}

void DataPanel::openFolder() {
    QPointer<DataPanel> self(this);
    m_bridge.call(
        commands::name(Command::OpenDataFolder), Json::object(), [self](const CallResult& result) {
            if (self && !result.ok) {
                qWarning().noquote() << "[backups] data folder not opened:" << result.error;
                self->m_notices.post(
                    self->m_strings.t(textKey("notice.dataFolderNotOpened")).arg(result.error));
            }
        });
}

QString DataPanel::whenOf(const QString& name) const {
    for (const QVariant& copy : m_backups) {
        const auto entry = copy.value<BackupEntry>();
        if (entry.name == name) {
            return entry.when;
        }
    }
    // A backup that is not in the list is called by its own name, so the question and the notices
    // still say which one is meant.
    return name;
}

QString DataPanel::restoreQuestion(const QString& name) const {
    return m_strings.t(textKey("settings.restoreQuestion")).arg(whenOf(name));
}

void DataPanel::restore(const QString& name) {
    if (m_busy) {
        return;
    }
    // The restore is refused, not queued, while a finish is running; the user has to ask again
    // afterwards. A null finisher skips this check.
    if (m_finisher != nullptr && m_finisher->isBusy()) {
        m_notices.post(m_strings.t(textKey("notice.restoreWhileFinishing")));
        return;
    }
    // Set before the flushes and the call, so a second restore() returns at once until the reply
    // clears it.
    m_busy = true;
    emit changed();
    // Changes still on their way to the files land before the backup of the current files.
    m_records.history.flushSaves();
    m_records.database.flushSaves();
    m_records.staff.flushSaves();
    QPointer<DataPanel> self(this);
    // Looked up now because the reply may come when the panel, and its list with it, is gone.
    const QString when = whenOf(name);
    // Copies the struct of references, not the stores, so the callback reaches the same stores
    // without the panel. They have to outlive the call.
    Records records = m_records;
    // The captures made from the reference members bind to the bridge, notices and strings
    // themselves, not to the panel, so closing the card does not leave them dangling.
    m_bridge.call(
        commands::name(Command::RestoreBackup), Json{{"name", name.toStdString()}},
        [self, records, when, &bridge = m_bridge, &notices = m_notices,
         &strings = m_strings](const CallResult& result) {
            // The records are read again whether or not the card is still open, and also after
            // a restore cut short, so that they show what the files hold.
            records.history.loadFromDisk();
            records.database.loadFromDisk();
            records.staff.loadFromDisk();
            if (!result.ok) {
                qWarning().noquote() << "[backups] not restored:" << result.error;
                notices.post(strings.t(textKey("notice.backupNotRestored")).arg(result.error),
                             Notices::Kind::Lasting);
            } else {
                // Starts calls of its own; the notice below does not wait for their replies.
                bringBackTemplates(bridge, records.tournament);
                const QString keptAs =
                    result.value.is_object()
                        ? QString::fromStdString(result.value.value("keptAs", std::string()))
                        : QString();
                // With no record files before the restore, nothing was replaced to keep.
                notices.post(keptAs.isEmpty()
                                 ? strings.t(textKey("notice.backupRestoredIntoEmpty")).arg(when)
                                 : strings.t(textKey("notice.backupRestored")).arg(when, keptAs),
                             Notices::Kind::Lasting);
            }
            if (self) {
                // Cleared after a failure as well, or the card would refuse later restores. The
                // list is asked for again either way, but restored() is emitted only on success.
                self->m_busy = false;
                emit self->changed();
                self->refresh();
                if (result.ok) {
                    emit self->restored();
                }
            }
        });
}

void DataPanel::bringBackTemplates(Bridge& bridge, TournamentStore& tournament) {
    // The library is held by QPointer through two rounds of calls, first the names and then one
    // load per name. The bridge is captured by reference and has to outlive the first.
    QPointer<TournamentStore> library(&tournament);
    bridge.call(commands::name(Command::ListTemplates), Json::object(),
                [&bridge, library](const CallResult& listed) {
                    if (!listed.ok || !listed.value.is_array()) {
                        return;
                    }
                    for (const Json& stem : listed.value) {
                        if (!stem.is_string()) {
                            continue;
                        }
                        // Templates are loaded separately, so one that cannot be read is skipped
                        // without holding back the others.
                        bridge.call(commands::name(Command::LoadTemplate), Json{{"name", stem}},
                                    [library](const CallResult& loaded) {
                                        if (library && loaded.ok && loaded.value.is_string()) {
                                            addMissingTemplate(*library,
                                                               loaded.value.get<std::string>());
                                        }
                                    });
                    }
                });
}

// Runs without a panel, so what it captures by reference has to outlive the reply. It brings in
// templates only; loading the records is left to the caller.
void DataPanel::completeInterruptedRestore(Bridge& bridge, TournamentStore& tournament,
                                           Notices& notices, const StringLookup& strings) {
    bridge.call(
        commands::name(Command::CompleteRestore), Json::object(),
        [&notices, &strings, &bridge, &tournament](const CallResult& result) {
            if (!result.ok) {
                qWarning().noquote() << "[backups] restore not completed:" << result.error;
                notices.post(strings.t(textKey("notice.restoreNotCompleted")).arg(result.error),
                             Notices::Kind::Lasting);
                return;
            }
            // An outcome other than "finished" or "undone", or none at all, passes without a
            // notice.
            const std::string outcome = result.value.value("outcome", "");
            const QString backup = QString::fromStdString(result.value.value("backup", ""));
            const QString keptAs = QString::fromStdString(result.value.value("keptAs", ""));
            if (outcome == "finished" || outcome == "undone") {
                // The templates the files now hold join the library, as after a restore.
                bringBackTemplates(bridge, tournament);
            }
            if (outcome == "finished") {
                notices.post(strings.t(textKey("notice.restoreFinished")).arg(backup),
                             Notices::Kind::Lasting);
            } else if (outcome == "undone") {
                notices.post(strings.t(textKey("notice.restoreUndone")).arg(backup, keptAs),
                             Notices::Kind::Lasting);
            }
        });
}

// Success is silent. The notices and strings are captured by reference and have to live until the
// reply.
void DataPanel::makeBackup(Bridge& bridge, Notices& notices, const StringLookup& strings) {
    bridge.call(commands::name(Command::MakeBackup), Json::object(),
                [&notices, &strings](const CallResult& result) {
                    if (!result.ok) {
                        qWarning().noquote() << "[backups] not made:" << result.error;
                        notices.post(strings.t(textKey("notice.backupFailed")).arg(result.error),
                                     Notices::Kind::Lasting);
                    }
                });
}

}  // namespace tablemark
