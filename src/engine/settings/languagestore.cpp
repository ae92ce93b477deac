#include "engine/settings/languagestore.h"

namespace tablemark {

LanguageStore::LanguageStore(KeyValueStorage& storage, QObject* parent)
    : RecordStore(storage, kKey, parent) {}

void LanguageStore::setLang(const QString& lang) {
    update([&](LanguageState& s) { s.lang = lang; });
}

void LanguageStore::toggle() {
    setLang(lang() == QLatin1String("ru") ? QStringLiteral("en") : QStringLiteral("ru"));
}

bool LanguageStore::repair() {
    // Only two tables exist; any other stored code falls back to Russian.
    if (lang() == QLatin1String("ru") || lang() == QLatin1String("en")) {
        return false;
    }
    m_state.lang = QStringLiteral("ru");
    return true;
}

}  // namespace tablemark
