#pragma once

#include <QObject>
#include <QStringList>
#include <vector>

#include "bridge/bridge.h"

namespace tablemark {

class LanguageStore;

// One language's texts of the main window: 21 sections of keyed texts, addressed by dotted keys
// ("nav.timer"). The Russian and the English table hold the same keys in the same order.
class StringTable {
public:
    static const StringTable& russian();
    static const StringTable& english();
    // "en" gives English; every other code gives Russian.
    static const StringTable& forLanguage(const QString& lang);

    // The text at a dotted key, or "" when the table has no such text (there is no fallback
    // to the other table).
    QString text(const QString& dottedKey) const;
    // A list value (`reports.months`), or an empty list.
    QStringList list(const QString& dottedKey) const;
    bool contains(const QString& dottedKey) const;

    // Every dotted key, in table order.
    std::vector<QString> keys() const;
    const Json& tree() const { return m_tree; }

private:
    explicit StringTable(const QString& resource);
    const Json* find(const QString& dottedKey) const;

    Json m_tree;
};

class Strings;

// A handle on one section that reads through to the language in force at each lookup.
class StringSection {
public:
    StringSection(const Strings& strings, QString section)
        : m_strings(&strings), m_section(std::move(section)) {}
    QString operator[](const QString& key) const;

private:
    const Strings* m_strings;
    QString m_section;
};

// Looks texts up in the table of the language chosen at the moment of the lookup.
class Strings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString lang READ lang NOTIFY langChanged)
public:
    explicit Strings(LanguageStore& language, QObject* parent = nullptr);

    QString lang() const;
    const StringTable& current() const;

    Q_INVOKABLE QString t(const QString& dottedKey) const { return current().text(dottedKey); }
    Q_INVOKABLE QStringList list(const QString& dottedKey) const {
        return current().list(dottedKey);
    }
    StringSection section(const QString& name) const { return StringSection(*this, name); }

signals:
    void langChanged();

private:
    LanguageStore& m_language;
    QString m_lastLang;
};

}  // namespace tablemark
