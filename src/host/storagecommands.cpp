#include "host/storagecommands.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QUrl>
#include <filesystem>
#include <map>
#include <memory>

#include "host/backups/backupfolder.h"
#include "host/datadirectory.h"

namespace tablemark {

namespace {

const char* const kHistoryFile = "game-history.json";
const char* const kStaffFile = "staff-database.json";
const char* const kDatabaseFile = "player-database.json";
const char* const kPendingFinishFile = "pending-finish.json";
const char* const kProjectorFile = "projector-bg.dat";
const char* const kCustomSoundFile = "custom-sound.dat";
// A sound file of 16 MiB as a data URL, with room for its header.
constexpr qint64 kCustomSoundLimit = 23 * 1024 * 1024;

struct PathOrError {
    QString path;
    QString error;  // empty on success
};

// Resolves the data directory (optionally a sub-folder of it), creating it on the way.
PathOrError ensureDirectory(const QString& dataDir, const QString& sub, const QString& noDirPrefix,
                            const QString& createPrefix) {
    if (dataDir.isEmpty()) {
        return {{}, noDirPrefix + QStringLiteral("no data directory is known for this user")};
    }
    const QString dir = sub.isEmpty() ? dataDir : dataDir + QLatin1Char('/') + sub;
    if (!sub.isEmpty() && isLink(dir)) {
        return {{}, createPrefix + linkRefused(dir)};
    }
    const QString error = createDirectories(dir);
    if (!error.isEmpty()) {
        return {{}, createPrefix + error};
    }
    return {dir, {}};
}

QString writeWhole(const QString& path, const std::string& data) {
    return writeFileWhole(
        path, QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size())));
}

struct TextOrError {
    std::string text;
    QString error;
};

TextOrError readUtf8(const QString& path) {
    QByteArray bytes;
    if (QString error = readFileWhole(path, bytes); !error.isEmpty()) {
        return {{}, error};
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    if (decoder.hasError()) {
        return {{}, QStringLiteral("stream did not contain valid UTF-8")};
    }
    return {bytes.toStdString(), {}};
}

qint64 byteLength(const std::string& s) {
    return static_cast<qint64>(s.size());
}

const std::string& textArg(const Json& args, const char* name) {
    return args.at(name).get_ref<const std::string&>();
}

}  // namespace

StorageCommands::StorageCommands(QString dataDir, UrlOpener opener)
    : m_dataDir(std::move(dataDir)), m_opener(std::move(opener)) {}

CallResult StorageCommands::run(Command command, const Json& args) const {
    switch (command) {
        case Command::SaveTemplate:
            return saveTemplate(textArg(args, "name"), textArg(args, "data"));
        case Command::LoadTemplate:
            return loadTemplate(textArg(args, "name"));
        case Command::ListTemplates:
            return listTemplates();
        case Command::SaveGameHistory:
            return saveRecord(kHistoryFile, textArg(args, "data"), "History data too large");
        case Command::LoadGameHistory:
            return loadRecord(kHistoryFile, R"({"sessions":[]})");
        case Command::SaveStaffDatabase:
            return saveRecord(kStaffFile, textArg(args, "data"), "Staff data too large");
        case Command::LoadStaffDatabase:
            return loadRecord(kStaffFile, R"({"staff":[],"shifts":[]})");
        case Command::SavePlayerDatabase:
            return saveRecord(kDatabaseFile, textArg(args, "data"), "Database data too large");
        case Command::LoadPlayerDatabase:
            return loadRecord(kDatabaseFile, R"({"dbPlayers":[],"gameHistory":{}})");
        case Command::SetAsideRecord:
            return setAsideRecord(textArg(args, "name"));
        case Command::SavePendingFinish:
            return savePendingFinish(textArg(args, "data"));
        case Command::LoadPendingFinish:
            return loadPendingFinish();
        case Command::ClearPendingFinish:
            return clearPendingFinish();
        case Command::SaveProjectorBackground:
            return saveProjectorBackground(textArg(args, "data"));
        case Command::LoadProjectorBackground:
            return loadProjectorBackground();
        case Command::ClearProjectorBackground:
            return clearProjectorBackground();
        case Command::SaveCustomSound:
            return saveCustomSound(textArg(args, "data"));
        case Command::LoadCustomSound:
            return loadCustomSound();
        case Command::MakeBackup:
            return makeBackup();
        case Command::ListBackups:
            return listBackups();
        case Command::RestoreBackup:
            return restoreBackup(textArg(args, "name"));
        case Command::CompleteRestore:
            return completeRestore();
        case Command::OpenDataFolder:
            return openDataFolder();
        case Command::OpenExternal:
            return openExternal(textArg(args, "url"));
        default:
            return CallResult::failure(
                QStringLiteral("Command %1 not found").arg(commands::name(command)));
    }
}

std::optional<QString> StorageCommands::sanitizeName(const QString& name) {
    QString stem = name;
    stem.replace(QLatin1Char('/'), QChar(0x2215));
    if (stem.isEmpty() || stem == QLatin1String(".") || stem == QLatin1String("..") ||
        stem.contains(QChar(u'\0'))) {
        return std::nullopt;
    }
    return stem;
}

namespace {

PathOrError templatesDir(const QString& dataDir) {
    return ensureDirectory(dataDir, QStringLiteral("templates"),
                           QStringLiteral("failed to get app data dir: "),
                           QStringLiteral("failed to create templates dir: "));
}

PathOrError recordFile(const QString& dataDir, const QString& file) {
    PathOrError dir = ensureDirectory(dataDir, {}, QStringLiteral("failed to get app data dir: "),
                                      QStringLiteral("failed to create data dir: "));
    return dir.error.isEmpty() ? PathOrError{dir.path + QLatin1Char('/') + file, {}} : dir;
}

PathOrError projectorFile(const QString& dataDir) {
    PathOrError dir =
        ensureDirectory(dataDir, {}, QStringLiteral("app_data_dir: "), QStringLiteral("mkdir: "));
    return dir.error.isEmpty() ? PathOrError{dir.path + QLatin1Char('/') + kProjectorFile, {}}
                               : dir;
}

// The file of a template name: its stem with ".json" in the templates directory.
PathOrError templateFile(const QString& dataDir, const std::string& name) {
    const auto stem = StorageCommands::sanitizeName(QString::fromStdString(name));
    if (!stem) {
        return {{}, QStringLiteral("Invalid template name")};
    }
    PathOrError dir = templatesDir(dataDir);
    return dir.error.isEmpty() ? PathOrError{dir.path + QLatin1Char('/') + *stem + ".json", {}}
                               : dir;
}

// A write's or a read's outcome; failures carry `prefix` before the file system's text.
CallResult written(const QString& error, const QString& prefix = {}) {
    return error.isEmpty() ? CallResult::success() : CallResult::failure(prefix + error);
}
CallResult read(const TextOrError& text, const QString& prefix = {}) {
    return text.error.isEmpty() ? CallResult::success(text.text)
                                : CallResult::failure(prefix + text.error);
}

}  // namespace

CallResult StorageCommands::saveTemplate(const std::string& name, const std::string& data) const {
    if (byteLength(data) > kTemplateLimit) {
        return CallResult::failure(QStringLiteral("Template data too large"));
    }
    const PathOrError file = templateFile(m_dataDir, name);
    return file.error.isEmpty() ? written(writeWhole(file.path, data))
                                : CallResult::failure(file.error);
}

CallResult StorageCommands::loadTemplate(const std::string& name) const {
    const PathOrError file = templateFile(m_dataDir, name);
    return file.error.isEmpty() ? read(readUtf8(file.path)) : CallResult::failure(file.error);
}

CallResult StorageCommands::listTemplates() const {
    const PathOrError dir = templatesDir(m_dataDir);
    if (!dir.error.isEmpty()) {
        return CallResult::failure(dir.error);
    }
    // Every entry whose extension is exactly "json", folders too; an entry that cannot be
    // looked at is passed over and the listing goes on.
    const QDir folder(dir.path);
    if (!folder.isReadable()) {
        return CallResult::failure(QStringLiteral("cannot read the templates directory"));
    }
    const QStringList entries = folder.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    Json stems = Json::array();
    for (const QString& entry : entries) {
        // The stem is what stands before the extension; ".json" alone has none.
        if (entry.endsWith(QLatin1String(".json"), Qt::CaseSensitive) && entry.size() > 5) {
            stems.push_back(entry.chopped(5).toStdString());
        }
    }
    return CallResult::success(stems);
}

CallResult StorageCommands::saveRecord(const QString& name, const std::string& data,
                                       const char* tooLarge) const {
    if (byteLength(data) > kDocumentLimit) {
        return CallResult::failure(QString::fromUtf8(tooLarge));
    }
    const PathOrError file = recordFile(m_dataDir, name);
    if (!file.error.isEmpty()) {
        return CallResult::failure(file.error);
    }
    const QString kept = keepPreviousVersion(file.path);
    if (!kept.isEmpty()) {
        return CallResult::failure(QStringLiteral("the previous version could not be kept: ") +
                                   kept);
    }
    return written(writeWhole(file.path, data));
}

QString StorageCommands::keepPreviousVersion(const QString& path) const {
    if (m_keptThisRun.count(path) > 0) {
        return {};
    }
    if (QFileInfo::exists(path) || isLink(path)) {
        QByteArray bytes;
        if (QString error = readFileWhole(path, bytes); !error.isEmpty()) {
            return error;
        }
        const QString error = writeFileWhole(path + QStringLiteral(".bak"), bytes);
        if (!error.isEmpty()) {
            return error;
        }
    }
    m_keptThisRun.insert(path);
    return {};
}

CallResult StorageCommands::setAsideRecord(const std::string& name) const {
    static const std::map<std::string, const char*> files{{"player-database", kDatabaseFile},
                                                          {"staff-database", kStaffFile},
                                                          {"game-history", kHistoryFile}};
    const auto known = files.find(name);
    if (known == files.end()) {
        return CallResult::failure(QStringLiteral("Unknown record"));
    }
    const PathOrError file = recordFile(m_dataDir, QString::fromLatin1(known->second));
    if (!file.error.isEmpty()) {
        return CallResult::failure(file.error);
    }
    if (!QFileInfo::exists(file.path) && !isLink(file.path)) {
        return CallResult::success(nullptr);
    }
    const QFileInfo info(file.path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target;
    for (int n = 0;; ++n) {
        target = info.dir().filePath(info.completeBaseName() + QStringLiteral(".unreadable-") +
                                     stamp + (n > 0 ? QStringLiteral("-%1").arg(n) : QString()) +
                                     QStringLiteral(".json"));
        if (!QFileInfo::exists(target)) {
            break;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(file.path.toStdString(), target.toStdString(), renamed);
    if (renamed) {
        return CallResult::failure(QStringLiteral("could not rename the file"));
    }
    // The next save starts a new file; there is nothing of this run to keep.
    m_keptThisRun.insert(file.path);
    return CallResult::success(QFileInfo(target).fileName().toStdString());
}

CallResult StorageCommands::loadRecord(const QString& name, const char* missingDocument) const {
    const PathOrError file = recordFile(m_dataDir, name);
    if (!file.error.isEmpty()) {
        return CallResult::failure(file.error);
    }
    if (!QFileInfo::exists(file.path) && !isLink(file.path)) {
        return CallResult::success(std::string(missingDocument));
    }
    return read(readUtf8(file.path));
}

CallResult StorageCommands::savePendingFinish(const std::string& data) const {
    if (byteLength(data) > kDocumentLimit) {
        return CallResult::failure(QStringLiteral("Finish data too large"));
    }
    const PathOrError file = recordFile(m_dataDir, QLatin1String(kPendingFinishFile));
    return file.error.isEmpty() ? written(writeWhole(file.path, data))
                                : CallResult::failure(file.error);
}

CallResult StorageCommands::loadPendingFinish() const {
    const PathOrError file = recordFile(m_dataDir, QLatin1String(kPendingFinishFile));
    if (!file.error.isEmpty()) {
        return CallResult::failure(file.error);
    }
    if (!QFileInfo::exists(file.path) && !isLink(file.path)) {
        return CallResult::success(nullptr);
    }
    return read(readUtf8(file.path));
}

CallResult StorageCommands::clearPendingFinish() const {
    const PathOrError path = recordFile(m_dataDir, QLatin1String(kPendingFinishFile));
    if (!path.error.isEmpty()) {
        return CallResult::failure(path.error);
    }
    QFile file(path.path);
    if (file.exists() && !file.remove()) {
        return CallResult::failure(file.errorString());
    }
    return CallResult::success();
}

CallResult StorageCommands::saveProjectorBackground(const std::string& data) const {
    if (byteLength(data) > kDocumentLimit) {
        return CallResult::failure(QStringLiteral("Картинка слишком большая (макс 10 МБ)"));
    }
    if (data.rfind("data:image/", 0) != 0) {
        return CallResult::failure(QStringLiteral("Ожидается data URL изображения"));
    }
    const PathOrError file = projectorFile(m_dataDir);
    return file.error.isEmpty() ? written(writeWhole(file.path, data), QStringLiteral("save: "))
                                : CallResult::failure(file.error);
}

CallResult StorageCommands::loadProjectorBackground() const {
    const PathOrError file = projectorFile(m_dataDir);
    if (!file.error.isEmpty()) {
        return CallResult::failure(file.error);
    }
    if (!QFileInfo::exists(file.path) && !isLink(file.path)) {
        return CallResult::success(nullptr);
    }
    return read(readUtf8(file.path), QStringLiteral("read: "));
}

CallResult StorageCommands::clearProjectorBackground() const {
    const PathOrError path = projectorFile(m_dataDir);
    if (!path.error.isEmpty()) {
        return CallResult::failure(path.error);
    }
    QFile file(path.path);
    if (file.exists() && !file.remove()) {
        return CallResult::failure(QStringLiteral("remove: ") + file.errorString());
    }
    return CallResult::success();
}

CallResult StorageCommands::saveCustomSound(const std::string& data) const {
    if (byteLength(data) > kCustomSoundLimit) {
        return CallResult::failure(QStringLiteral("Sound data too large"));
    }
    if (data.rfind("data:", 0) != 0) {
        return CallResult::failure(QStringLiteral("Expected a data URL"));
    }
    const PathOrError file = recordFile(m_dataDir, QLatin1String(kCustomSoundFile));
    return file.error.isEmpty() ? written(writeWhole(file.path, data), QStringLiteral("save: "))
                                : CallResult::failure(file.error);
}

CallResult StorageCommands::loadCustomSound() const {
    const PathOrError file = recordFile(m_dataDir, QLatin1String(kCustomSoundFile));
    if (!file.error.isEmpty()) {
        return CallResult::failure(file.error);
    }
    if (!QFileInfo::exists(file.path) && !isLink(file.path)) {
        return CallResult::success(nullptr);
    }
    return read(readUtf8(file.path), QStringLiteral("read: "));
}

CallResult StorageCommands::makeBackup() const {
    const BackupFolder::Made made =
        BackupFolder(m_dataDir).make(QDateTime::currentMSecsSinceEpoch());
    if (!made.error.isEmpty()) {
        return CallResult::failure(made.error);
    }
    return CallResult::success(Json{{"name", made.name.toStdString()}, {"skipped", made.skipped}});
}

CallResult StorageCommands::listBackups() const {
    Json copies = Json::array();
    for (const BackupSummary& copy : BackupFolder(m_dataDir).list()) {
        copies.push_back({{"name", copy.name.toStdString()},
                          {"createdAt", copy.createdAtMs},
                          {"sessions", copy.sessions},
                          {"players", copy.players},
                          {"staff", copy.staff},
                          {"templates", copy.templates}});
    }
    return CallResult::success(
        Json{{"folder", m_dataDir.toStdString()}, {"backups", std::move(copies)}});
}

CallResult StorageCommands::restoreBackup(const std::string& name) const {
    const BackupFolder::Restored restored = BackupFolder(m_dataDir).restore(
        QString::fromStdString(name), QDateTime::currentMSecsSinceEpoch());
    if (!restored.error.isEmpty()) {
        return CallResult::failure(restored.error);
    }
    // The next save of a restored document keeps it as its ".bak", as at a fresh start.
    m_keptThisRun.clear();
    return CallResult::success(Json{{"keptAs", restored.keptAs.toStdString()}});
}

CallResult StorageCommands::completeRestore() const {
    using Outcome = BackupFolder::Recovered::Outcome;
    const BackupFolder::Recovered recovered = BackupFolder(m_dataDir).completeInterruptedRestore();
    if (recovered.outcome == Outcome::Failed) {
        return CallResult::failure(recovered.error);
    }
    if (recovered.outcome != Outcome::None) {
        // The records read from now on are the ones the restore left.
        m_keptThisRun.clear();
    }
    const char* outcome = recovered.outcome == Outcome::Finished ? "finished"
                          : recovered.outcome == Outcome::Undone ? "undone"
                                                                 : "none";
    return CallResult::success(Json{{"outcome", outcome},
                                    {"backup", recovered.backup.toStdString()},
                                    {"keptAs", recovered.keptAs.toStdString()}});
}

CallResult StorageCommands::openDataFolder() const {
    if (m_dataDir.isEmpty()) {
        return CallResult::failure(QStringLiteral("no data directory is known for this user"));
    }
    const QString error = m_opener ? m_opener(QUrl::fromLocalFile(m_dataDir).toString())
                                   : QStringLiteral("no opener is available");
    return written(error, QStringLiteral("open: "));
}

CallResult StorageCommands::openExternal(const std::string& url) const {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        return CallResult::failure(QStringLiteral("invalid url"));
    }
    const QString error =
        m_opener ? m_opener(QString::fromStdString(url)) : QStringLiteral("no opener is available");
    return written(error, QStringLiteral("open: "));
}

QString StorageCommands::openWithDesktop(const QString& url) {
    // The link goes to the opener as one argument, never through a shell. This runs on the
    // storage worker, so waiting for the opener's verdict never blocks a window.
    auto opener = std::make_unique<QProcess>();
    opener->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    opener->start(QStringLiteral("xdg-open"), {url});
    if (!opener->waitForStarted(5000)) {
        return QStringLiteral("could not start xdg-open: ") + opener->errorString();
    }
    if (!opener->waitForFinished(5000)) {
        // Still running: some openers stay with the program they started. Destroying the
        // process object would kill it, so it is left to run.
        opener.release();
        return {};
    }
    if (opener->exitStatus() != QProcess::NormalExit) {
        return QStringLiteral("xdg-open crashed");
    }
    if (opener->exitCode() != 0) {
        const QString detail = QString::fromLocal8Bit(opener->readAllStandardError()).trimmed();
        return QStringLiteral("xdg-open exited with status %1%2")
            .arg(opener->exitCode())
            .arg(detail.isEmpty() ? QString() : QStringLiteral(": ") + detail);
    }
    return {};
}

}  // namespace tablemark
