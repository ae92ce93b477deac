#pragma once

#include <QObject>
#include <QTranslator>

class QQmlEngine;

namespace tablemark {

class StringLookup;

// Qt's own texts (the file dialogs' buttons and labels) in the program's language: Qt's
// translation catalogues of that language are installed, and swapped when the language changes.
class QtTranslations : public QObject {
    Q_OBJECT
public:
    QtTranslations(const StringLookup& strings, QQmlEngine& engine, QObject* parent = nullptr);
    ~QtTranslations() override;

    // The catalogues in force ("qtbase_ru", …); none for English, Qt's own language.
    QStringList loaded() const { return m_loaded; }

private:
    void apply();

    const StringLookup& m_strings;
    QQmlEngine& m_engine;
    QTranslator m_base;
    QTranslator m_quick;
    QStringList m_loaded;
};

}  // namespace tablemark
