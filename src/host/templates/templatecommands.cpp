/*
 * Keeps text documents by name in a sub-folder of the data folder. Save and load both go through
 * templateFile, so the same name leads to the same path, and fileStem rejects an unusable name
 * before the folder is touched. Listing goes the other way, from directory entries back to stems,
 * without opening the files.
 */
#include "host/templates/templatecommands.h"

#include <QDir>

#include "host/storagefiles.h"

namespace tablemark::templatecommands {

using namespace storagefiles;

namespace {

PathOrError templatesDir(const QString& dataDir) {
    return ensureDirectory(dataDir, QStringLiteral("templates"),
                           QStringLiteral("failed to get app data dir: "),
                           QStringLiteral("failed to create templates dir: "));
}

// The file of a template name: its stem with ".json" in the templates directory.
PathOrError templateFile(const QString& dataDir, const std::string& name) {
    const auto stem = fileStem(QString::fromStdString(name));
    if (!stem) {
        return {{}, QStringLiteral("Invalid template name")};
    }
    PathOrError dir = templatesDir(dataDir);
    return dir.ok() ? PathOrError{dir.path + QLatin1Char('/') + *stem + ".json", {}} : dir;
}

CallResult saveTemplate(StorageContext& context, const Json& args) {
    const std::string& data = textArg(args, "data");
    // Exactly 1,048,576 bytes still passes; one more is refused.
    if (byteLength(data) > kTemplateLimit) {
        return CallResult::failure(QStringLiteral("Template data too large"));
    }
    const PathOrError file = templateFile(context.dataDir, textArg(args, "name"));
    return file.ok() ? written(writeWhole(file.path, data)) : CallResult::failure(file.error);
}

CallResult loadTemplate(StorageContext& context, const Json& args) {
    const PathOrError file = templateFile(context.dataDir, textArg(args, "name"));
    // No existence test comes first, so unlike readIfPresent this has no null answer for a missing
    // template.
    return file.ok() ? read(readUtf8(file.path)) : CallResult::failure(file.error);
}

CallResult listTemplates(StorageContext& context, const Json&) {
    // Creates the folder when needed, so a first listing answers an empty array rather than an
    // error.
    const PathOrError dir = templatesDir(context.dataDir);
    if (!dir.ok()) {
        return CallResult::failure(dir.error);
    }
    // Every entry whose extension is exactly "json", folders too; an entry that cannot be
    // looked at is passed over and the listing goes on.
    const QDir folder(dir.path);
    if (!folder.isReadable()) {
        return CallResult::failure(QStringLiteral("cannot read the templates directory"));
    }
    // Hidden is needed for names that start with a dot, such as .a stored in .a.json. The order is
    // whatever the file system gives.
    const QStringList entries = folder.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    Json stems = Json::array();
    for (const QString& entry : entries) {
        // The stem is what stands before the extension; ".json" alone has none.
        if (entry.endsWith(QLatin1String(".json"), Qt::CaseSensitive) && entry.size() > 5) {
            // 5 is the length of the extension: open.json has 9 characters and yields open. A
            // template saved as a/b is listed with U+2215 in its name, and loading by that form
            // reaches the same file.
            stems.push_back(entry.chopped(5).toStdString());
        }
    }
    return CallResult::success(stems);
}

}  // namespace

std::optional<QString> fileStem(const QString& name) {
    QString stem = name;
    // Done before the checks: ../x turns into a single file name, with no separator left in it.
    stem.replace(QLatin1Char('/'), QChar(0x2215));
    if (stem.isEmpty() || stem == QLatin1String(".") || stem == QLatin1String("..") ||
        stem.contains(QChar(u'\0'))) {
        return std::nullopt;
    }
    return stem;
}

const std::vector<StorageCommandRow>& rows() {
    static const std::vector<StorageCommandRow> table = {
        {Command::SaveTemplate, saveTemplate},
        {Command::LoadTemplate, loadTemplate},
        {Command::ListTemplates, listTemplates},
    };
    return table;
}

}  // namespace tablemark::templatecommands
