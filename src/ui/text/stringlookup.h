#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QStringList>

#include "engine/text/stringtable.h"

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class LanguageStore;
class StringLookup;

// A handle on one section that reads through to the language in force at each lookup.
class StringSection {
public:
    StringSection(const StringLookup& strings, QString section)
        : m_strings(&strings), m_section(std::move(section)) {}
    QString operator[](const QString& key) const;

private:
    const StringLookup* m_strings;
    QString m_section;
};

// Looks texts up in the table of the language chosen at the moment of the lookup.
class StringLookup : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString lang READ lang NOTIFY langChanged)
public:
    explicit StringLookup(LanguageStore& language, QObject* parent = nullptr);

    QString lang() const;
    const StringTable& current() const;

    Q_INVOKABLE QString t(const QString& dottedKey) const { return current().text(dottedKey); }
    Q_INVOKABLE QStringList list(const QString& dottedKey) const {
        return current().list(dottedKey);
    }
    // "3 призовых места", "1 game": see StringTable::count.
    Q_INVOKABLE QString count(const QString& dottedKey, double n) const {
        return current().count(dottedKey, static_cast<qint64>(n));
    }
    StringSection section(const QString& name) const { return StringSection(*this, name); }

signals:
    void langChanged();

private:
    LanguageStore& m_language;
    QString m_lastLang;
};

// QML's `Strings` singleton: the application's one lookup.
struct StringsForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::StringLookup)
    QML_NAMED_ELEMENT(Strings)
    QML_SINGLETON
public:
    static StringLookup* create(QQmlEngine*, QJSEngine* engine);
};

// A key of the string tables written in a C++ table; the key check of the tests finds it.
constexpr const char* textKey(const char* dottedKey) {
    return dottedKey;
}

}  // namespace tablemark
