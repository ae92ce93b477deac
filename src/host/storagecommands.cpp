#include "host/storagecommands.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStringDecoder>
#include <filesystem>

#include "host/datadirectory.h"

namespace tablemark {

namespace {

const char* const kHistoryFile = "game-history.json";
const char* const kStaffFile = "staff-database.json";
const char* const kDatabaseFile = "player-database.json";
const char* const kProjectorFile = "projector-bg.dat";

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
    const QString error = createDirectories(dir);
    if (!error.isEmpty()) {
        return {{}, createPrefix + error};
    }
    return {dir, {}};
}

// Replaces the file whole: the old content stays until the new one is completely on disk.
QString writeWhole(const QString& path, const std::string& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (file.write(data.data(), static_cast<qint64>(data.size())) !=
        static_cast<qint64>(data.size())) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

struct TextOrError {
    std::string text;
    QString error;
};

TextOrError readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, file.errorString()};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {{}, file.errorString()};
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    if (decoder.hasError()) {
        return {{}, QStringLiteral("stream did not contain valid UTF-8")};
    }
    return {bytes.toStdString(), {}};
}

qint64 byteLength(const std::string& s) { return static_cast<qint64>(s.size()); }

const std::string& textArg(const Json& args, const char* name) {
    return args.at(name).get_ref<const std::string&>();
}

}  // namespace

StorageCommands::StorageCommands(QString dataDir, UrlOpener opener)
    : m_dataDir(std::move(dataDir)), m_opener(std::move(opener)) {}

bool StorageCommands::handles(const QString& command) {
    static const QStringList names = {
        QStringLiteral("save_template"),        QStringLiteral("load_template"),
        QStringLiteral("list_templates"),       QStringLiteral("save_player_database"),
        QStringLiteral("load_player_database"), QStringLiteral("save_game_history"),
        QStringLiteral("load_game_history"),    QStringLiteral("save_staff_database"),
        QStringLiteral("load_staff_database"),  QStringLiteral("save_projector_background"),
        QStringLiteral("load_projector_background"), QStringLiteral("clear_projector_background"),
        QStringLiteral("open_external")};
    return names.contains(command);
}

CallResult StorageCommands::run(const QString& command, const Json& args) const {
    if (command == QLatin1String("save_template")) {
        return saveTemplate(textArg(args, "name"), textArg(args, "data"));
    }
    if (command == QLatin1String("load_template")) {
        return loadTemplate(textArg(args, "name"));
    }
    if (command == QLatin1String("list_templates")) {
        return listTemplates();
    }
    if (command == QLatin1String("save_game_history")) {
        return saveRecord(kHistoryFile, textArg(args, "data"), "History data too large");
    }
    if (command == QLatin1String("load_game_history")) {
        return loadRecord(kHistoryFile, R"({"sessions":[]})");
    }
    if (command == QLatin1String("save_staff_database")) {
        return saveRecord(kStaffFile, textArg(args, "data"), "Staff data too large");
    }
    if (command == QLatin1String("load_staff_database")) {
        return loadRecord(kStaffFile, R"({"staff":[],"shifts":[]})");
    }
    if (command == QLatin1String("save_player_database")) {
        return saveRecord(kDatabaseFile, textArg(args, "data"), "Database data too large");
    }
    if (command == QLatin1String("load_player_database")) {
        return loadRecord(kDatabaseFile, R"({"dbPlayers":[],"gameHistory":{}})");
    }
    if (command == QLatin1String("save_projector_background")) {
        return saveProjectorBackground(textArg(args, "data"));
    }
    if (command == QLatin1String("load_projector_background")) {
        return loadProjectorBackground();
    }
    if (command == QLatin1String("clear_projector_background")) {
        return clearProjectorBackground();
    }
    if (command == QLatin1String("open_external")) {
        return openExternal(textArg(args, "url"));
    }
    return CallResult::failure(QStringLiteral("Command %1 not found").arg(command));
}

std::optional<QString> StorageCommands::sanitizeName(const QString& name) {
    // The final path component, with "/" as the only separator; "." steps and trailing
    // separators are ignored, and a path ending in ".." has none.
    QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.isEmpty()) {
        return std::nullopt;
    }
    const QString stem = parts.last();
    if (stem == QLatin1String("..") || stem.contains(QChar(u'\0'))) {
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
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(fs::path(dir.path.toStdString()), error);
    if (error) {
        return CallResult::failure(QString::fromStdString(error.message()));
    }
    Json stems = Json::array();
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) {
            break;
        }
        const fs::path file = it->path().filename();
        if (file.extension() == ".json" && !file.stem().empty()) {
            // Invalid bytes in a name become the replacement character.
            stems.push_back(QString::fromUtf8(file.stem().string()).toStdString());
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
    return file.error.isEmpty() ? written(writeWhole(file.path, data))
                                : CallResult::failure(file.error);
}

CallResult StorageCommands::loadRecord(const QString& name, const char* missingDocument) const {
    const PathOrError file = recordFile(m_dataDir, name);
    if (!file.error.isEmpty()) {
        return CallResult::failure(file.error);
    }
    if (!QFileInfo::exists(file.path)) {
        return CallResult::success(std::string(missingDocument));
    }
    return read(readUtf8(file.path));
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
    if (!QFileInfo::exists(file.path)) {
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

CallResult StorageCommands::openExternal(const std::string& url) const {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        return CallResult::failure(QStringLiteral("invalid url"));
    }
    const QString error = m_opener ? m_opener(QString::fromStdString(url))
                                   : QStringLiteral("no opener is available");
    return written(error, QStringLiteral("open: "));
}

QString StorageCommands::openWithDesktop(const QString& url) {
    // The link goes to the opener as one argument, never through a shell.
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {url})) {
        return QStringLiteral("could not start xdg-open");
    }
    return {};
}

}  // namespace tablemark
