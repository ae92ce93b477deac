#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <set>

#include "bridge/bridge.h"
#include "bridge/commands.h"

namespace tablemark {

// The host's file commands: record documents, templates, the projector picture and opening a web
// link. Each runs to its end synchronously and answers a result or an error text; every file is
// written whole through a temporary file, so a crash or a full disk never leaves half a document.
class StorageCommands {
public:
    // Hands a link to the system's opener; returns an error text, or "" on success.
    using UrlOpener = std::function<QString(const QString& url)>;

    static constexpr qint64 kTemplateLimit = 1'048'576;
    static constexpr qint64 kDocumentLimit = 10'485'760;

    // `dataDir` empty: the platform gave no data directory.
    StorageCommands(QString dataDir, UrlOpener opener);

    // Runs one storage command whose arguments were already checked for presence and type.
    CallResult run(Command command, const Json& args) const;

    // The file stem for a template name: the name with each "/" written as "∕" (U+2215), so two
    // names are always two files and none leaves the templates folder; nothing for an empty
    // name, "." or "..", or a name holding NUL.
    static std::optional<QString> sanitizeName(const QString& name);

    // Opens links with the desktop's default opener (xdg-open) and waits for its verdict; an
    // opener still running after a few seconds has taken the link.
    static QString openWithDesktop(const QString& url);

private:
    CallResult saveTemplate(const std::string& name, const std::string& data) const;
    CallResult loadTemplate(const std::string& name) const;
    CallResult listTemplates() const;
    CallResult saveRecord(const QString& file, const std::string& data, const char* tooLarge) const;
    CallResult loadRecord(const QString& file, const char* missingDocument) const;
    // Renames an unreadable record document beside itself with a time stamp; answers the new
    // file name. Only the three record documents can be named.
    CallResult setAsideRecord(const std::string& name) const;
    // The finish being written: saved whole, read (null when there is none) and removed.
    CallResult savePendingFinish(const std::string& data) const;
    CallResult loadPendingFinish() const;
    CallResult clearPendingFinish() const;
    // Keeps the file's content as "<file>.bak" before its first overwrite in this run.
    QString keepPreviousVersion(const QString& path) const;
    CallResult saveProjectorBackground(const std::string& data) const;
    CallResult loadProjectorBackground() const;
    CallResult clearProjectorBackground() const;
    // The operator's level-change sound as a data URL, kept across restarts.
    CallResult saveCustomSound(const std::string& data) const;
    CallResult loadCustomSound() const;
    // Backups of the records and templates, and the data folder in the desktop's file manager.
    CallResult makeBackup() const;
    CallResult listBackups() const;
    CallResult restoreBackup(const std::string& name) const;
    CallResult completeRestore() const;
    CallResult openDataFolder() const;
    CallResult openExternal(const std::string& url) const;

    QString m_dataDir;
    UrlOpener m_opener;
    // Record files already kept as ".bak" in this run; only the storage worker touches it.
    mutable std::set<QString> m_keptThisRun;
};

}  // namespace tablemark
