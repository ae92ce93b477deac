#pragma once

#include <QString>

// The texts every screen, the projector and the export show for times, money and blinds.
namespace tablemark::format {

// "h:mm:ss" from one hour on, else "mm:ss".
QString clockText(qint64 seconds);
// Remaining time: whole seconds rounded up, never below 0 (59,001 ms gives "01:00").
QString remainingText(qint64 ms);
// Elapsed time: whole seconds rounded down.
QString elapsedText(qint64 ms);
// A number in the Ukrainian digit grouping (U+00A0 between groups); fractions keep up to three
// digits.
QString number(double value);
// The number followed directly by the symbol; "₴" when none is given.
QString money(double amount, const QString& currency = QStringLiteral("₴"));
// "100/200", with " (25)" for an ante above 0.
QString blinds(qint64 smallBlind, qint64 bigBlind, qint64 ante = 0);

}  // namespace tablemark::format
