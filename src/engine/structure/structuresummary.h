#pragma once

#include "engine/structure/customtemplate.h"

namespace tablemark {

// What a template card shows about a saved structure.
struct StructureSummary {
    int levelCount = 0;               // rows of type "blind"
    qint64 totalDurationMinutes = 0;  // all rows, rounded half up
    QString blindRange;               // "25/50 → 5000/10000", or "—" without a blind row
    bool hasConfig = false;
    bool hasPayouts = false;
};

StructureSummary summarize(const CustomTemplate& tpl);

// "~5ч 30мин", "~5ч" or "~45мин" for a length in whole minutes, with the language's units.
QString durationText(qint64 minutes, const QString& hoursUnit, const QString& minutesUnit);

}  // namespace tablemark
