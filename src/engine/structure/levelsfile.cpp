/*
 * Writes a blind structure as a JSON array and reads one back under strict checks. An import goes
 * from parsing through the checks on the whole array to readRow() for each element, and ends by
 * settling identifiers. One bad row refuses the entire file, so the caller gets either the full
 * structure or no rows.
 */
#include "engine/structure/levelsfile.h"

#include <QSet>

#include "bridge/jsontext.h"
#include "engine/persist/fields.h"
#include "engine/persist/jsonvalues.h"

namespace tablemark::levelsfile {

QByteArray exportLevels(const std::vector<Level>& levels) {
    Json rows = Json::array();
    for (const Level& level : levels) {
        rows.push_back(fieldio::toJson(level));
    }
    return QByteArray::fromStdString(rows.dump(2));
}

namespace {

// A whole number of at least 0 (or above 0), read only from a JSON number.
bool readCount(const Json& row, const char* key, qint64& out, qint64 least) {
    // The is_number() test comes first so that a number written as text, such as "900", is refused
    // and not converted.
    const Json* value = jsonvalues::field(row, key);
    return value && value->is_number() && jsonvalues::read(*value, out) && out >= least;
}

// One element of the file, or nothing when it fails a check.
std::optional<Level> readRow(const Json& row) {
    if (!row.is_object()) {
        return std::nullopt;
    }
    const Json* type = jsonvalues::field(row, "type");
    if (!type || !type->is_string()) {
        return std::nullopt;
    }
    const auto kind = fieldio::enumFromText<LevelType>(type->get_ref<const std::string&>());
    if (!kind) {
        return std::nullopt;
    }
    Level level;
    level.type = *kind;
    // The upper bound is tested only after a successful read: 86400 seconds pass, 86401 do not.
    if (!readCount(row, "duration", level.duration, 1) || level.duration > kMaxLevelSeconds) {
        return std::nullopt;
    }
    if (level.isBlind()) {
        if (!readCount(row, "smallBlind", level.smallBlind, 0) ||
            !readCount(row, "bigBlind", level.bigBlind, 0) ||
            !readCount(row, "ante", level.ante, 0)) {
            return std::nullopt;
        }
    }
    // Breaks and markers carry no blinds; whatever stands there is not played.
    if (const Json* id = jsonvalues::field(row, "id")) {
        // The result is not checked: an identifier that cannot be read does not refuse the row,
        // and importLevels() replaces an empty one.
        jsonvalues::read(*id, level.id);
    }
    if (const Json* label = jsonvalues::field(row, "label")) {
        // Read into a local first, so that an unreadable label leaves the row without one instead
        // of with an empty text.
        QString text;
        if (jsonvalues::read(*label, text)) {
            level.label = text;
        }
    }
    return level;
}

}  // namespace

Import importLevels(const QByteArray& text, IdGenerator& ids) {
    const Json parsed =
        parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // Broken text shows up as a discarded value, which has to be told apart before the array test
    // below, or it would pass for an empty import.
    if (parsed.is_discarded()) {
        return {Import::Outcome::InvalidJson, {}};
    }
    if (!parsed.is_array() || parsed.empty()) {
        return {Import::Outcome::NothingToImport, {}};
    }
    // Tested before any row is read, so an oversized file costs no row work.
    if (parsed.size() > kMaxLevels) {
        return {Import::Outcome::TooManyRows, {}};
    }
    Import result{Import::Outcome::Levels, {}};
    QSet<QString> seen;
    for (const Json& element : parsed) {
        std::optional<Level> level = readRow(element);
        if (!level) {
            // Returns a new, empty result; the rows gathered so far are dropped.
            return {Import::Outcome::InvalidStructure, {}};
        }
        // The first holder keeps its identifier: rows "a", "" and "a" become "a" and two fresh
        // ones. Fresh ones join the set too, so a later row cannot repeat them.
        if (level->id.isEmpty() || seen.contains(level->id)) {
            level->id = ids.newId();
        }
        // Must come before the move below, which takes the identifier out of the level.
        seen.insert(level->id);
        result.levels.push_back(std::move(*level));
    }
    return result;
}

}  // namespace tablemark::levelsfile
