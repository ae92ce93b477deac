#pragma once

#include <QString>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "bridge/bridge.h"
#include "engine/persist/jsonvalues.h"

// Records name their fields once, in a field list that reading, writing and comparison all use:
//
//     template <class V> void fields(V& v, Level& l) { v("id", l.id); v("smallBlind",
//     l.smallBlind); }
//
// A field cannot then be written but not read, and each JSON key is spelt in one place.
namespace tablemark::fieldio {

// How a field is written; reading ignores the flag.
enum Flag {
    Always = 0,
    OmitWhenEmpty = 1,  // an absent optional, an empty text or an empty list leaves the key out
};

// Enumerations that cross the JSON boundary as text specialise this with their names:
//     template <> struct EnumText<LevelType> { static const EnumNames<LevelType>& names(); };
template <class E>
using EnumNames = std::vector<std::pair<E, const char*>>;
template <class E>
struct EnumText;

template <class E, class = void>
struct HasEnumText : std::false_type {};
template <class E>
struct HasEnumText<E, std::void_t<decltype(EnumText<E>::names())>> : std::true_type {};

template <class E>
const char* enumToText(E value) {
    for (const auto& [v, text] : EnumText<E>::names()) {
        if (v == value) {
            return text;
        }
    }
    return "";
}

template <class E>
std::optional<E> enumFromText(const std::string& text) {
    for (const auto& [v, name] : EnumText<E>::names()) {
        if (text == name) {
            return v;
        }
    }
    return std::nullopt;
}

class Writer;
class Reader;

// The members of a stored object that its record's field list does not name, kept to be written
// back unchanged; and the named members whose stored value this version could not read (a staff
// role it does not know, a text where a number belongs), kept with the value the field held
// instead, so the stored value is written back for as long as the field is left so.
// Shared and never changed, so copying a record with them costs nothing.
class UnknownMembers {
public:
    bool empty() const { return !m_members && !m_mistyped; }
    // An object; empty when nothing is kept.
    const Json& json() const { return orNone(m_members); }
    // key → {"raw": the stored value, "was": the field's value written as JSON}.
    const Json& mistyped() const { return orNone(m_mistyped); }
    void set(Json object, Json mistyped = Json::object()) {
        m_members = object.empty() ? nullptr : std::make_shared<const Json>(std::move(object));
        m_mistyped = mistyped.empty() ? nullptr : std::make_shared<const Json>(std::move(mistyped));
    }

private:
    static const Json& orNone(const std::shared_ptr<const Json>& json) {
        static const Json none = Json::object();
        return json ? *json : none;
    }
    std::shared_ptr<const Json> m_members;
    std::shared_ptr<const Json> m_mistyped;
};

// Records that carry `UnknownMembers unknownMembers` keep the members of their stored object
// that their field list does not name, and write them back unchanged after their own fields: a
// document written by a newer version of the program loses nothing when this one saves it.
template <class T, class = void>
struct KeepsUnknownMembers : std::false_type {};
template <class T>
struct KeepsUnknownMembers<T, std::void_t<decltype(std::declval<T&>().unknownMembers)>>
    : std::true_type {};

// The JSON keys of a field list, in order.
class KeyLister {
public:
    template <class T>
    void operator()(const char* key, T&, Flag = Always) {
        keys.push_back(key);
    }
    std::vector<const char*> keys;
};

// The members of `object` that the field list of `record` does not name.
template <class T>
Json unlistedMembers(const Json& object, T& record);

// True for records that have a field list.
template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(fields(std::declval<Writer&>(), std::declval<T&>()))>>
    : std::true_type {};

template <class T>
Json toJson(const T& record);

// Writes every listed field into a JSON object.
class Writer {
public:
    template <class T>
    void operator()(const char* key, const T& value, Flag flag = Always) {
        if (flag == OmitWhenEmpty && isEmpty(value)) {
            return;
        }
        m_out[key] = write(value);
    }

    Json take() { return std::move(m_out); }

    template <class T>
    static Json write(const T& value) {
        if constexpr (std::is_same_v<T, QString>) {
            return jsonvalues::text(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_same_v<T, double>) {
            return jsonvalues::number(value);
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<qint64>(value);
        } else if constexpr (std::is_enum_v<T>) {
            return enumToText(value);
        } else if constexpr (std::is_same_v<T, Json>) {
            return value;
        } else if constexpr (IsRecord<T>::value) {
            return toJson(value);
        } else {
            return writeWrapped(value);
        }
    }

private:
    template <class T>
    static Json writeWrapped(const std::optional<T>& value) {
        return value ? write(*value) : Json(nullptr);
    }
    template <class T>
    static Json writeWrapped(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& v : values) {
            array.push_back(write(v));
        }
        return array;
    }
    template <class T>
    static Json writeWrapped(const std::map<QString, T>& values) {
        Json object = Json::object();
        for (const auto& [key, v] : values) {
            object[key.toStdString()] = write(v);
        }
        return object;
    }

    template <class T>
    static bool isEmpty(const std::optional<T>& value) {
        return !value;
    }
    static bool isEmpty(const QString& value) { return value.isEmpty(); }
    template <class T>
    static bool isEmpty(const std::vector<T>& value) {
        return value.empty();
    }
    template <class T>
    static bool isEmpty(const std::map<QString, T>& value) {
        return value.empty();
    }
    template <class T>
    static bool isEmpty(const T&) {
        return false;
    }

    Json m_out = Json::object();
};

// Reads the listed fields that are present and of a fitting type; anything else leaves the
// field as it was. A nested record is read over a default-made record, so fields an older
// document lacks keep their defaults.
class Reader {
public:
    explicit Reader(const Json& object) : m_in(object) {}

    template <class T>
    void operator()(const char* key, T& value, Flag = Always) {
        if (const Json* v = jsonvalues::field(m_in, key)) {
            if (!read(*v, value)) {
                m_mistyped[key] = Json{{"raw", *v}, {"was", Writer::write(value)}};
            }
        }
    }

    // The present fields whose value did not fit, as `UnknownMembers::mistyped` keeps them.
    Json takeMistyped() { return std::move(m_mistyped); }

    // Returns whether `in` fitted the type of `out`; on false `out` is unchanged.
    template <class T>
    static bool read(const Json& in, T& out) {
        if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, bool> ||
                      std::is_same_v<T, double> || std::is_same_v<T, qint64> ||
                      std::is_same_v<T, int>) {
            return jsonvalues::read(in, out);
        } else if constexpr (std::is_enum_v<T>) {
            if (!in.is_string()) {
                return false;
            }
            const auto value = enumFromText<T>(in.get_ref<const std::string&>());
            if (value) {
                out = *value;
            }
            return value.has_value();
        } else if constexpr (std::is_same_v<T, Json>) {
            if (!in.is_object()) {
                return false;
            }
            out = in;
            return true;
        } else if constexpr (IsRecord<T>::value) {
            if (!in.is_object()) {
                return false;
            }
            T fresh{};
            Reader reader(in);
            fields(reader, fresh);
            if constexpr (KeepsUnknownMembers<T>::value) {
                fresh.unknownMembers.set(unlistedMembers(in, fresh), reader.takeMistyped());
            }
            out = std::move(fresh);
            return true;
        } else {
            return readWrapped(in, out);
        }
    }

private:
    template <class T>
    static bool readWrapped(const Json& in, std::optional<T>& out) {
        if (in.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!read(in, value)) {
            return false;
        }
        out = std::move(value);
        return true;
    }
    template <class T>
    static bool readWrapped(const Json& in, std::vector<T>& out) {
        if (!in.is_array()) {
            return false;
        }
        std::vector<T> values;
        for (const Json& item : in) {
            T value{};
            if (read(item, value)) {
                values.push_back(std::move(value));
            }
        }
        out = std::move(values);
        return true;
    }
    template <class T>
    static bool readWrapped(const Json& in, std::map<QString, T>& out) {
        if (!in.is_object()) {
            return false;
        }
        std::map<QString, T> values;
        for (auto it = in.begin(); it != in.end(); ++it) {
            T value{};
            if (read(it.value(), value)) {
                values.emplace(QString::fromStdString(it.key()), std::move(value));
            }
        }
        out = std::move(values);
        return true;
    }

    const Json& m_in;
    Json m_mistyped = Json::object();
};

// The record as a JSON object, fields in list order. The writer only reads the record.
template <class T>
Json toJson(const T& record) {
    Writer writer;
    fields(writer, const_cast<T&>(record));
    Json out = writer.take();
    if constexpr (KeepsUnknownMembers<T>::value) {
        const Json& kept = record.unknownMembers.json();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (!out.contains(it.key())) {
                out[it.key()] = it.value();
            }
        }
        const Json& mistyped = record.unknownMembers.mistyped();
        bool emptyKept = false;
        for (auto it = mistyped.begin(); it != mistyped.end(); ++it) {
            const auto own = out.find(it.key());
            if (own != out.end() && *own == it.value().at("was")) {
                *own = it.value().at("raw");
            }
            // An optional field left empty since it was read is not written: put it back below.
            emptyKept |= own == out.end() && it.value().at("was").is_null();
        }
        if (emptyKept) {
            // In the field list's order, the members this version does not know after them.
            KeyLister lister;
            fields(lister, const_cast<T&>(record));
            Json ordered = Json::object();
            for (const char* key : lister.keys) {
                if (out.contains(key)) {
                    ordered[key] = out.at(key);
                } else if (mistyped.contains(key) && mistyped.at(key).at("was").is_null()) {
                    ordered[key] = mistyped.at(key).at("raw");
                }
            }
            for (auto it = out.begin(); it != out.end(); ++it) {
                if (!ordered.contains(it.key())) {
                    ordered[it.key()] = it.value();
                }
            }
            out = std::move(ordered);
        }
    }
    return out;
}

template <class T>
Json unlistedMembers(const Json& object, T& record) {
    KeyLister lister;
    fields(lister, record);
    Json rest = Json::object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const bool listed = std::any_of(lister.keys.begin(), lister.keys.end(), [&](const char* k) {
            return std::strcmp(k, it.key().c_str()) == 0;
        });
        if (!listed) {
            rest[it.key()] = it.value();
        }
    }
    return rest;
}

// Lays the fields present in `object` over `record`.
template <class T>
void readOver(const Json& object, T& record) {
    Reader reader(object);
    fields(reader, record);
    if constexpr (KeepsUnknownMembers<T>::value) {
        record.unknownMembers.set(unlistedMembers(object, record), reader.takeMistyped());
    }
}

// A record read from a JSON object over the record's defaults.
template <class T>
T fromJson(const Json& object) {
    T record{};
    readOver(object, record);
    return record;
}

// Field-by-field equality through the field list.
template <class T>
bool same(const T& a, const T& b) {
    return toJson(a) == toJson(b);
}

}  // namespace tablemark::fieldio

namespace tablemark {
using fieldio::fromJson;
using fieldio::toJson;
}  // namespace tablemark
