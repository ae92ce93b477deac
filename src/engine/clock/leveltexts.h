#pragma once

#include <QString>

namespace tablemark {

class StringTable;
struct ClockView;

// How the operator's screens name the current and the next level, in the window's language.
struct LevelTexts {
    QString title;   // "Уровень 03"
    QString blinds;  // "100/200"
    QString ante;    // "Анте 25", or ""
    QString next;  // "200/400 (50)", "Перерыв · 15 мин", the registration's close; or ""
};

LevelTexts levelTexts(const ClockView& clock, const StringTable& strings);

}  // namespace tablemark
