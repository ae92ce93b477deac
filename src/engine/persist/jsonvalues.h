#pragma once

#include <QString>

#include "bridge/bridge.h"

// Checked reading of single JSON values from outside (stored items, record files, imports): a
// value is taken only when it is of a fitting type and, for numbers, finite and in range for
// its target. Whole numbers stored with a fraction are rounded half up.
namespace tablemark::jsonvalues {

// The member `key` of an object, or null when `object` is no object or lacks it.
const Json* field(const Json& object, const char* key);

// Each returns whether `in` fitted; on false `out` is unchanged.
bool read(const Json& in, qint64& out);
bool read(const Json& in, int& out);
bool read(const Json& in, double& out);
bool read(const Json& in, bool& out);
bool read(const Json& in, QString& out);

inline Json text(const QString& s) {
    return Json(s.toStdString());
}
// A whole number stays whole in a stored document (2 rather than 2.0).
Json number(double value);

}  // namespace tablemark::jsonvalues
