#pragma once

#include <QString>

namespace tablemark {

struct Deal;
class StringTable;

// A deal in one line, for the screens, the history and print: its method, the amount kept back
// for the play-on and the unit it was rounded to ("ICM · на игру 500 ₴ · округление до 10").
QString dealSummary(const Deal& deal, const StringTable& strings, const QString& currency);

}  // namespace tablemark
