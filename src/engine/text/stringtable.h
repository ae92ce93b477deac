#pragma once

#include <QStringList>
#include <vector>

#include "bridge/bridge.h"

namespace tablemark {

// One language's texts of the main window: sections of keyed texts, addressed by dotted keys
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
    // A count in words, from the key's forms with "%1" for the number: Russian lists three
    // ("%1 игра", "%1 игры", "%1 игр"), English two ("%1 game", "%1 games"). The number is
    // grouped as every figure is.
    QString count(const QString& dottedKey, qint64 n) const;
    bool contains(const QString& dottedKey) const;

    // Every dotted key, in table order.
    std::vector<QString> keys() const;
    const Json& tree() const { return m_tree; }

private:
    explicit StringTable(const QString& resource);
    const Json* find(const QString& dottedKey) const;

    Json m_tree;
};

}  // namespace tablemark
