/*
 * Drives the player database store of the RecordTest fixture through search, enrolment,
 * statistics, rating and edits. The tests call load() first, with no text or with a document of
 * their own, because the helper that adds players relies on the store accepting edits. Results are
 * read back in two ways: from the store's own queries, or from the JSON documents that saved()
 * returns for the save command. Players are referred to by the id the store gave them, and that
 * same id keys their games in the history.
 */
#include "recordfixture.h"

namespace tablemark::test {
namespace {

// Builds a record whose net result follows from the other arguments: game(1, 5000, 1000, 10) nets
// 4000. The id is left unset; the store supplies one when the record is added.
GameRecord game(std::optional<qint64> place, qint64 prize, qint64 spent, qint64 points) {
    GameRecord r;
    r.tournamentName = "Friday";
    r.placement = place;
    r.prize = prize;
    r.totalSpent = spent;
    r.netResult = prize - spent;
    r.ratingPoints = points;
    return r;
}

class PlayerDatabaseTest : public RecordTest {
protected:
    // Returns the id of the new player. The result is dereferenced unchecked, so the store must be
    // accepting edits: after a failed load it returns no player.
    QString add(const char* name, const char* nickname = "", const char* phone = "") {
        return database
            .addDbPlayer({QString::fromUtf8(name),
                          QString::fromUtf8(nickname),
                          QString::fromUtf8(phone),
                          {}})
            ->id;
    }
};

TEST_F(PlayerDatabaseTest, SearchFindsNamesAndNicknamesWithoutCaseAndPhonesAsText) {
    load();
    add("Anna", "", "+380 67 111");
    add("Boris", "Joanna", "050 222");
    add("Олег", "Шарк", "067-333");
    // Queries are trimmed and matched as substrings. "  ANN " finds Anna by name and Boris through
    // the nickname Joanna. "67" finds two phones, but "067" misses "+380 67 111", where a space
    // parts the 0 from the 67. A blank query lists everybody.
    struct Case {
        const char* query;
        std::vector<const char*> names;
    } cases[] = {
        {"  ANN ", {"Anna", "Boris"}},      {"067", {"Олег"}},
        {"67", {"Anna", "Олег"}},           {"ШАРК", {"Олег"}},
        {"   ", {"Anna", "Boris", "Олег"}}, {"zzz", {}},
    };
    for (const Case& c : cases) {
        std::vector<QString> names;
        for (const DbPlayer* p : database.searchDbPlayers(QString::fromUtf8(c.query))) {
            names.push_back(p->name);
        }
        // The lists are compared with their order, so matches must come in the order the players
        // were added.
        std::vector<QString> expected;
        for (const char* n : c.names) {
            expected.push_back(QString::fromUtf8(n));
        }
        EXPECT_EQ(names, expected) << c.query;
    }
    // Registration sees the same players, with an empty nickname as none.
    const auto found = database.searchPlayers("anna");
    ASSERT_EQ(found.size(), 2u);
    // Anna was stored with an empty nickname, which must come out here as no value and not as an
    // empty string.
    EXPECT_FALSE(found[0].nickname.has_value());
    EXPECT_EQ(found[1].nickname, QString("Joanna"));
}

// A player typed by name joins the database: as the one regular of that very name, or as a new
// one when there is none or more than one.
TEST_F(PlayerDatabaseTest, EnrollingFindsTheOneNamesakeOrAddsAPlayer) {
    load();
    const QString anna = add("Anna");
    add("Oleg");
    // Differs from "Oleg" only by case and a trailing space, so the two count as namesakes.
    add("oleg ");
    EXPECT_EQ(database.enrol(" ANNA ")->id, anna);
    const auto olga = database.enrol("Olga");
    ASSERT_TRUE(olga.has_value());
    EXPECT_EQ(database.player(olga->id)->name, "Olga");
    const auto oleg = database.enrol("Oleg");
    ASSERT_TRUE(oleg.has_value());
    // Anna, Oleg, "oleg " and Olga make four; enrolling "Oleg" cannot choose between two namesakes
    // and adds the fifth.
    EXPECT_EQ(database.dbPlayers().size(), 5u) << "two namesakes: a new regular";
}

TEST_F(PlayerDatabaseTest, StatisticsOfAPlayersGames) {
    load();
    struct Case {
        const char* name;
        std::vector<GameRecord> games;
        qint64 winnings, spent, net;
        // The average place is held in whole tenths, rounded: places 1 and 3 give 20, places 1, 2
        // and 2 give 5/3 = 1.67 and so 17. Both values are empty when no game has a place of 1 or
        // more.
        std::optional<qint64> best, avgTenths;
    } cases[] = {
        {"no games", {}, 0, 0, 0, std::nullopt, std::nullopt},
        {"places 1, 3 and none",
         {game(1, 5000, 1000, 10), game(3, 0, 1500, 4), game(std::nullopt, 0, 1000, 0)},
         5000,
         3500,
         1500,
         1,
         20},
        {"places 1, 2, 2 average 1.7",
         {game(1, 0, 100, 0), game(2, 0, 100, 0), game(2, 0, 100, 0)},
         0,
         300,
         -300,
         1,
         17},
        {"place 0 and negatives are no place",
         {game(0, 0, 100, 0), game(-2, 0, 100, 0)},
         0,
         200,
         -200,
         std::nullopt,
         std::nullopt},
        {"place 0 beside a place",
         {game(0, 0, 100, 0), game(4, 300, 100, 0)},
         300,
         200,
         100,
         4,
         40},
    };
    for (const Case& c : cases) {
        // A new player for each case keeps the games of one case out of the sums of the next.
        const QString id = add(c.name);
        for (const GameRecord& g : c.games) {
            database.addGameRecord(id, g);
        }
        const auto s = database.getPlayerStats(id);
        // Games without a valid place still count here and in the money totals; they are left out
        // only of the best and average place.
        EXPECT_EQ(s.totalGames, static_cast<qint64>(c.games.size())) << c.name;
        EXPECT_EQ(s.totalWinnings, c.winnings) << c.name;
        EXPECT_EQ(s.totalSpent, c.spent) << c.name;
        EXPECT_EQ(s.netResult, c.net) << c.name;
        EXPECT_EQ(s.bestPlacement, c.best) << c.name;
        EXPECT_EQ(s.avgPlacementTenths, c.avgTenths) << c.name;
    }
}

TEST_F(PlayerDatabaseTest, RatingAndLeaderboard) {
    load();
    const QString first = add("First");
    const QString second = add("Second");
    const QString onlyAdjusted = add("Adjusted");
    const QString nothing = add("Nothing");
    const QString third = add("Third");
    // A rating is the sum of the game points plus the adjustment: First gets 10 + 2 = 12. Second
    // and Third are given equal points to show how a tie is ordered.
    database.addGameRecord(first, game(1, 0, 0, 10));
    database.addGameRecord(second, game(2, 0, 0, 6));
    database.addGameRecord(third, game(2, 0, 0, 6));
    database.adjustRating(onlyAdjusted, -3);
    database.adjustRating(onlyAdjusted, -5);  // replaces, is not added
    database.adjustRating(first, 2);

    EXPECT_EQ(database.getPlayerRating(first), 12);
    EXPECT_EQ(database.getPlayerRating(onlyAdjusted), -5);
    // An unknown id rates 0 and is not an error.
    EXPECT_EQ(database.getPlayerRating("nobody"), 0);

    std::vector<std::pair<QString, qint64>> board;
    for (const auto& e : database.getLeaderboard()) {
        board.emplace_back(e.player->name, e.rating);
    }
    const std::vector<std::pair<QString, qint64>> expected{
        {"First", 12}, {"Second", 6}, {"Third", 6}, {"Adjusted", -5}};
    EXPECT_EQ(board, expected) << "equal ratings keep database order; no games, no adjustment: "
                                  "not listed";

    // Takes one of the two tied players away, leaving First, Third and Adjusted on the board.
    database.removeDbPlayer(second);
    EXPECT_EQ(database.getLeaderboard().size(), 3u);
    EXPECT_TRUE(database.games(second).empty()) << "the player's games go with them";
    Q_UNUSED(nothing);
}

TEST_F(PlayerDatabaseTest, EditsKeepTheRestOfThePlayerAndMembersTheProgramDoesNotKnow) {
    // "vip", "table" and "club" are members the program has no field for, one each in a player, a
    // game and the document itself.
    load(R"({"dbPlayers":[{"id":"a","name":"Anna","nickname":"","phone":"","notes":"",
              "createdAt":5,"ratingAdjustment":0,"vip":true}],
             "gameHistory":{"a":[{"tournamentName":"T","date":1,"placement":2,"totalPlayers":9,
              "buyIn":100,"rebuys":0,"addons":0,"totalSpent":100,"prize":0,"netResult":-100,
              "ratingPoints":3,"id":"g1","table":4}]},
             "club":"Ace"})");
    // An empty optional means "leave as it is": only the name and the phone change, while the
    // nickname and the notes stay.
    database.updateDbPlayer("a", {QString("Anna K"), std::nullopt, QString("067"), std::nullopt});
    const auto documents = saved("save_player_database");
    ASSERT_EQ(documents.size(), 1u);
    const Json& doc = documents.back();
    EXPECT_EQ(doc["dbPlayers"][0]["name"], "Anna K");
    EXPECT_EQ(doc["dbPlayers"][0]["phone"], "067");
    EXPECT_EQ(doc["dbPlayers"][0]["createdAt"], 5);
    EXPECT_EQ(doc["dbPlayers"][0]["vip"], true);
    EXPECT_EQ(doc["gameHistory"]["a"][0]["table"], 4);
    EXPECT_EQ(doc["gameHistory"]["a"][0]["placement"], 2);
    EXPECT_EQ(doc["club"], "Ace");
}

TEST_F(PlayerDatabaseTest, NewPlayerAndGameRecordFields) {
    load();
    // Fixes the clock so that the creation time can be compared exactly.
    time.set(1'760'000'000'000);
    const auto player = database.addDbPlayer({"Ivan", "", "", "regular"});
    ASSERT_TRUE(player);
    EXPECT_EQ(player->createdAt, 1'760'000'000'000);
    database.addGameRecord(player->id, game(std::nullopt, 0, 500, 0));
    const Json doc = saved("save_player_database").back();
    EXPECT_EQ(doc["dbPlayers"][0]["notes"], "regular");
    EXPECT_EQ(doc["dbPlayers"][0]["ratingAdjustment"], 0);
    const Json& record = doc["gameHistory"][player->id.toStdString()][0];
    // A missing place is written as null; the member is not left out.
    EXPECT_TRUE(record["placement"].is_null());
    // The order of members matters here. Sorted by name, "placement" would come before
    // "tournamentName" and this check would fail.
    EXPECT_EQ(record.begin().key(), "tournamentName");
    EXPECT_EQ(std::prev(record.end()).key(), "id") << "the id is the record's last field";
    // The id is read from the saved document, which shows that the stored id is the one removal
    // goes by.
    database.removeGameRecord(player->id, QString::fromStdString(record["id"]));
    EXPECT_TRUE(database.games(player->id).empty());
}

}  // namespace
}  // namespace tablemark::test
