/*
 * Loads one language's texts from a JSON resource and answers lookups by dotted key. All lookups
 * go through find(), which returns a pointer into m_tree or null; text() and list() then check the
 * value's type, and count() picks a plural form from a list.
 */
#include "engine/text/stringtable.h"

#include <QFile>

#include "engine/text/format.h"
#include "engine/text/plural.h"

namespace tablemark {

StringTable::StringTable(const QString& resource) {
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly)) {
        // Parsing is told not to throw. Broken JSON gives a discarded value and an unopened file
        // leaves m_tree null, so the single is_object() test below catches both and stops the
        // program.
        m_tree = Json::parse(file.readAll().toStdString(), nullptr, false);
    }
    if (!m_tree.is_object()) {
        qFatal("string table %s is missing or broken", qPrintable(resource));
    }
}

const StringTable& StringTable::russian() {
    // Loaded on first use and kept until the program ends, so references to the table stay valid.
    static const StringTable table(QStringLiteral(":/tablemark/strings/ru.json"));
    return table;
}

const StringTable& StringTable::english() {
    static const StringTable table(QStringLiteral(":/tablemark/strings/en.json"));
    return table;
}

const StringTable& StringTable::forLanguage(const QString& lang) {
    return lang == QLatin1String("en") ? english() : russian();
}

const Json* StringTable::find(const QString& dottedKey) const {
    // Only the first dot splits the key: "a.b.c" means key "b.c" in section "a". A key with no
    // dot, or starting with one, is not found.
    const int dot = dottedKey.indexOf(QLatin1Char('.'));
    if (dot <= 0) {
        return nullptr;
    }
    const auto section = m_tree.find(dottedKey.left(dot).toStdString());
    if (section == m_tree.end() || !section->is_object()) {
        return nullptr;
    }
    const auto value = section->find(dottedKey.mid(dot + 1).toStdString());
    return value == section->end() ? nullptr : &*value;
}

QString StringTable::text(const QString& dottedKey) const {
    const Json* value = find(dottedKey);
    return value && value->is_string()
               ? QString::fromStdString(value->get_ref<const std::string&>())
               : QString();
}

QStringList StringTable::list(const QString& dottedKey) const {
    QStringList out;
    if (const Json* value = find(dottedKey); value && value->is_array()) {
        for (const Json& item : *value) {
            out << QString::fromStdString(item.get<std::string>());
        }
    }
    return out;
}

QString StringTable::count(const QString& dottedKey, qint64 n) const {
    const QStringList forms = list(dottedKey);
    if (forms.isEmpty()) {
        return {};
    }
    const qint64 whole = n < 0 ? -n : n;
    // Three or more forms follow the Slavic rule. With two, 1 and -1 take the first and everything
    // else, 0 included, the last; a lone form serves every count.
    const qsizetype form = forms.size() >= 3 ? plural::slavicForm(n)
                           : whole == 1      ? 0
                                             : forms.size() - 1;
    return forms.at(form).arg(format::number(static_cast<double>(n)));
}

bool StringTable::contains(const QString& dottedKey) const {
    // True for a value of any type, so text() can still return "" for a key that is contained,
    // such as a list.
    return find(dottedKey) != nullptr;
}

std::vector<QString> StringTable::keys() const {
    std::vector<QString> out;
    for (const auto& [section, texts] : m_tree.items()) {
        for (const auto& [key, value] : texts.items()) {
            out.push_back(QString::fromStdString(section + "." + key));
        }
    }
    return out;
}

}  // namespace tablemark
