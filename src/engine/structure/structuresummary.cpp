/*
 * Condenses a saved structure into the few facts a template card shows and words a length in
 * minutes. summarize() makes one pass over the rows, and durationText() takes whole minutes such
 * as its total.
 */
#include "engine/structure/structuresummary.h"

namespace tablemark {

namespace {
QString blindsOf(const Level& l) {
    return QString::number(l.smallBlind) + QLatin1Char('/') + QString::number(l.bigBlind);
}
}  // namespace

StructureSummary summarize(const CustomTemplate& tpl) {
    StructureSummary s;
    qint64 seconds = 0;
    const Level* first = nullptr;
    const Level* last = nullptr;
    for (const Level& l : tpl.levels) {
        // Breaks and markers count towards the length, though not towards the levels.
        seconds += l.duration;
        if (l.isBlind()) {
            ++s.levelCount;
            // The first blind row is kept while the last is overwritten; with a single one both
            // ends of the range are the same.
            first = first ? first : &l;
            last = &l;
        }
    }
    // Adding half a minute rounds: 89 seconds give 1, 90 give 2.
    s.totalDurationMinutes = (seconds + 30) / 60;
    s.blindRange =
        first ? blindsOf(*first) + QStringLiteral(" → ") + blindsOf(*last) : QStringLiteral("—");
    // An empty settings object counts as no settings.
    s.hasConfig = tpl.config && tpl.config->is_object() && !tpl.config->empty();
    s.hasPayouts = tpl.payoutStructure.has_value();
    return s;
}

QString durationText(qint64 minutes, const QString& hoursUnit, const QString& minutesUnit) {
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    const QString tilde = QStringLiteral("~");
    if (hours <= 0) {
        return tilde + QString::number(rest) + minutesUnit;
    }
    QString text = tilde + QString::number(hours) + hoursUnit;
    // Full hours drop the minutes: 285 gives 4 and 45, 120 only 2.
    if (rest > 0) {
        text += QLatin1Char(' ') + QString::number(rest) + minutesUnit;
    }
    return text;
}

}  // namespace tablemark
