/*
 * Builds the texts for the current and the next row from a computed clock view, taking words from
 * the string table and amounts from the shared formatter. A row the view does not hold leaves its
 * texts empty.
 */
#include "engine/clock/leveltexts.h"

#include <cmath>

#include "engine/clock/clockview.h"
#include "engine/text/format.h"
#include "engine/text/stringtable.h"

namespace tablemark {

LevelTexts levelTexts(const ClockView& clock, const StringTable& strings) {
    const auto t = [&](const char* key) { return strings.text(QString::fromLatin1(key)); };
    LevelTexts texts;
    if (const auto& level = clock.currentLevel) {
        // The blind number is padded to two digits: 3 becomes "03", 12 stays as it is.
        texts.title = t("timer.level") + QLatin1Char(' ') +
                      QStringLiteral("%1").arg(clock.blindLevelNumber, 2, 10, QLatin1Char('0'));
        texts.blinds = format::blinds(level->smallBlind, level->bigBlind);
        if (level->ante > 0) {
            texts.ante = t("timer.ante") + QLatin1Char(' ') +
                         format::number(static_cast<double>(level->ante));
        }
    }
    if (const auto& next = clock.nextLevel) {
        // The two special kinds are tested first, since whatever falls through is written as
        // blinds.
        if (next->type == LevelType::RegistrationClose) {
            texts.next = t("blindStructure.regCloseLabel");
        } else if (next->type == LevelType::Break) {
            // Seconds to whole minutes, halves up: 90 s gives 2, 89 s gives 1.
            const qint64 minutes = static_cast<qint64>(std::floor(next->duration / 60.0 + 0.5));
            texts.next = t("timer.breakTime") + QStringLiteral(" · ") + QString::number(minutes) +
                         QLatin1Char(' ') + t("blindStructure.minutes");
        } else {
            texts.next = format::blinds(next->smallBlind, next->bigBlind, next->ante);
        }
    }
    return texts;
}

}  // namespace tablemark
