/*
 * Holds the interface language code and carries it to and from storage. A change through `setLang`
 * or `toggle` is committed at once, while a loaded code passes through `applyStored` and is
 * corrected by `repair`.
 */
#include "engine/languagestore.h"

#include "engine/jsonread.h"

namespace tablemark {

LanguageStore::LanguageStore(KeyValueStorage& storage, QObject* parent)
    : PersistedStore(storage, kKey, parent) {}

void LanguageStore::setLang(const QString& lang) {
    m_lang = lang;
    commit();
}

void LanguageStore::toggle() { setLang(m_lang == QLatin1String("ru") ? QStringLiteral("en")
                                                                      : QStringLiteral("ru")); }

void LanguageStore::applyStored(const Json& state) { jsonread::read(state, "lang", m_lang); }

// Returns true only when it replaced the code, so the caller can tell that the state differs from
// what was stored.
bool LanguageStore::repair() {
    // Only two tables exist; any other stored code falls back to Russian.
    if (m_lang == QLatin1String("ru") || m_lang == QLatin1String("en")) {
        return false;
    }
    m_lang = QStringLiteral("ru");
    return true;
}

Json LanguageStore::persistedState() const { return Json{{"lang", jsonread::text(m_lang)}}; }

}  // namespace tablemark
