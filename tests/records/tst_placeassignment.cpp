/*
 * Checks the rules for giving out final places, from who must be asked to the finished list of
 * players. rowsToPlace and freePlaces say who still needs a place and which are open, initial
 * fills in what needs no question, toggle applies a button press, and complete tells whether
 * finalPlayers can be used. These functions work on values passed in, so the tests need no store.
 */
#include <gtest/gtest.h>

#include "records/finishing/placeassignment.h"

namespace tablemark::test {
namespace {

using namespace placeassignment;

Player in(const char* id) {
    Player p;
    p.id = id;
    return p;
}
Player out(const char* id, int place) {
    Player p = in(id);
    p.isEliminated = true;
    p.finishPosition = place;
    p.eliminatedAt = 100;
    return p;
}

TEST(PlaceAssignmentTest, WhoIsAskedAndWhichPlacesAreFree) {
    // Rows and free places match in number. Players still in come first, then eliminated ones
    // whose place cannot stand, both in list order. With three in and one out, 4th stands because
    // it lies below places 1 to 3; a place shared, beyond the field or among those of the players
    // still in does not.
    struct Case {
        const char* name;
        std::vector<Player> players;
        std::vector<QString> rows;
        std::vector<int> free;
        Assignment start;
        bool completeAtStart;
    } cases[] = {
        {"one player still in takes place 1",
         {in("a"), out("b", 2), out("c", 3)},
         {"a"},
         {1},
         {{"a", 1}},
         true},
        {"everybody out keeps their places", {out("a", 1), out("b", 2)}, {}, {}, {}, true},
        {"three still in",
         {in("a"), in("b"), in("c"), out("d", 4)},
         {"a", "b", "c"},
         {1, 2, 3},
         {},
         false},
        // A out 4th, B out 3rd, A restored, C out 3rd: B and C both hold 3, nobody holds 4.
        {"two eliminated on one place are asked again",
         {in("a"), out("b", 3), out("c", 3), in("d")},
         {"a", "d", "b", "c"},
         {1, 2, 3, 4},
         {},
         false},
        // P1 out 3rd, P2 out 2nd, P1 restored: P2's 2nd lies among the places of those still in.
        {"an eliminated place among those still in is asked again",
         {in("p1"), out("p2", 2), in("p3")},
         {"p1", "p3", "p2"},
         {1, 2, 3},
         {},
         false},
        {"a place beyond the field", {in("a"), out("b", 5)}, {"a", "b"}, {1, 2}, {}, false},
        {"nobody still in, but a clash", {out("a", 2), out("b", 2)}, {"a", "b"}, {1, 2}, {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowsToPlace(c.players), c.rows) << c.name;
        EXPECT_EQ(freePlaces(c.players), c.free) << c.name;
        EXPECT_EQ(initial(c.players), c.start) << c.name;
        EXPECT_EQ(complete(c.players, initial(c.players)), c.completeAtStart) << c.name;
    }
}

TEST(PlaceAssignmentTest, PressingPlaceButtons) {
    // toggle returns a new assignment, so its result must be kept. The try with place 4 below is
    // not kept, and c still holds place 1 afterwards.
    const std::vector<Player> players{in("a"), in("b"), in("c"), out("d", 4)};
    Assignment a;
    a = toggle(a, "a", 1);
    a = toggle(a, "b", 1);
    EXPECT_EQ(a, (Assignment{{"a", 1}})) << "a place held by another is left alone";
    a = toggle(a, "b", 2);
    a = toggle(a, "a", 3);
    EXPECT_EQ(a, (Assignment{{"a", 3}, {"b", 2}})) << "a new place replaces the old one";
    EXPECT_FALSE(complete(players, a));
    a = toggle(a, "c", 1);
    EXPECT_TRUE(complete(players, a));
    EXPECT_FALSE(complete(players, toggle(a, "c", 4))) << "a place an eliminated player holds";
    a = toggle(a, "c", 1);
    EXPECT_EQ(a.count("c"), 0u) << "pressing one's own place takes it away";
}

TEST(PlaceAssignmentTest, AClashIsSettledByPlacingTheClashingPlayersAgain) {
    const std::vector<Player> players{in("a"), out("b", 3), out("c", 3), in("d")};
    const Assignment onlyStillIn{{"a", 1}, {"d", 2}};
    EXPECT_FALSE(complete(players, onlyStillIn)) << "3 would be paid twice and 4 to nobody";

    const Assignment all{{"a", 1}, {"d", 2}, {"b", 4}, {"c", 3}};
    ASSERT_TRUE(complete(players, all));
    // The result keeps the order of the players, not of the places: a, b, c, d become 1, 4, 3, 2.
    // Moving b from 3rd to 4th changes the place but leaves the time at 100.
    const std::vector<Player> final = finalPlayers(players, all, 500);
    std::vector<int> places;
    for (const Player& p : final) {
        EXPECT_TRUE(p.isEliminated);
        places.push_back(p.finishPosition.value_or(0));
    }
    EXPECT_EQ(places, (std::vector<int>{1, 4, 3, 2}));
    EXPECT_EQ(final[0].eliminatedAt, 500) << "those still in go out now";
    EXPECT_EQ(final[1].eliminatedAt, 100) << "an eliminated player keeps the moment they went out";
}

}  // namespace
}  // namespace tablemark::test
