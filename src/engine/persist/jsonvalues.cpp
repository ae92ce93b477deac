#include "engine/persist/jsonvalues.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/numberlimits.h"

namespace tablemark::jsonvalues {

namespace {

// The largest doubles that still convert to a 64-bit whole number without overflow; beyond them
// a stored number is damage and is not read.
constexpr double kWholeLimit = 9.2e18;

// A number a 64-bit whole holds but beyond the largest amount is held at it, so no sum of stored
// amounts can overflow and the stores' own repairs see a number to bring back into range.
qint64 heldInRange(qint64 value) {
    return std::clamp(value, -kLargestNumber, kLargestNumber);
}

}  // namespace

const Json* field(const Json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool read(const Json& in, qint64& out) {
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(LLONG_MAX)) {
            return false;
        }
        out = heldInRange(static_cast<qint64>(value));
        return true;
    }
    if (in.is_number_integer()) {
        out = heldInRange(in.get<qint64>());
        return true;
    }
    if (in.is_number_float()) {
        const double d = std::floor(in.get<double>() + 0.5);
        if (!std::isfinite(d) || d > kWholeLimit || d < -kWholeLimit) {
            return false;
        }
        out = heldInRange(static_cast<qint64>(d));
        return true;
    }
    return false;
}

bool read(const Json& in, int& out) {
    qint64 wide = 0;
    if (!read(in, wide) || wide < INT_MIN || wide > INT_MAX) {
        return false;
    }
    out = static_cast<int>(wide);
    return true;
}

bool read(const Json& in, double& out) {
    if (!in.is_number()) {
        return false;
    }
    const double d = in.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > kWholeLimit) {
        return false;
    }
    out = std::clamp(d, -static_cast<double>(kLargestNumber), static_cast<double>(kLargestNumber));
    return true;
}

bool read(const Json& in, bool& out) {
    if (!in.is_boolean()) {
        return false;
    }
    out = in.get<bool>();
    return true;
}

bool read(const Json& in, QString& out) {
    if (!in.is_string()) {
        return false;
    }
    out = QString::fromStdString(in.get_ref<const std::string&>());
    return true;
}

Json number(double value) {
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < kWholeLimit) {
        return static_cast<qint64>(value);
    }
    return value;
}

}  // namespace tablemark::jsonvalues
