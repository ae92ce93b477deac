/*
 * Drives HistoryStore over the fixture's fake bridge, so the tests answer the load themselves and
 * read saves back from the recorded calls. A test first loads a document, then changes sessions
 * through the store and checks both the sessions in memory and what was sent. The unpaid total
 * runs through much of it: it is set up by unpaidTotal and has to follow each payment marked
 * later.
 */
#include "recordfixture.h"
#include "records/history/historystore.h"

namespace tablemark::test {
namespace {

// The win is derived from the other two figures so that net = won - owed holds: owed 500 and net
// -300 mean 200 won.
SessionPlayer row(const char* id, qint64 owed, qint64 net, bool paid) {
    SessionPlayer r;
    r.player.id = id;
    r.player.name = id;
    r.totalOwed = owed;
    r.totalWon = net + owed;
    r.netBalance = net;
    r.isPaid = paid;
    return r;
}

// The total is computed from the rows, so the summary agrees with them before a payment is marked.
SessionRecord session(const char* id, std::vector<SessionPlayer> players = {}) {
    SessionRecord s;
    s.id = id;
    s.players = std::move(players);
    s.summary.totalUnpaid = unpaidTotal(s.players);
    return s;
}

class HistoryTest : public RecordTest {
protected:
    HistoryStore history{bridge, time};
    // The answer goes to the latest call, so the load must be the last thing asked of the bridge.
    void loadHistory(const std::string& text = R"({"sessions":[]})") {
        history.loadFromDisk();
        bridge.answer(bridge.calls().size() - 1, text);
    }
    // Flushes first, so a save still waiting is sent and counted. The count runs from the start of
    // the test, so compare two results, not one.
    std::size_t saves() {
        history.flushSaves();
        return static_cast<std::size_t>(
            std::count_if(bridge.calls().begin(), bridge.calls().end(),
                          [](const auto& c) { return c.command == "save_game_history"; }));
    }
};

TEST_F(HistoryTest, NewestFirstAndASessionIsKeptOnce) {
    loadHistory(R"({})");
    EXPECT_TRUE(history.sessions().empty()) << "a document without sessions is an empty history";
    ASSERT_TRUE(history.addSession(session("first")));
    ASSERT_TRUE(history.addSession(session("second")));
    EXPECT_FALSE(history.addSession(session("first"))) << "a retried finish adds nothing";
    ASSERT_EQ(history.sessions().size(), 2u);
    EXPECT_EQ(history.sessions()[0].id, "second");
    EXPECT_TRUE(history.deleteSession("second"));
    EXPECT_FALSE(history.deleteSession("nobody"));
    EXPECT_EQ(history.sessions().size(), 1u);
}

TEST_F(HistoryTest, MarkingPaymentsMovesTheUnpaidTotal) {
    loadHistory();
    history.addSession(session("s", {row("loser", 500, -300, false), row("winner", 500, 700, false),
                                     row("free", 0, 0, true)}));
    // Both helpers look the session up afresh and return copies, so they show the state after the
    // latest step.
    const auto unpaid = [&] { return history.session("s")->summary.totalUnpaid; };
    const auto player = [&](int i) { return history.session("s")->players[i]; };
    // The loser owes 300, not 500, because the 200 won counts against the buy-in. The winner's
    // positive balance adds nothing. The steps below build on one another, so their order matters.
    EXPECT_EQ(unpaid(), 300);
    struct Step {
        int row;
        PaymentMethod method;
        qint64 unpaid;
        bool paid;
        const char* stored;
    } steps[] = {
        {0, PaymentMethod::Cash, 0, true, "cash"},
        {0, PaymentMethod::None, 300, false, "none"},  // pressing ₴ again
        {1, PaymentMethod::Card, 300, true, "card"},   // a winner never moves the total
        {1, PaymentMethod::None, 300, false, "none"},
        {2, PaymentMethod::Cash, 300, true, "cash"},
        {2, PaymentMethod::None, 300, false, "none"},  // buy-in 0: unpaid, no effect
    };
    time.set(1'760'000'000'000);
    for (const Step& s : steps) {
        ASSERT_TRUE(history.setPlayerPayment("s", player(s.row).player.id, s.method));
        EXPECT_EQ(unpaid(), s.unpaid) << s.row << s.stored;
        EXPECT_EQ(player(s.row).isPaid, s.paid) << s.row << s.stored;
        EXPECT_EQ(player(s.row).player.paymentMethod, s.stored) << s.row << s.stored;
        EXPECT_EQ(player(s.row).paidAt, s.paid ? std::optional<qint64>(time.now()) : std::nullopt);
    }
}

// Marking a row settled takes what it still owed by that method; a part paid before stays a
// payment (put down to that method), and "not paid" clears them.
TEST_F(HistoryTest, MarkingARowPaidTakesTheRestAsAPayment) {
    loadHistory();
    // Owes 2000 with 1000 already paid, so 1000 is open. Marking the row as paid by card adds a
    // second payment of 2000 - 1000 = 1000 at the current time; "not paid" drops both and the full
    // 2000 is open again.
    SessionPlayer part = row("part", 2000, -2000, false);
    setPayments(part.player, {{1000, "cash", 5}});
    history.addSession(session("s", {part}));
    EXPECT_EQ(history.session("s")->summary.totalUnpaid, 1000) << "the payment counts";
    time.set(1'760'000'000'000);
    ASSERT_TRUE(history.setPlayerPayment("s", "part", PaymentMethod::Card));
    const SessionPlayer& paid = history.session("s")->players[0];
    ASSERT_EQ(paid.player.payments.size(), 2u);
    EXPECT_EQ(paid.player.payments[0].amount, 1000);
    EXPECT_EQ(paid.player.payments[1].amount, 1000);
    EXPECT_EQ(paid.player.payments[1].at, time.now());
    EXPECT_EQ(paid.player.paymentMethod, "card");
    EXPECT_EQ(paid.player.paidAmount, 2000);
    EXPECT_EQ(history.session("s")->summary.totalUnpaid, 0);
    ASSERT_TRUE(history.setPlayerPayment("s", "part", PaymentMethod::None));
    EXPECT_TRUE(history.session("s")->players[0].player.payments.empty());
    EXPECT_EQ(history.session("s")->summary.totalUnpaid, 2000);
}

// New notes are empty, so setting "" changes nothing and must not cause a save. The first saves()
// sends the one due from addSession.
TEST_F(HistoryTest, NotesAreSavedOnlyWhenTheyChange) {
    loadHistory();
    history.addSession(session("s"));
    const std::size_t before = saves();
    EXPECT_FALSE(history.updateNotes("s", ""));
    EXPECT_EQ(saves(), before);
    EXPECT_TRUE(history.updateNotes("s", "  late start "));
    EXPECT_EQ(history.session("s")->notes, "  late start ") << "kept as typed";
    EXPECT_EQ(saves(), before + 1);
}

TEST_F(HistoryTest, OlderRecordsReadWithTheirDefaults) {
    loadHistory(R"({"sessions":[{"id":"old","date":"2024-01-02","config":{"name":"Old"},
        "players":[{"id":"p","name":"P","totalOwed":200,"netBalance":-200,"isPaid":false}],
        "summary":{"totalPlayers":1,"grossPool":200},"notes":"","futureField":7}]})");
    ASSERT_EQ(history.sessions().size(), 1u);
    const SessionRecord& s = history.sessions()[0];
    EXPECT_TRUE(s.staffRecords.empty());
    EXPECT_EQ(s.players[0].player.paymentMethod, "none");
    EXPECT_EQ(s.players[0].player.comment, "");
    EXPECT_EQ(s.summary.guarantee, 0);
    history.updateNotes("old", "kept");
    history.flushSaves();
    // The document travels as a string inside the call's arguments, so it has to be parsed before
    // looking inside. The notes were changed just to make the store write it.
    const Json doc = Json::parse(bridge.calls().back().args["data"].get<std::string>());
    EXPECT_EQ(doc["sessions"][0]["futureField"], 7) << "unknown members are written back";
}

// One session of about 3 million characters leaves room for two more like it; after three there is
// room for none. The id changes between additions because a repeated id would be refused.
TEST_F(HistoryTest, TheOperatorIsWarnedBeforeTheHistoryOutgrowsTheLimit) {
    loadHistory();
    EXPECT_FALSE(history.sessionsLeft().has_value());
    SessionRecord big = session("a");
    big.notes = QString(3'000'000, QLatin1Char('x'));
    history.addSession(big);
    history.flushSaves();
    EXPECT_FALSE(history.nearingLimit());
    EXPECT_EQ(history.sessionsLeft(), 2);
    big.id = "b";
    history.addSession(big);
    big.id = "c";
    history.addSession(big);
    history.flushSaves();
    EXPECT_TRUE(history.nearingLimit());
    EXPECT_EQ(history.sessionsLeft(), 0);
}

}  // namespace
}  // namespace tablemark::test
