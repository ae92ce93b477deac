/*
 * Copies single fields out of a JSON object into typed targets, leaving a target untouched when
 * its field doesn't fit. Every reader finds its value through `field`, then tests the type before
 * converting, so a damaged record costs only the fields that are wrong and the defaults set
 * beforehand survive.
 */
#include "engine/jsonread.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tablemark::jsonread {

namespace {

// A stored null still yields a pointer, which lets the optional overloads tell null from absent.
// The pointer is valid only as long as the object.
const Json* field(const Json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// 2.5 becomes 3 and -2.5 becomes -2. Text, booleans and non-finite numbers give nothing.
std::optional<qint64> wholeNumber(const Json& v) {
    if (v.is_number_integer()) {
        return v.get<qint64>();
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d)) {
            return static_cast<qint64>(std::floor(d + 0.5));
        }
    }
    return std::nullopt;
}

}  // namespace

void read(const Json& object, const char* key, qint64& out) {
    if (const Json* v = field(object, key)) {
        if (auto n = wholeNumber(*v)) {
            out = *n;
        }
    }
}

void read(const Json& object, const char* key, int& out) {
    // Starting from the current value keeps it when nothing is read. A stored 3000000000 is
    // clamped to 2147483647 instead of wrapping.
    qint64 wide = out;
    read(object, key, wide);
    out = static_cast<int>(std::clamp<qint64>(wide, INT_MIN, INT_MAX));
}

void read(const Json& object, const char* key, double& out) {
    if (const Json* v = field(object, key); v && v->is_number()) {
        const double d = v->get<double>();
        if (std::isfinite(d)) {
            out = d;
        }
    }
}

void read(const Json& object, const char* key, bool& out) {
    if (const Json* v = field(object, key); v && v->is_boolean()) {
        out = v->get<bool>();
    }
}

void read(const Json& object, const char* key, QString& out) {
    if (const Json* v = field(object, key); v && v->is_string()) {
        out = QString::fromStdString(v->get_ref<const std::string&>());
    }
}

void read(const Json& object, const char* key, std::optional<qint64>& out) {
    if (const Json* v = field(object, key)) {
        // Only an explicit null clears the target; a value of another type leaves it alone.
        if (v->is_null()) {
            out.reset();
        } else if (auto n = wholeNumber(*v)) {
            out = *n;
        }
    }
}

void read(const Json& object, const char* key, std::optional<QString>& out) {
    if (const Json* v = field(object, key)) {
        if (v->is_null()) {
            out.reset();
        } else if (v->is_string()) {
            out = QString::fromStdString(v->get_ref<const std::string&>());
        }
    }
}

const Json* objectAt(const Json& object, const char* key) {
    const Json* v = field(object, key);
    return v && v->is_object() ? v : nullptr;
}

const Json* arrayAt(const Json& object, const char* key) {
    const Json* v = field(object, key);
    return v && v->is_array() ? v : nullptr;
}

}  // namespace tablemark::jsonread
