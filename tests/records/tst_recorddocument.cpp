/*
 * Follows a record store through loading, refusing, setting aside and saving, with the test
 * playing the host. Calls the store makes collect in the fixture's bridge, and the test answers or
 * fails them by index, so it decides when a load or a save ends. Edits made during a load wait for
 * its answer; a failed load makes the store refuse edits until startAfresh() has been answered.
 * Saves carry the whole document, so a later one also holds the changes of those before it.
 */
#include <QCoreApplication>
#include <QSignalSpy>

#include "recordfixture.h"

namespace tablemark::test {
namespace {

class RecordDocumentTest : public RecordTest {};

TEST_F(RecordDocumentTest, ADocumentThatCannotBeReadLeavesTheRecordUnreadableAndUnwritten) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // nothing: the host answers an error
        // A part of the message that must appear in the loadFailed signal, not the whole of it.
        const char* error;
    } cases[] = {
        {"host error", std::nullopt, "stream did not contain valid UTF-8"},
        {"not JSON", std::string("{\"dbPlayers\": ["), "not valid JSON"},
        {"not an object", std::string("[]"), "does not hold a JSON object"},
        {"players not a list", std::string(R"({"dbPlayers":{"a":1}})"), "\"dbPlayers\" is not"},
        {"history not an object", std::string(R"({"dbPlayers":[],"gameHistory":[]})"),
         "\"gameHistory\" is not an object"},
        {"a game list not a list", std::string(R"({"gameHistory":{"a":5}})"),
         "\"gameHistory\" is not a list"},
        {"a player not an object", std::string(R"({"dbPlayers":[1]})"), "not an object"},
        {"nested 100 000 deep",
         R"({"dbPlayers":[{"id":"a","x":)" + std::string(100'000, '[') + std::string(100'000, ']') +
             "}]}",
         "more than 128 levels deep"},
    };
    for (const Case& c : cases) {
        // Each case needs its own store, because an unreadable store stays so. The spies are
        // attached before the load so that no signal is missed.
        PlayerDatabaseStore store(bridge, ids, time);
        QSignalSpy failed(&store, &RecordDocumentStore::loadFailed);
        QSignalSpy refused(&store, &RecordDocumentStore::editRefused);
        store.loadFromDisk();
        if (c.text) {
            // The load is the latest call on the bridge, so it is the one to answer.
            bridge.answer(bridge.calls().size() - 1, *c.text);
        } else {
            bridge.fail(bridge.calls().size() - 1, "stream did not contain valid UTF-8");
        }
        EXPECT_EQ(store.status(), RecordDocumentStore::Status::Unreadable) << c.name;
        // Stops the test here, since the next line reads the first signal and there must be one.
        ASSERT_EQ(failed.size(), 1) << c.name;
        EXPECT_TRUE(failed[0][0].toString().contains(c.error))
            << c.name << ": " << failed[0][0].toString().toStdString();
        // The refusal shows twice: no player is returned, and editRefused is emitted once.
        EXPECT_FALSE(store.addDbPlayer({"Anna", {}, {}, {}})) << c.name;
        EXPECT_EQ(refused.size(), 1) << c.name;
        store.flushSaves();
        EXPECT_EQ(bridge.calls().size(), 1u) << c.name << ": nothing is sent after the load";
        // Empties the list of calls so that the next case again expects exactly one.
        bridge.clear();
    }
}

TEST_F(RecordDocumentTest, EditsMadeWhileLoadingWaitForTheDocument) {
    database.loadFromDisk();
    // The edit is accepted and returns its player at once, although the document is not there yet.
    ASSERT_TRUE(database.addDbPlayer({"Early", {}, {}, {}}));
    database.flushSaves();
    EXPECT_EQ(bridge.calls().size(), 1u) << "nothing is written before the load answers";
    bridge.answer(0, std::string(R"({"dbPlayers":[{"id":"k","name":"Kept"}],"gameHistory":{}})"));
    ASSERT_TRUE(database.isReady());
    const auto docs = saved("save_player_database");
    // One document carries both: the loaded player comes first and the waiting edit is laid on
    // after it.
    ASSERT_EQ(docs.size(), 1u);
    ASSERT_EQ(docs[0]["dbPlayers"].size(), 2u);
    EXPECT_EQ(docs[0]["dbPlayers"][0]["name"], "Kept");
    EXPECT_EQ(docs[0]["dbPlayers"][1]["name"], "Early");

    // When the load fails, the waiting edit is refused and nothing is written.
    PlayerDatabaseStore other(bridge, ids, time);
    QSignalSpy refused(&other, &RecordDocumentStore::editRefused);
    other.loadFromDisk();
    other.addDbPlayer({"Waiting", {}, {}, {}});
    bridge.fail(bridge.calls().size() - 1, "Permission denied");
    EXPECT_EQ(refused.size(), 1);
    // The player added during the load is taken back along with the refused edit.
    EXPECT_TRUE(other.dbPlayers().empty());
    other.flushSaves();
    // Still the one document from the first half of the test, so the second store wrote nothing.
    EXPECT_EQ(saved("save_player_database").size(), 1u);
}

TEST_F(RecordDocumentTest, StartingAfreshSetsTheFileAsideFirst) {
    database.loadFromDisk();
    // Not JSON, so the load ends as unreadable, the state that startAfresh() leads out of.
    bridge.answer(0, std::string("garbage"));
    QSignalSpy aside(&database, &RecordDocumentStore::setAside);
    database.startAfresh();
    ASSERT_EQ(bridge.calls().back().command, "set_aside_record");
    EXPECT_EQ(bridge.calls().back().args["name"], "player-database");
    EXPECT_FALSE(database.isReady()) << "ready only once the host has set the file aside";
    // The host's answer is the name under which the old file was kept. Only this answer makes the
    // store ready for edits again.
    bridge.answer(bridge.calls().size() - 1,
                  std::string("player-database.unreadable-20261216-101500.json"));
    EXPECT_TRUE(database.isReady());
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(database.addDbPlayer({"New", {}, {}, {}}));
}

TEST_F(RecordDocumentTest, AFailedSaveIsReportedAndTheNextChangeTriesAgain) {
    load();
    QSignalSpy failed(&staff, &RecordDocumentStore::saveFailed);
    staff.addStaff({"A", StaffRole::Dealer, {}, PaymentType::Hourly, 1, {}});
    staff.flushSaves();
    // Fails the latest call, which is the save just flushed.
    bridge.fail(bridge.calls().size() - 1, "Staff data too large");
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toString(), "Staff data too large");
    EXPECT_EQ(staff.staff().size(), 1u) << "the state stays";
    // The save after the failure holds both A and B, so the change whose save failed is not lost.
    staff.addStaff({"B", StaffRole::Dealer, {}, PaymentType::Hourly, 1, {}});
    EXPECT_EQ(saved("save_staff_database").back()["staff"].size(), 2u);
}

// Changes made in one go (an import, a finish) share one copy of the document; changes made
// apart reach the host in their order, each document holding every change before it.
TEST_F(RecordDocumentTest, DocumentsReachTheHostInTheOrderOfTheChanges) {
    load();
    // No events are processed between these changes, so they are gathered into a single document.
    for (int i = 0; i < 50; ++i) {
        database.addDbPlayer({QString::number(i), {}, {}, {}});
    }
    ASSERT_EQ(saved("save_player_database").size(), 1u) << "fifty changes in a row, one document";
    EXPECT_EQ(saved("save_player_database").back()["dbPlayers"].size(), 50u);

    bool acknowledged = false;
    // Registered before the next ten changes and expected to fire once the open saves have been
    // answered.
    database.whenSaved([&](const QString&) { acknowledged = true; });
    for (int i = 50; i < 60; ++i) {
        database.addDbPlayer({QString::number(i), {}, {}, {}});
        // Lets the pending work run after each change, so that each one goes out as a document of
        // its own.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    const auto docs = saved("save_player_database");
    ASSERT_EQ(docs.size(), 11u) << "ten changes apart, ten documents more";
    for (std::size_t i = 1; i < docs.size(); ++i) {
        // docs[0] holds the first fifty, docs[1] holds 51 players and docs[10] holds all 60.
        EXPECT_EQ(docs[i]["dbPlayers"].size(), 50 + i);
    }
    // The list also holds calls other than this save, and some may be answered already; both are
    // skipped.
    for (std::size_t i = 0; i < bridge.calls().size(); ++i) {
        if (bridge.calls()[i].command == "save_player_database" && !bridge.calls()[i].answered) {
            bridge.answer(i);
        }
    }
    EXPECT_TRUE(acknowledged) << "a wait for the saves ends when their documents are answered";
}

}  // namespace
}  // namespace tablemark::test
