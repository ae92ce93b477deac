#pragma once

#include <vector>

#include "records/league/standings.h"
#include "reports/export/workbook.h"

// A league season's standings as a workbook: the season's name, days and rules on top, then one
// row a player (rank, player, games, points, best place, wins, prize money), styled like the
// session's workbook.
namespace tablemark::standingsworkbook {

workbook::Workbook build(const Season& season, const std::vector<Standing>& rows,
                         const QString& currency);
// "Сезон <name>.xlsx", letters, digits and spaces of the name only.
QString fileName(const Season& season);

}  // namespace tablemark::standingsworkbook
