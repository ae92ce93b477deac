#pragma once

#include "engine/persistedstore.h"

namespace tablemark {

// The language of the main window: "ru" (the default) or "en".
class LanguageStore : public PersistedStore {
    Q_OBJECT
public:
    static constexpr const char* kKey = "poker-language";

    explicit LanguageStore(KeyValueStorage& storage, QObject* parent = nullptr);

    const QString& lang() const { return m_lang; }
    void setLang(const QString& lang);
    // "ru" becomes "en"; anything else becomes "ru".
    void toggle();

protected:
    void applyStored(const Json& state) override;
    bool repair() override;
    Json persistedState() const override;

private:
    QString m_lang = QStringLiteral("ru");
};

}  // namespace tablemark
