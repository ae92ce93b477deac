#pragma once

#include <QString>
#include <map>
#include <type_traits>
#include <vector>

#include "bridge/jsontext.h"
#include "engine/persist/fields.h"

// Whether a record document has the shape its field list expects before anything is taken from
// it: a list member must be a list of objects, a map member an object of lists of objects. A
// document that fails is not this program's to overwrite, so it is refused whole rather than
// read with the odd member left empty.
namespace tablemark::documentshape {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class T>
struct IsMap<std::map<K, T>> : std::true_type {};

class Check {
public:
    explicit Check(const Json& document) : m_in(document) {}

    template <class T>
    void operator()(const char* key, T&, fieldio::Flag = fieldio::Always) {
        const Json* value = jsonvalues::field(m_in, key);
        if (!value || !m_error.isEmpty()) {
            return;
        }
        if constexpr (IsVector<T>::value) {
            checkList(key, *value);
        } else if constexpr (IsMap<T>::value) {
            if (!value->is_object()) {
                fail(key, "is not an object");
                return;
            }
            for (const Json& list : *value) {
                checkList(key, list);
            }
        }
    }

    const QString& error() const { return m_error; }

private:
    void checkList(const char* key, const Json& list) {
        if (!list.is_array()) {
            fail(key, "is not a list");
            return;
        }
        for (const Json& item : list) {
            if (!item.is_object()) {
                fail(key, "holds an entry that is not an object");
                return;
            }
        }
    }
    void fail(const char* key, const char* what) {
        m_error =
            QStringLiteral("\"%1\" %2").arg(QString::fromLatin1(key), QString::fromLatin1(what));
    }

    const Json& m_in;
    QString m_error;
};

// Parses a document's text; returns why it is no document (not JSON, not an object), or "".
inline QString parse(const std::string& text, Json& out) {
    if (jsonNestedTooDeep(text)) {
        out = Json(Json::value_t::discarded);
        return QStringLiteral("the file nests values more than %1 levels deep").arg(kMaxJsonDepth);
    }
    out = Json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        return QStringLiteral("the file is not valid JSON");
    }
    if (!out.is_object()) {
        return QStringLiteral("the file does not hold a JSON object");
    }
    return {};
}

// Reads a parsed document into `out`; returns the reason it cannot be read, or "" when `out`
// now holds it.
template <class Document>
QString read(const Json& parsed, Document& out) {
    Document fresh{};
    Check check(parsed);
    fields(check, fresh);
    if (!check.error().isEmpty()) {
        return check.error();
    }
    fieldio::readOver(parsed, fresh);
    out = std::move(fresh);
    return {};
}

}  // namespace tablemark::documentshape
