#pragma once

#include <QString>
#include <optional>

#include "bridge/bridge.h"

// Lenient readers for stored and partial records: a field is taken only when it is present and of
// a fitting type; anything else leaves the target as it was. Whole numbers stored with a fraction
// are rounded half up.
namespace tablemark::jsonread {

void read(const Json& object, const char* key, qint64& out);
void read(const Json& object, const char* key, int& out);
void read(const Json& object, const char* key, double& out);
void read(const Json& object, const char* key, bool& out);
void read(const Json& object, const char* key, QString& out);
// Absent leaves the target; null clears it.
void read(const Json& object, const char* key, std::optional<qint64>& out);
void read(const Json& object, const char* key, std::optional<QString>& out);

// The object at `key`, or null when it is absent or not an object.
const Json* objectAt(const Json& object, const char* key);
// The array at `key`, or null when it is absent or not an array.
const Json* arrayAt(const Json& object, const char* key);

inline Json text(const QString& s) { return Json(s.toStdString()); }

}  // namespace tablemark::jsonread
