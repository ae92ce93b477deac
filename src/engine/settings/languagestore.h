#pragma once

#include "engine/persist/persistedstore.h"

namespace tablemark {

struct LanguageState {
    QString lang = QStringLiteral("ru");
};

template <class V>
void fields(V& v, LanguageState& s) {
    v("lang", s.lang);
}

// The language of the main window: "ru" (the default) or "en".
class LanguageStore : public RecordStore<LanguageState> {
    Q_OBJECT
public:
    static constexpr const char* kKey = "poker-language";

    explicit LanguageStore(KeyValueStorage& storage, QObject* parent = nullptr);

    const QString& lang() const { return m_state.lang; }
    void setLang(const QString& lang);
    // "ru" becomes "en"; anything else becomes "ru".
    void toggle();

protected:
    bool repair() override;
};

}  // namespace tablemark
