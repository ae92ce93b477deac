#pragma once

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/persist/fields.h"

// List-model roles straight from a record's field list: one role per field, in list order, so a
// new field reaches the views without a second list. A field named "id" becomes "<prefix>Id"
// ("id" cannot be a delegate's property in QML).
namespace tablemark::recordroles {

namespace detail {

struct NameCollector {
    std::vector<QByteArray> names;
    template <class T>
    void operator()(const char* key, const T&, fieldio::Flag = fieldio::Always) {
        names.emplace_back(key);
    }
};

template <class T>
QVariant toVariant(const T& value);
template <class T>
QVariant toVariantWrapped(const std::optional<T>& value);
template <class T>
QVariant toVariantWrapped(const std::vector<T>& values);

template <class T>
QVariant toVariant(const T& value) {
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, double> || std::is_same_v<T, int> ||
                  std::is_same_v<T, qint64>) {
        return QVariant::fromValue(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return toVariantWrapped(value);
    }
}
template <class T>
QVariant toVariantWrapped(const std::optional<T>& value) {
    return value ? toVariant(*value) : QVariant();
}
template <class T>
QVariant toVariantWrapped(const std::vector<T>& values) {
    return static_cast<int>(values.size());  // lists show as their length
}

struct ValuePicker {
    int wanted;
    int at = 0;
    QVariant value;
    template <class T>
    void operator()(const char*, const T& v, fieldio::Flag = fieldio::Always) {
        if (at++ == wanted) {
            value = toVariant(v);
        }
    }
};

}  // namespace detail

// The record's field names from `firstRole` on.
template <class Record>
QHash<int, QByteArray> names(int firstRole, const QByteArray& idPrefix) {
    detail::NameCollector collector;
    Record probe{};
    fields(collector, probe);
    QHash<int, QByteArray> roles;
    int role = firstRole;
    for (const QByteArray& name : collector.names) {
        roles.insert(role++, name == "id" ? idPrefix + "Id" : name);
    }
    return roles;
}

template <class Record>
int count() {
    detail::NameCollector collector;
    Record probe{};
    fields(collector, probe);
    return static_cast<int>(collector.names.size());
}

// The value of the field at `index` in list order.
template <class Record>
QVariant value(const Record& record, int index) {
    detail::ValuePicker picker{index, 0, QVariant()};
    fields(picker, const_cast<Record&>(record));
    return picker.value;
}

}  // namespace tablemark::recordroles
