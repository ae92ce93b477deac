#include "engine/cash/cashmoney.h"
#include "records/cash/cashnightender.h"
#include "records/cash/cashsessionrecord.h"
#include "records/database/playerdatabasestore.h"
#include "records/history/historystore.h"
#include "support/storefixture.h"

namespace tablemark::test {
namespace {

constexpr qint64 kNightMinute = 60'000;

// A cash night on the floor, with the history and the player database behind it over the fake
// host, and the one that ends the night.
class CashNightRecordTest : public StoreTest {
protected:
    void SetUp() override {
        time.set(1'766'080'800'000);  // 2025-12-18 18:00 UTC
        ActionArgs mode;
        mode.mode = GameMode::Cash;
        ASSERT_TRUE(act(FloorAction::SwitchMode, mode).done);
        s().tournament.updateCashConfig([](CashConfig& c) {
            c.timeChargePerHour = 12;
            c.currency = QStringLiteral("₴");
        });
        history.loadFromDisk();
        bridge().answer(bridge().calls().size() - 1, R"({"sessions":[]})");
        database.loadFromDisk();
        bridge().answer(bridge().calls().size() - 1,
                        R"({"dbPlayers":[{"id":"db-olha","name":"Ольга"}],"gameHistory":{}})");
    }
    FakeBridge& bridge() { return s().bridge; }
    FloorOutcome act(FloorAction action, const ActionArgs& args = {}) {
        return s().floor.perform(action, args);
    }
    // The last save the host was asked for under `command`, answered with `error` ("" keeps it).
    void answerSave(const char* command, const QString& error = {}) {
        history.flushSaves();
        database.flushSaves();
        const auto& calls = bridge().calls();
        for (std::size_t i = calls.size(); i-- > 0;) {
            if (calls[i].command == QLatin1String(command) && !calls[i].answered) {
                error.isEmpty() ? bridge().answer(i) : bridge().fail(i, error);
                return;
            }
        }
        ADD_FAILURE() << "no save " << command;
    }
    // Two tables, three sittings (Ольга a regular who moves and tops up by card), a rake, a
    // waiting list with a no-show, and everyone cashed out after 1 h 35 min.
    void playANight() {
        for (auto [number, game, stakes] : {std::tuple{1, "NLH", "1/2"}, {2, "PLO", "2/5"}}) {
            ActionArgs a;
            a.table = number;
            a.game = QString::fromLatin1(game);
            a.stakes = QString::fromLatin1(stakes);
            a.seats = 9;
            ASSERT_TRUE(act(FloorAction::OpenCashTable, a).done);
        }
        ActionArgs wait;
        wait.name = QStringLiteral("Ольга");
        wait.dbPlayerId = QStringLiteral("db-olha");
        wait.game = QStringLiteral("NLH");
        wait.stakes = QStringLiteral("1/2");
        ASSERT_TRUE(act(FloorAction::AddToWaitingList, wait).done);
        const QString olhaWait = s().cash.state().waiting.back().id;
        wait.name = QStringLiteral("Тарас");
        wait.dbPlayerId.reset();
        ASSERT_TRUE(act(FloorAction::AddToWaitingList, wait).done);
        const QString tarasWait = s().cash.state().waiting.back().id;
        ActionArgs call;
        call.table = 1;
        ASSERT_TRUE(act(FloorAction::CallNextWaiting, call).done);
        ActionArgs sit;
        sit.table = 1;
        sit.waitId = olhaWait;
        sit.amount = 200;
        ASSERT_TRUE(act(FloorAction::SeatCashPlayer, sit).done);
        const QString olha = s().cash.state().players.back().id;
        ActionArgs noShow;
        noShow.waitId = tarasWait;
        ASSERT_TRUE(act(FloorAction::MarkNoShow, noShow).done);
        ActionArgs walkIn;
        walkIn.table = 2;
        walkIn.name = QStringLiteral("Іван");
        walkIn.amount = 500;
        walkIn.method = PaymentMethod::Card;
        ASSERT_TRUE(act(FloorAction::SeatCashPlayer, walkIn).done);
        const QString ivan = s().cash.state().players.back().id;
        walkIn.name = QStringLiteral("Петро");
        walkIn.amount = 300;
        walkIn.method = PaymentMethod::Cash;
        ASSERT_TRUE(act(FloorAction::SeatCashPlayer, walkIn).done);
        const QString petro = s().cash.state().players.back().id;

        time.advance(40 * kNightMinute);
        ActionArgs move;
        move.playerId = olha;
        move.table = 2;
        ASSERT_TRUE(act(FloorAction::MoveCashPlayer, move).done);
        ActionArgs topUp;
        topUp.playerId = olha;
        topUp.amount = 100;
        topUp.method = PaymentMethod::Card;
        ASSERT_TRUE(act(FloorAction::CashBuyIn, topUp).done);
        time.advance(55 * kNightMinute);
        // 1 100 bought in; 19 each of time charge (95 min at 12 an hour); 60 of rake.
        const std::pair<QString, qint64> outs[] = {{olha, 610}, {ivan, 0}, {petro, 373}};
        for (const auto& [id, amount] : outs) {
            ActionArgs out;
            out.playerId = id;
            out.amount = static_cast<double>(amount);
            ASSERT_TRUE(act(FloorAction::CashOut, out).done);
        }
        ActionArgs rake;
        rake.table = 2;
        rake.amount = 60;
        ASSERT_TRUE(act(FloorAction::SetTableRake, rake).done);
        ActionArgs close;
        close.table = 1;
        ASSERT_TRUE(act(FloorAction::CloseCashTable, close).done);
    }

    HistoryStore history{s().bridge, time};
    PlayerDatabaseStore database{s().bridge, s().ids, time};
    CashNightEnder ender{
        {s().cash, s().tournament, history, database, s().floor}, time, s().notices, s().language};
};

// The record keeps every sitting with its time and money, the tables with their rake, the
// drawer and the waiting list's count, as the drawer showed them when the night ended.
TEST_F(CashNightRecordTest, TheRecordKeepsTheNightAsTheDrawerShowedIt) {
    playANight();
    const CashDrawer drawer = cashDrawer(s().cash.state(), time.now());
    EXPECT_EQ(drawer.difference, 0) << "an honest night";
    const CashSessionRecord r =
        buildCashSessionRecord(s().cash.state(), QStringLiteral("₴"), time.now(), "night-1");
    EXPECT_EQ(r.date, localDate(time.now()));
    EXPECT_EQ(cashSessionGames(r), QStringLiteral("NLH 1/2, PLO 2/5"));
    ASSERT_EQ(r.players.size(), 3u);
    const CashSessionPlayer& olha = r.players[0];
    EXPECT_EQ(olha.name, QStringLiteral("Ольга"));
    EXPECT_EQ(olha.dbPlayerId, QStringLiteral("db-olha"));
    EXPECT_EQ(olha.table, 2) << "where she left from";
    EXPECT_EQ(olha.minutes, 95);
    EXPECT_EQ(olha.buyIns, 2);
    EXPECT_EQ(olha.cashIn, 200);
    EXPECT_EQ(olha.cardIn, 100);
    EXPECT_EQ(olha.cashOut, 610);
    EXPECT_EQ(olha.timeCharge, 19);
    EXPECT_EQ(olha.result, 310);
    EXPECT_EQ(r.players[1].result, -500);
    EXPECT_EQ(r.drawer.cashIn, 500);
    EXPECT_EQ(r.drawer.cardIn, 600);
    EXPECT_EQ(r.drawer.cashOut, 983);
    EXPECT_EQ(r.drawer.timeCharge, 57);
    EXPECT_EQ(r.drawer.rake, 60);
    EXPECT_EQ(r.drawer.take, 117);
    EXPECT_EQ(r.drawer.difference, 0);
    ASSERT_EQ(r.tables.size(), 2u);
    EXPECT_EQ(r.tables[1].rake, 60);
    EXPECT_EQ(r.waited, 2);
    EXPECT_EQ(r.noShows, 1);
    // Written and read back whole.
    EXPECT_EQ(fieldio::toJson(fieldio::fromJson<CashSessionRecord>(fieldio::toJson(r))),
              fieldio::toJson(r));
}

// Ending the night keeps its record in the history and the regular's visit on their card, then
// clears the night and the session clock; undo does not reach back past it.
TEST_F(CashNightRecordTest, EndingTheNightKeepsItsRecordsThenClearsIt) {
    s().cashClock.handleStart();
    playANight();
    const QString nightId = s().cash.state().id;
    ASSERT_TRUE(ender.end());
    EXPECT_TRUE(ender.isBusy());
    answerSave("save_game_history");
    answerSave("save_player_database");
    EXPECT_FALSE(ender.isBusy());

    ASSERT_EQ(history.cashSessions().size(), 1u);
    EXPECT_EQ(history.cashSessions()[0].id, nightId);
    const auto& visits = database.cashVisits(QStringLiteral("db-olha"));
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].minutes, 95);
    EXPECT_EQ(visits[0].boughtIn, 300);
    EXPECT_EQ(visits[0].result, 310);
    EXPECT_EQ(visits[0].games, QStringLiteral("PLO 2/5")) << "where she last sat";
    EXPECT_FALSE(s().cash.state().startedAt.has_value()) << "the night is cleared";
    EXPECT_TRUE(s().cash.state().players.empty());
    EXPECT_FALSE(s().timer.state().isRunning) << "the session clock stands for the next night";
    EXPECT_EQ(s().timer.state().totalElapsedMs, 0);
    EXPECT_FALSE(s().floor.undo().done) << "undo stops at the ended night";
}

// A refused save keeps the night live and tells the operator; ending again writes nothing
// twice.
TEST_F(CashNightRecordTest, ARefusedSaveKeepsTheNightAndARetryWritesNothingTwice) {
    playANight();
    ASSERT_TRUE(ender.end());
    answerSave("save_game_history", QStringLiteral("disk full"));
    EXPECT_FALSE(ender.isBusy());
    EXPECT_TRUE(history.cashSessions().empty()) << "withdrawn";
    EXPECT_TRUE(s().notices.text().contains(QStringLiteral("disk full")));
    EXPECT_EQ(s().cash.state().players.size(), 3u) << "the night stays";

    ASSERT_TRUE(ender.end());
    answerSave("save_game_history");
    answerSave("save_player_database", QStringLiteral("read-only"));
    EXPECT_EQ(s().cash.state().players.size(), 3u) << "the card was not kept: still live";
    ASSERT_TRUE(ender.end());
    answerSave("save_player_database");
    EXPECT_EQ(history.cashSessions().size(), 1u);
    EXPECT_EQ(database.cashVisits(QStringLiteral("db-olha")).size(), 1u);
    EXPECT_TRUE(s().cash.state().players.empty());
}

// A night with someone still seated, or none at all, cannot end; the operator is told why.
TEST_F(CashNightRecordTest, ANightWithPlayersSeatedDoesNotEnd) {
    EXPECT_FALSE(ender.end()) << "nothing to end";
    ActionArgs a;
    a.table = 1;
    a.game = QStringLiteral("NLH");
    a.stakes = QStringLiteral("1/2");
    a.seats = 9;
    ASSERT_TRUE(act(FloorAction::OpenCashTable, a).done);
    ActionArgs sit;
    sit.table = 1;
    sit.name = QStringLiteral("Іван");
    ASSERT_TRUE(act(FloorAction::SeatCashPlayer, sit).done);
    s().notices.dismiss();
    EXPECT_FALSE(ender.end());
    EXPECT_FALSE(s().notices.text().isEmpty());
    EXPECT_TRUE(history.cashSessions().empty());
}

}  // namespace
}  // namespace tablemark::test
