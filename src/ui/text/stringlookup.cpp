/*
 * Reads texts from the table of the language the store holds at that moment, so no text is cached
 * here. m_lastLang serves only to tell a change of language from the store's other changes.
 */
#include "ui/text/stringlookup.h"

#include "engine/settings/languagestore.h"
#include "ui/uicontext.h"

namespace tablemark {

// Section "staff" with key "onShift" looks up "staff.onShift".
QString StringSection::operator[](const QString& key) const {
    return m_strings->t(m_section + QLatin1Char('.') + key);
}

StringLookup::StringLookup(LanguageStore& language, QObject* parent)
    : QObject(parent), m_language(language), m_lastLang(language.lang()) {
    connect(&language, &LanguageStore::changed, this, [this] {
        if (m_language.lang() != m_lastLang) {
            m_lastLang = m_language.lang();
            emit langChanged();
        }
    });
}

QString StringLookup::lang() const {
    return m_language.lang();
}

const StringTable& StringLookup::current() const {
    return StringTable::forLanguage(m_language.lang());
}

StringLookup* StringsForeign::create(QQmlEngine*, QJSEngine* engine) {
    return singletonFor(&UiContext::strings, engine);
}

}  // namespace tablemark
