#include <gtest/gtest.h>

#include "reports/export/standingsworkbook.h"
#include "reports/workbookreadback.h"

namespace tablemark::test {
namespace {

// The standings read back as a spreadsheet program sees them: the season on top, one styled row
// a player with the best N shown beside the games played, and the file named after the season.
TEST(StandingsExportTest, TheStandingsReadBack) {
    Season season;
    season.name = "Зима/2026";
    season.firstDate = "2026-01-01";
    season.lastDate = "2026-03-31";
    season.points = SeasonPoints::Formula;
    season.perKnockout = 5;
    season.bestGames = 10;
    std::vector<Standing> rows{
        {1, "a", "Анна", 12, 10, 412, 1, 3, 4500},
        {2, "b", "Борис", 8, 8, 390, 2, 0, 600},
        {3, "c", "=Вера", 3, 3, 41, std::nullopt, 0, 0},
    };
    const Json book = readBack(standingsworkbook::build(season, rows, "₴"));
    ASSERT_EQ(book.size(), 1u);
    const Json& cells = book[0]["cells"];
    EXPECT_EQ(book[0]["name"], "Рейтинг");
    EXPECT_EQ(cells["A1"]["value"], "РЕЙТИНГ СЕЗОНА · Зима/2026");
    EXPECT_EQ(cells["A2"]["value"],
              "01.01.2026 – 31.03.2026  |  round(10·√n / √место), +5 за нокаут, лучшие 10 игр");
    const std::vector<std::string> heads{"Место",  "Игрок",  "Игр",     "Очки",
                                         "Лучшее", "Победы", "Призовые"};
    for (std::size_t c = 0; c < heads.size(); ++c) {
        EXPECT_EQ(cells[std::string(1, char('A' + c)) + "4"]["value"], heads[c]);
    }
    EXPECT_EQ(cells["A5"]["value"], 1);
    EXPECT_EQ(cells["B5"]["value"], "Анна");
    EXPECT_EQ(cells["C5"]["value"], "12 (10)") << "games played, the counted ones beside";
    EXPECT_EQ(cells["D5"]["value"], 412);
    EXPECT_EQ(cells["G5"]["value"], "4500₴");
    EXPECT_EQ(cells["C6"]["value"], "8");
    EXPECT_EQ(cells["E7"]["value"], "—");
    EXPECT_EQ(cells["B7"]["value"], "=Вера") << "a name is text, never a formula";
    EXPECT_TRUE(cells["D5"]["font"]["bold"].get<bool>());
    EXPECT_EQ(standingsworkbook::fileName(season), "Сезон Зима2026.xlsx");
}

}  // namespace
}  // namespace tablemark::test
