/*
 * Posts events on an EventBus and checks who hears them and when. Posting only queues; handlers
 * run later, while waitFor lets the event loop turn, in the order of the posts, and a listener
 * removed in between is skipped.
 */
#include <gtest/gtest.h>

#include "host/eventbus.h"
#include "support/waitfor.h"

namespace tablemark {
namespace {

TEST(EventBusTest, DeliversToEveryListenerInOrderButNeverInsideTheEmission) {
    EventBus bus;
    std::vector<std::string> mainWindow;
    std::vector<std::string> projector;
    bus.listen("timer-warning", [&](const Json& p) { mainWindow.push_back(p.dump()); });
    bus.listen("timer-warning", [&](const Json& p) { projector.push_back(p.dump()); });
    bus.listen("level-change", [&](const Json&) { mainWindow.push_back("level"); });

    bus.post("timer-warning", Json{{"seconds", 60}});
    bus.post("level-change", Json::object());
    bus.post("timer-warning", Json{{"seconds", 30}});
    // Three events are queued by now, so an empty list shows that post returned without calling a
    // handler.
    EXPECT_TRUE(mainWindow.empty());

    ASSERT_TRUE(test::waitFor([&] { return mainWindow.size() == 3; }));
    EXPECT_EQ(mainWindow,
              (std::vector<std::string>{R"({"seconds":60})", "level", R"({"seconds":30})"}));
    EXPECT_EQ(projector, (std::vector<std::string>{R"({"seconds":60})", R"({"seconds":30})"}));
}

TEST(EventBusTest, ARemovedListenerHearsNothingMore) {
    EventBus bus;
    int heard = 0;
    int other = 0;
    RemoveListener remove = bus.listen("timer-sync", [&](const Json&) { ++heard; });
    bus.listen("timer-sync", [&](const Json&) { ++other; });
    bus.post("timer-sync", Json::object());
    remove();  // before delivery: the removed handler must not run
    bus.post("timer-sync", Json::object());
    // The second listener is the clock: once it has counted both posts, delivery is over and a
    // zero for the removed one means something.
    ASSERT_TRUE(test::waitFor([&] { return other == 2; }));
    EXPECT_EQ(heard, 0);
    remove();  // removing twice is harmless
}

}  // namespace
}  // namespace tablemark
