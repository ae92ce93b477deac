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
    return p;
}

TEST(PlaceAssignmentTest, FreePlacesAndTheStartingAssignment) {
    struct Case {
        const char* name;
        std::vector<Player> players;
        std::vector<int> free;
        Assignment start;
        bool completeAtStart;
    } cases[] = {
        {"one player still in takes place 1",
         {in("a"), out("b", 2), out("c", 3)},
         {1},
         {{"a", 1}},
         true},
        {"everybody out", {out("a", 1), out("b", 2)}, {}, {}, true},
        {"three still in", {in("a"), in("b"), in("c"), out("d", 4)}, {1, 2, 3}, {}, false},
        {"a place held after a restore is not offered",
         {in("a"), in("b"), out("c", 2)},
         {1},
         {},
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(freePlaces(c.players), c.free) << c.name;
        EXPECT_EQ(initial(c.players), c.start) << c.name;
        EXPECT_EQ(complete(c.players, initial(c.players)), c.completeAtStart) << c.name;
    }
}

TEST(PlaceAssignmentTest, PressingPlaceButtons) {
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
    EXPECT_TRUE(clashes(players, a).empty());
    a = toggle(a, "c", 1);
    EXPECT_EQ(a.count("c"), 0u) << "pressing one's own place takes it away";
}

TEST(PlaceAssignmentTest, TwoEliminatedPlayersOnOnePlaceBlockFinishing) {
    // A out 4th, B out 3rd, A restored, C out 3rd: B and C both hold 3, nobody holds 4.
    const std::vector<Player> players{in("a"), out("b", 3), out("c", 3), in("d")};
    const Assignment a{{"a", 1}, {"d", 2}};
    EXPECT_TRUE(complete(players, a)) << "the players still in are fine";
    EXPECT_EQ(clashes(players, a), (std::vector<QString>{"b", "c"}));
    EXPECT_TRUE(clashes({in("a"), out("b", 2)}, {{"a", 1}}).empty());
    EXPECT_EQ(clashes({in("a"), out("b", 5)}, {{"a", 1}}), std::vector<QString>{"b"})
        << "a place beyond the field";
}

}  // namespace
}  // namespace tablemark::test
