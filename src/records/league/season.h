#pragma once

#include <QString>
#include <vector>

#include "engine/persist/fields.h"

namespace tablemark {

// How a season scores a game.
enum class SeasonPoints {
    Rating,   // the rating points the game earned (the program's points per place)
    Table,    // a fixed number of points per place, first place first
    Formula,  // round(base · √(field size) / √place)
};

// A league season of the club's regulars: its name and dates, how a game is scored and which
// games count. Only the rules are kept; the standings are worked out from the game records.
struct Season {
    QString id;
    QString name;
    QString firstDate;  // "2026-01-01", the first day that counts
    QString lastDate;   // "2026-03-31", the last day that counts
    SeasonPoints points = SeasonPoints::Rating;
    std::vector<qint64> table;  // points for 1st, 2nd, ...; places beyond the table score 0
    qint64 formulaBase = 10;
    qint64 participation = 0;  // points for every game played
    qint64 perKnockout = 0;    // points for every player knocked out
    int bestGames = 0;         // only each player's best N games count; 0 counts them all
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, Season& s) {
    v("id", s.id);
    v("name", s.name);
    v("firstDate", s.firstDate);
    v("lastDate", s.lastDate);
    v("points", s.points);
    v("table", s.table, fieldio::OmitWhenEmpty);
    v("formulaBase", s.formulaBase);
    v("participation", s.participation);
    v("perKnockout", s.perKnockout);
    v("bestGames", s.bestGames);
}

}  // namespace tablemark

namespace tablemark::fieldio {

template <>
struct EnumText<SeasonPoints> {
    static const EnumNames<SeasonPoints>& names() {
        static const EnumNames<SeasonPoints> n{{SeasonPoints::Rating, "rating"},
                                               {SeasonPoints::Table, "table"},
                                               {SeasonPoints::Formula, "formula"}};
        return n;
    }
};

}  // namespace tablemark::fieldio
