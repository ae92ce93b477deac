#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>
#include <map>

#include "records/database/dbplayer.h"
#include "records/league/standings.h"
#include "records/recordfixture.h"
#include "records/session/sessionrecord.h"

namespace tablemark::test {
namespace {

// The league fixture: 60 regulars (registered in order) and 30 games of 20 each, from
// 2026-01-01 on, one a day. In game g, the player at k (0-based) finishes k + 1: that is player
// (7g + 3k) mod 60. The winner knocked out three, second two; prizes 1000 / 600 / 400.
constexpr int kPlayers = 60;
constexpr int kGames = 30;
constexpr int kField = 20;

qint64 evening(int day) {
    return QDateTime(QDate(2026, 1, 1).addDays(day), QTime(20, 0)).toMSecsSinceEpoch();
}

int playerAt(int game, int k) {
    return (7 * game + 3 * k) % kPlayers;
}

QString idOf(int player) {
    return QStringLiteral("p%1").arg(player, 2, 10, QLatin1Char('0'));
}

PlayerDatabase league() {
    PlayerDatabase db;
    for (int i = 0; i < kPlayers; ++i) {
        db.dbPlayers.push_back(
            {idOf(i), QStringLiteral("Игрок %1").arg(i), {}, {}, {}, 1'700'000'000'000 + i, 0, {}});
    }
    for (int g = 0; g < kGames; ++g) {
        for (int k = 0; k < kField; ++k) {
            GameRecord r;
            r.tournamentName = QStringLiteral("Вечер %1").arg(g + 1);
            r.date = evening(g);
            r.placement = k + 1;
            r.totalPlayers = kField;
            r.prize = k == 0 ? 1000 : k == 1 ? 600 : k == 2 ? 400 : 0;
            r.ratingPoints = ratingPointsForPlace(k + 1);
            if (k < 2) {
                r.knockouts = 3 - k;
            }
            r.id = QStringLiteral("g%1-%2").arg(g).arg(k);
            db.gameHistory[idOf(playerAt(g, k))].push_back(r);
        }
    }
    return db;
}

Season season(SeasonPoints rule, int best = 0) {
    Season s;
    s.name = QStringLiteral("Зима");
    s.firstDate = QStringLiteral("2026-01-01");
    s.lastDate = QStringLiteral("2026-03-31");
    s.points = rule;
    s.table = {25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
    s.formulaBase = 10;
    s.participation = 2;
    s.perKnockout = 5;
    s.bestGames = best;
    return s;
}

// Each player's points worked out from the fixture's own rule, game by game, not from records.
std::map<QString, qint64> expectedPoints(const Season& s) {
    std::map<QString, std::vector<qint64>> scores;
    for (int g = 0; g < kGames; ++g) {
        for (int k = 0; k < kField; ++k) {
            const int place = k + 1;
            qint64 p = s.participation + s.perKnockout * (k == 0 ? 3 : k == 1 ? 2 : 0);
            if (s.points == SeasonPoints::Rating) {
                static const qint64 rating[] = {10, 8, 6, 3, 2, 2, 2, 2, 2};
                p += place <= 9 ? rating[k] : 1;
            } else if (s.points == SeasonPoints::Table) {
                p += k < 10 ? s.table[static_cast<std::size_t>(k)] : 0;
            } else {
                p += std::llround(10.0 * std::sqrt(20.0) / std::sqrt(double(place)));
            }
            scores[idOf(playerAt(g, k))].push_back(p);
        }
    }
    std::map<QString, qint64> totals;
    for (auto& [id, list] : scores) {
        std::sort(list.rbegin(), list.rend());
        const std::size_t n =
            s.bestGames > 0 ? std::min<std::size_t>(s.bestGames, list.size()) : list.size();
        for (std::size_t i = 0; i < n; ++i) {
            totals[id] += list[i];
        }
    }
    return totals;
}

// Under each rule, with all games and with the best five, every regular's points equal the
// fixture's own count; the table is in order with the ties broken as the rules say.
TEST(StandingsTest, ThirtyGamesOfSixtyPlayersUnderEachRule) {
    const PlayerDatabase db = league();
    for (const SeasonPoints rule :
         {SeasonPoints::Rating, SeasonPoints::Table, SeasonPoints::Formula}) {
        for (const int best : {0, 5}) {
            SCOPED_TRACE(std::string(fieldio::enumToText(rule)) + " best " + std::to_string(best));
            const Season s = season(rule, best);
            const std::vector<Standing> rows = standings::compute(s, db);
            const std::map<QString, qint64> expected = expectedPoints(s);
            ASSERT_EQ(rows.size(), expected.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const Standing& r = rows[i];
                EXPECT_EQ(r.rank, static_cast<int>(i) + 1);
                EXPECT_EQ(r.points, expected.at(r.playerId)) << r.playerId.toStdString();
                EXPECT_EQ(r.games, 10) << "30 games of 20 seat each of 60 ten times";
                EXPECT_EQ(r.counted, best > 0 ? best : 10);
                if (i > 0) {
                    const Standing& above = rows[i - 1];
                    EXPECT_GE(above.points, r.points);
                    if (above.points == r.points) {
                        EXPECT_GE(above.wins, r.wins);
                    }
                }
            }
        }
    }
    // A worked line: round(10·√20 / √1) = 45 for a win, √20/√4 gives 22.
    GameRecord win;
    win.placement = 1;
    win.totalPlayers = 20;
    Season plain = season(SeasonPoints::Formula);
    plain.participation = 0;
    plain.perKnockout = 0;
    EXPECT_EQ(standings::pointsOf(plain, win), 45);
    win.placement = 4;
    EXPECT_EQ(standings::pointsOf(plain, win), 22);
}

// Level on points: more wins first, then the better best place, then the earlier registered;
// games outside the season's days do not count, and nor do players without a game in them.
TEST(StandingsTest, TiesAndTheSeasonsDays) {
    PlayerDatabase db;
    const auto add = [&](const char* id, qint64 created) {
        db.dbPlayers.push_back({id, id, {}, {}, {}, created, 0, {}});
    };
    add("late", 300);
    add("early", 100);
    add("winner", 200);
    add("third", 50);
    add("absent", 10);
    const auto game = [&](const char* id, int day, std::optional<qint64> place, qint64 rating) {
        GameRecord r;
        r.date = evening(day);
        r.placement = place;
        r.totalPlayers = 9;
        r.ratingPoints = rating;
        db.gameHistory[id].push_back(r);
    };
    game("winner", 1, 1, 10);  // 10 points, a win
    game("early", 2, 2, 8);    // 10 points, best 2nd
    game("early", 3, 9, 2);
    game("late", 4, 2, 8);  // 10 points, best 2nd, registered after "early"
    game("late", 5, 9, 2);
    game("third", 6, 3, 6);  // 10 points, best 3rd
    game("third", 7, 4, 4);
    game("absent", 200, 1, 10);  // after the season
    game("third", -1, 1, 10);    // the day before it
    Season s = season(SeasonPoints::Rating);
    s.participation = 0;
    s.perKnockout = 0;
    const std::vector<Standing> rows = standings::compute(s, db);
    std::vector<QString> order;
    for (const Standing& r : rows) {
        order.push_back(r.playerId);
        EXPECT_EQ(r.points, 10) << r.playerId.toStdString();
    }
    EXPECT_EQ(order, (std::vector<QString>{"winner", "early", "late", "third"}));
    EXPECT_EQ(rows[0].wins, 1);
    EXPECT_EQ(rows[3].bestPlace, 3);
    EXPECT_EQ(rows[3].games, 2) << "the game before the season is not its";
}

// A season is kept only with a name, real dates in order and no negative points; the store
// adds it with an id, replaces it by id and removes it; an older document reads with none.
TEST_F(RecordTest, SeasonsAreCheckedAndKeptInTheDatabase) {
    load();
    Season s = season(SeasonPoints::Table);
    const std::pair<std::function<void(Season&)>, const char*> refusals[] = {
        {[](Season& x) { x.name = "  "; }, "season.needsName"},
        {[](Season& x) { x.lastDate = "2025-12-31"; }, "season.badDates"},
        {[](Season& x) { x.firstDate = "2026-02-30"; }, "season.badDates"},
        {[](Season& x) { x.perKnockout = -1; }, "season.negative"},
        {[](Season& x) { x.table = {}; }, "season.needsTable"},
    };
    for (const auto& [spoil, why] : refusals) {
        Season bad = s;
        spoil(bad);
        EXPECT_STREQ(database.saveSeason(bad), why);
    }
    EXPECT_TRUE(database.seasons().empty());
    ASSERT_EQ(database.saveSeason(s), nullptr);
    ASSERT_EQ(database.seasons().size(), 1u);
    Season kept = database.seasons().front();
    EXPECT_FALSE(kept.id.isEmpty());
    kept.name = "Зима 2026";
    ASSERT_EQ(database.saveSeason(kept), nullptr);
    ASSERT_EQ(database.seasons().size(), 1u);
    EXPECT_EQ(database.season(kept.id)->name, "Зима 2026");
    const Json stored = saved("save_player_database").back();
    EXPECT_EQ(stored["seasons"][0]["points"], "table");
    EXPECT_TRUE(database.removeSeason(kept.id));
    EXPECT_TRUE(database.seasons().empty());
    EXPECT_FALSE(saved("save_player_database").back().contains("seasons"));
}

}  // namespace
}  // namespace tablemark::test
