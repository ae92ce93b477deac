/*
 * Keeps Qt's own message catalogues in step with the program's language. The constructor applies
 * the current language once, and each langChanged runs apply() again, which takes the old
 * catalogues out, loads the new ones and has QML evaluate its translated texts anew.
 */
#include "ui/text/qttranslations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QQmlEngine>

#include "ui/text/stringlookup.h"

namespace tablemark {

QtTranslations::QtTranslations(const StringLookup& strings, QQmlEngine& engine, QObject* parent)
    : QObject(parent), m_strings(strings), m_engine(engine) {
    connect(&strings, &StringLookup::langChanged, this, &QtTranslations::apply);
    apply();
}

QtTranslations::~QtTranslations() {
    QCoreApplication::removeTranslator(&m_base);
    QCoreApplication::removeTranslator(&m_quick);
}

void QtTranslations::apply() {
    // Both are taken out first, so a language whose catalogue fails to load doesn't leave the
    // previous one's texts in force; removing a translator that isn't installed has no effect.
    QCoreApplication::removeTranslator(&m_base);
    QCoreApplication::removeTranslator(&m_quick);
    m_loaded.clear();
    const QString lang = m_strings.lang();
    if (lang != QLatin1String("en")) {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        const std::pair<QTranslator*, const char*> catalogues[] = {{&m_base, "qtbase_"},
                                                                   {&m_quick, "qtdeclarative_"}};
        for (const auto& [translator, prefix] : catalogues) {
            const QString name = QLatin1String(prefix) + lang;
            if (translator->load(name, folder)) {
                QCoreApplication::installTranslator(translator);
                m_loaded << name;
            } else {
                qInfo().noquote() << "[language] Qt's catalogue" << name << "is not installed";
            }
        }
    }
    m_engine.retranslate();
}

}  // namespace tablemark
