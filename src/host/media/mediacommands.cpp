/*
 * Stores two data URLs, a picture and a sound, as whole files in the data folder and reads them
 * back. A save checks the size, then how the URL starts, and resolves the path only after both
 * pass, so a refused save leaves the stored file as it was. Loads and the clear hand a path, or
 * the error in its place, to the storagefiles helpers.
 */
#include "host/media/mediacommands.h"

#include "bridge/recordfiles.h"
#include "host/storagefiles.h"

namespace tablemark::mediacommands {

using namespace storagefiles;

namespace {

const char* const kProjectorFile = "projector-bg.dat";
const char* const kCustomSoundFile = "custom-sound.dat";
// A sound file of 16 MiB as a data URL, with room for its header.
constexpr qint64 kCustomSoundLimit = 23 * 1024 * 1024;

// Builds the path itself rather than through dataFile, so that directory errors carry this group's
// own prefixes. A failed dir is returned as it is, with its error already set.
PathOrError projectorFile(const StorageContext& context) {
    PathOrError dir = ensureDirectory(context.dataDir, {}, QStringLiteral("app_data_dir: "),
                                      QStringLiteral("mkdir: "));
    return dir.ok() ? PathOrError{dir.path + QLatin1Char('/') + kProjectorFile, {}} : dir;
}

CallResult saveProjectorBackground(StorageContext& context, const Json& args) {
    const std::string& data = textArg(args, "data");
    if (byteLength(data) > kRecordDocumentLimit) {
        return CallResult::failure(QStringLiteral("Картинка слишком большая (макс 10 МБ)"));
    }
    // With start position 0, rfind can match only at the front, so a large string is not searched
    // to its end.
    if (data.rfind("data:image/", 0) != 0) {
        return CallResult::failure(QStringLiteral("Ожидается data URL изображения"));
    }
    const PathOrError file = projectorFile(context);
    return file.ok() ? written(writeWhole(file.path, data), QStringLiteral("save: "))
                     : CallResult::failure(file.error);
}

CallResult loadProjectorBackground(StorageContext& context, const Json&) {
    // A picture that was never saved answers null, not an error.
    return readIfPresent(projectorFile(context), QStringLiteral("read: "));
}

CallResult clearProjectorBackground(StorageContext& context, const Json&) {
    return removeIfPresent(projectorFile(context), QStringLiteral("remove: "));
}

CallResult saveCustomSound(StorageContext& context, const Json& args) {
    const std::string& data = textArg(args, "data");
    // 16 MiB is 16,777,216 bytes, which base64 turns into 22,369,624 characters; the limit of
    // 24,117,248 leaves about 1.7 million for the header.
    if (byteLength(data) > kCustomSoundLimit) {
        return CallResult::failure(QStringLiteral("Sound data too large"));
    }
    if (data.rfind("data:", 0) != 0) {
        return CallResult::failure(QStringLiteral("Expected a data URL"));
    }
    const PathOrError file = dataFile(context, QLatin1String(kCustomSoundFile));
    return file.ok() ? written(writeWhole(file.path, data), QStringLiteral("save: "))
                     : CallResult::failure(file.error);
}

CallResult loadCustomSound(StorageContext& context, const Json&) {
    return readIfPresent(dataFile(context, QLatin1String(kCustomSoundFile)),
                         QStringLiteral("read: "));
}

}  // namespace

const std::vector<StorageCommandRow>& rows() {
    static const std::vector<StorageCommandRow> table = {
        {Command::SaveProjectorBackground, saveProjectorBackground},
        {Command::LoadProjectorBackground, loadProjectorBackground},
        {Command::ClearProjectorBackground, clearProjectorBackground},
        {Command::SaveCustomSound, saveCustomSound},
        {Command::LoadCustomSound, loadCustomSound},
    };
    return table;
}

}  // namespace tablemark::mediacommands
