/*
 * Builds the one-line description of a deal, joining the method's text, looked up by its stored
 * name, with the save and unit parts that apply.
 */
#include "engine/prizes/dealwords.h"

#include <QStringList>

#include "engine/prizes/dealterms.h"
#include "engine/text/format.h"
#include "engine/text/stringtable.h"

namespace tablemark {

QString dealSummary(const Deal& deal, const StringTable& strings, const QString& currency) {
    QStringList parts;
    parts << strings.text(QStringLiteral("deal.") +
                          QLatin1String(fieldio::enumToText(deal.method)));
    if (deal.save > 0) {
        parts << strings.text(QStringLiteral("deal.savePart"))
                     .arg(format::money(static_cast<double>(deal.save), currency));
    }
    // Rounding to 1 is left unmentioned, and custom amounts are not rounded by split.
    if (deal.unit > 1 && deal.method != DealMethod::Custom) {
        parts << strings.text(QStringLiteral("deal.unitPart")).arg(deal.unit);
    }
    return parts.join(QStringLiteral(" · "));
}

}  // namespace tablemark
