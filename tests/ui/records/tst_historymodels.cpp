/*
 * Drives the models behind the history list, session detail, printing, seasons and finish form,
 * and compares the texts they give with exact strings. Data goes in through the stores: a test
 * adds a built session, a player or a game record, acts on a model as a screen would, then reads
 * the result back from the model, the store, the notices or the fake files. Models made over the
 * same store see each other's changes, so one deletion empties both the detail and the list.
 * GoogleTest builds a new fixture per test, so nothing carries over from one to the next.
 */
#include <QSignalSpy>
#include <QTest>

#include "engine/notices.h"
#include "printing/printdocument.h"
#include "records/database/playerdatabasestore.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "support/fakeuserfiles.h"
#include "support/storefixture.h"
#include "ui/components/moneyline.h"
#include "ui/history/finishform.h"
#include "ui/history/historyscreenmodel.h"
#include "ui/history/sessiondetail.h"
#include "ui/history/sessionprint.h"
#include "ui/history/sessionrows.h"
#include "ui/league/seasonsmodel.h"
#include "ui/text/stringlookup.h"

namespace tablemark::test {
namespace {

// The history tab's and the finish dialog's backends over record stores on a fake host.
class HistoryModelsTest : public StoreTest {
protected:
    // Loading takes two steps: the store sends its request through the bridge, then the test
    // answers it. The answer goes to the last recorded call, so the store's request must be the
    // latest one when it is given.
    void load(RecordDocumentStore& store, const std::string& document = "{}") {
        store.loadFromDisk();
        records.answer(records.calls().size() - 1, document);
    }
    // The stores load one after another, because load() answers only the latest call; starting all
    // three first would leave the earlier requests unanswered.
    void SetUp() override {
        load(history);
        load(database);
        load(staff);
    }
    // Counts over all calls the bridge has recorded since the fixture was made, so a test must
    // take a number beforehand and compare against it.
    int savesOf(const char* command) const {
        int count = 0;
        for (const auto& call : records.calls()) {
            count += call.command == QLatin1String(command) ? 1 : 0;
        }
        return count;
    }
    // A session of three: a winner who paid cash, a player who lost 300 and has not paid, one
    // who paid by card.
    SessionRecord session(qint64 buyIn = 300) {
        SessionInputs in;
        in.config.name = "Friday";
        in.config.currency = "₴";
        in.config.buyIn = buyIn;
        in.payoutStructure = {1, {100}};
        for (const char* name : {"Winner", "Loser", "Payer"}) {
            Player p;
            p.id = name;
            p.name = name;
            p.isEliminated = true;
            in.players.push_back(p);
        }
        // The places follow the order of the list, so players[1] is Loser in second place. Tests
        // rely on that index.
        in.players[0].finishPosition = 1;
        in.players[1].finishPosition = 2;
        in.players[2].finishPosition = 3;
        // Loser gets no payment in either case, which is where the unpaid 300 comes from. A free
        // session records no payments for anyone.
        if (buyIn > 0) {
            setPayments(in.players[0], {{buyIn, "cash", std::nullopt}});
            setPayments(in.players[2], {{buyIn, "card", std::nullopt}});
        }
        // The winner takes the whole pool: 3 buy-ins of 300 make 900, so nothing is left over as
        // profit. With a buy-in of 0 the prize is 0 as well.
        in.finalPayouts = {{1, 3 * buyIn}};
        // The id is fixed, so a test that keeps two sessions must rename one of them before adding
        // it.
        return buildSessionRecord(in, time.now(), "s1");
    }

    // Members are built in this order and destroyed in reverse. The stores take the bridge in
    // their initialisers, so it has to be declared above them.
    FakeBridge records;
    FakeUserFiles files;
    Notices notices;
    StringLookup strings{s().language};
    HistoryStore history{records, time};
    PlayerDatabaseStore database{records, s().ids, time};
    StaffStore staff{records, s().ids, time};
};

TEST_F(HistoryModelsTest, SettlingAPlayerMovesTheUnpaidTotalAndTheTiles) {
    history.addSession(session());
    SessionDetail detail(history, strings, files, notices);
    detail.setSessionId("s1");
    EXPECT_EQ(detail.settlementText(), "Не рассчитано: 300₴");
    EXPECT_EQ(detail.cashTotalText(), "300₴");
    EXPECT_EQ(detail.cardTotalText(), "300₴");

    // Loser's first press records the missing 300 as cash, taking the cash total from the winner's
    // 300 to 600. The same press again removes it, and both figures return to where they began.
    detail.pressPayment("Loser", "cash");
    EXPECT_EQ(detail.settlementText(), "Все рассчитались");
    EXPECT_EQ(detail.cashTotalText(), "600₴");
    detail.pressPayment("Loser", "cash");
    EXPECT_EQ(detail.settlementText(), "Не рассчитано: 300₴") << "pressing ₴ again unsettles";
    EXPECT_EQ(detail.cashTotalText(), "300₴");

    // A winner marked or unmarked never moves the unpaid total; a mark by card puts the
    // winner's payment down to the card.
    const std::pair<const char*, const char*> marks[] = {
        {"card", "600₴"}, {"card", "300₴"}, {"cash", "300₴"}};
    // The presses build on each other. The first moves the winner's 300 from cash to card, making
    // 600 with Payer's 300; the second, on the same method, takes the mark off, back to 300; the
    // third puts it down as cash, so card stays at 300. The unpaid 300 throughout is Loser's.
    for (const auto& [method, card] : marks) {
        detail.pressPayment("Winner", method);
        EXPECT_EQ(history.session("s1")->summary.totalUnpaid, 300) << method;
        EXPECT_EQ(detail.cardTotalText(), card) << method;
    }
    EXPECT_EQ(detail.cashTotalText(), "300₴");
}

TEST_F(HistoryModelsTest, AFreeTournamentStartsSettledAndStaysWithoutDebt) {
    history.addSession(session(0));
    SessionDetail detail(history, strings, files, notices);
    detail.setSessionId("s1");
    EXPECT_EQ(detail.settlementText(), "Все рассчитались");
    EXPECT_TRUE(history.session("s1")->players[1].isPaid);
    // Two presses end with the player marked as not paid, yet the total stays 0: the total sums
    // money owed, and a free game has none, whatever the marks say.
    detail.pressPayment("Loser", "cash");
    detail.pressPayment("Loser", "cash");
    EXPECT_FALSE(history.session("s1")->players[1].isPaid);
    EXPECT_EQ(history.session("s1")->summary.totalUnpaid, 0);
}

TEST_F(HistoryModelsTest, TheDetailShowsOnlyTheMoneyLinesThatApply) {
    history.addSession(session());
    SessionDetail detail(history, strings, files, notices);
    detail.setSessionId("s1");
    // The labels are gathered into one list and compared whole, so an extra line, a missing one or
    // a changed order fails, not just a wrong label.
    QStringList labels;
    for (const QVariant& line : detail.summaryLines()) {
        labels << line.value<MoneyLine>().label;
    }
    EXPECT_EQ(labels, (QStringList{"Общий фонд", "Чистый фонд", "Основной фонд", "Призовой фонд"}));
    // The profit, item by item: nothing but the 0 fee and the 900 prize the pool paid in full.
    QStringList profit;
    for (const QVariant& line : detail.profitLines()) {
        profit << line.value<MoneyLine>().label + " " + line.value<MoneyLine>().value;
    }
    EXPECT_EQ(profit, (QStringList{"Клубный сбор 0₴", "Прибыль клуба 0₴"}));
    EXPECT_EQ(detail.profitText(), "0₴");
    EXPECT_FALSE(detail.bountyColumn());
    EXPECT_TRUE(detail.staffLines().isEmpty()) << "a session without staff has no staff card";
    const auto first = detail.payouts().front().value<PayoutLine>();
    EXPECT_EQ(first.name, "Winner");
    EXPECT_EQ(first.amountText, "900₴");
    // The balance is prize less buy-in: 0 - 300 = -300 for Loser, although that buy-in is still
    // unpaid, and 900 - 300 = +600 for the winner.
    const auto loser = detail.results()[1].value<ResultRow>();
    EXPECT_EQ(loser.placeText, "#2");
    EXPECT_EQ(loser.balanceText, "-300₴");
    EXPECT_EQ(detail.results()[0].value<ResultRow>().balanceText, "+600₴");
}

// Under a deal the payouts card lists its players with the amounts agreed (the play-on's winner
// with the save) by place, beside places paid before it, and says how the deal was made.
TEST_F(HistoryModelsTest, TheDetailShowsADealsAmounts) {
    SessionInputs in;
    in.config.name = "Friday";
    in.config.currency = "₴";
    in.config.buyIn = 1000;
    for (const char* name : {"Anna", "Boris", "Carl"}) {
        Player p;
        p.id = name;
        p.name = name;
        p.isEliminated = true;
        // The size is read before the player is appended, so Anna gets 1, Boris 2 and Carl 3.
        p.finishPosition = static_cast<int>(in.players.size()) + 1;
        in.players.push_back(p);
    }
    in.finalPayouts = {{1, 1500}, {2, 900}, {3, 600}};
    Deal deal;
    deal.method = DealMethod::Icm;
    deal.save = 100;
    deal.unit = 10;
    // The figures have to add up: first and second prize make 1500 + 900 = 2400, which is 1140 +
    // 1160 agreed plus the 100 saved for play. Carl is outside the deal and keeps his 600.
    deal.shares = {{"Anna", "Anna", 3000, 1140}, {"Boris", "Boris", 5000, 1160}};
    in.deal = deal;
    history.addSession(buildSessionRecord(in, time.now(), "s1"));
    SessionDetail detail(history, strings, files, notices);
    detail.setSessionId("s1");
    QStringList lines;
    for (const QVariant& line : detail.payouts()) {
        const auto p = line.value<PayoutLine>();
        lines << p.placeText + " " + p.name + " " + p.amountText;
    }
    // Anna finished first, so the save goes to her: 1140 + 100 = 1240. Boris gets his bare 1160,
    // more than the 900 second place would have paid. Thousands are split by a no-break space,
    // which an ordinary space would not match.
    EXPECT_EQ(lines, (QStringList{"#1 Anna 1\u00a0240₴", "#2 Boris 1\u00a0160₴", "#3 Carl 600₴"}));
    EXPECT_EQ(detail.dealText(), "Сделка: ICM · на игру 100₴ · округление до 10");
}

// A game's slips (one per prize, A4 or the roll) and its one-page summary are laid out from the
// record; a game without prizes, or one no longer kept, has nothing to print and says so.
TEST_F(HistoryModelsTest, PrintingAGamesSlipsAndSummary) {
    history.addSession(session());
    // Its only payout is 3 x 0 = 0, so there is a finished winner but no prize to make a slip for.
    SessionRecord free = session(0);
    free.id = "s2";
    history.addSession(free);
    SessionPrint print(history, strings, time, files, notices);

    ASSERT_TRUE(print.prepare("s1", SessionPrint::SlipsA4));
    EXPECT_EQ(print.pageCount(), 1) << "one winner, one slip";
    // The aspect is height over width, here A4 in points, about 1.415.
    EXPECT_NEAR(print.pageAspect(), 842.0 / 595.0, 0.01);
    EXPECT_TRUE(print.pageImage().startsWith("data:image/png;base64,"));
    EXPECT_EQ(print.title(), "Квитанции выплат · A4");
    EXPECT_TRUE(print.fileName().startsWith("Friday ")) << print.fileName().toStdString();
    EXPECT_TRUE(print.fileName().endsWith(" payouts.pdf"));
    ASSERT_TRUE(print.prepare("s1", SessionPrint::SlipsRoll));
    // Page sizes are in points, 72 to the inch: 80 mm is about 227, just under the limit, while A4
    // would be 595.
    EXPECT_LT(print.document()->pageSize().width(), 230) << "80 mm";
    ASSERT_TRUE(print.prepare("s1", SessionPrint::Summary));
    EXPECT_EQ(print.pageCount(), 1);
    EXPECT_TRUE(printing::pdfBytes(*print.document()).startsWith("%PDF"));

    EXPECT_FALSE(print.prepare("s2", SessionPrint::SlipsA4));
    EXPECT_EQ(notices.text(), "Печатать нечего: в этой игре никто не получил приз");
    // A refused prepare also drops the summary prepared just before, so the old pages cannot be
    // printed under the new request.
    EXPECT_EQ(print.pageCount(), 0);
    EXPECT_FALSE(print.prepare("gone", SessionPrint::Summary));
    EXPECT_EQ(notices.text(), "Этой игры больше нет в истории");
}

TEST_F(HistoryModelsTest, NotesAreSavedOnlyWhenChangedAndDeletingEmptiesTheDetail) {
    history.addSession(session());
    SessionDetail detail(history, strings, files, notices);
    detail.setSessionId("s1");
    // Adding the session has itself left a save to be written. It is flushed before the count is
    // taken, or it would be counted as a save of the notes.
    history.flushSaves();
    const int before = savesOf("save_game_history");
    detail.saveNotes("");
    history.flushSaves();
    EXPECT_EQ(savesOf("save_game_history"), before) << "unchanged notes are not saved";
    detail.saveNotes("Late finish ");
    history.flushSaves();
    EXPECT_EQ(savesOf("save_game_history"), before + 1);
    EXPECT_EQ(detail.notes(), "Late finish ") << "kept as typed";

    // The list is made after the session was added and still counts it, so it reads what the store
    // already holds as well as later changes.
    HistoryScreenModel list(history, strings);
    EXPECT_EQ(list.count(), 1);
    detail.deleteSession();
    EXPECT_FALSE(detail.exists());
    EXPECT_EQ(list.count(), 0);
}

// The season dialog's fields become a kept season (a refusal said in words first); its
// standings follow the game records as they change, and the standings workbook is written.
TEST_F(HistoryModelsTest, ASeasonFromTheDialogsFieldsToItsWorkbook) {
    SeasonsModel seasons(database, s().tournament, strings, files, notices);
    // An empty id asks for a new season's defaults; further down, a kept season's id brings back
    // its stored values.
    QVariantMap fields = seasons.draft({}).toMap();
    EXPECT_EQ(fields["rule"].toInt(), 0) << "rating points unless chosen otherwise";
    EXPECT_EQ(fields["table"].toString(), "25, 18, 15, 12, 10, 8, 6, 4, 2, 1");
    // save() returns the reason for a refusal, and an empty string when the season was kept.
    EXPECT_EQ(seasons.save(fields), "Дайте сезону название");
    // The spaces around the name and the mixed separators in the table are deliberate: the season
    // must come back as a trimmed name and the list 30, 20, 10.
    fields["name"] = " Зима ";
    fields["firstDate"] = "2026-01-01";
    fields["lastDate"] = "2026-03-31";
    fields["rule"] = 1;
    fields["table"] = "30; 20 10";
    fields["knockout"] = "5";
    EXPECT_EQ(seasons.save(fields), "");
    ASSERT_EQ(seasons.seasons().size(), 1);
    const QVariantMap line = seasons.seasons().front().toMap();
    EXPECT_EQ(line["name"], "Зима");
    EXPECT_EQ(line["rulesText"], "очки за места 30, 20, 10 · +5 за нокаут");
    EXPECT_EQ(line["leaderText"], "В датах сезона ещё нет игр");
    EXPECT_EQ(seasons.currentId(), database.seasons().front().id);

    const QString anna = database.addDbPlayer({"Anna", {}, {}, {}})->id;
    GameRecord game;
    // The date must fall between the season's first and last day, or the game would not reach the
    // standings.
    game.date = QDateTime(QDate(2026, 2, 1), QTime(20, 0)).toMSecsSinceEpoch();
    game.placement = 2;
    game.knockouts = 1;
    game.prize = 600;
    database.addGameRecord(anna, game);
    ASSERT_EQ(seasons.standings().size(), 1) << "the standings follow the records";
    const QVariantMap row = seasons.standings().front().toMap();
    // Second place earns 20 from the table and one knockout adds 5, making 25.
    EXPECT_EQ(row["points"], "25");
    EXPECT_TRUE(row["prizeText"].toString().startsWith("600")) << "in the club's currency";

    QVariantMap again = seasons.draft(seasons.currentId()).toMap();
    EXPECT_EQ(again["table"], "30, 20, 10");
    again["best"] = "-1";
    EXPECT_EQ(seasons.save(again), "Очки и число игр не могут быть меньше нуля");

    seasons.exportTo(QUrl::fromLocalFile("/club/season.xlsx"));
    // The export finishes later, through the event loop, so the test has to wait before looking
    // for the file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seasons.exporting(); }));
    EXPECT_TRUE(files.files.value("/club/season.xlsx").startsWith("PK"));
    EXPECT_EQ(notices.text(), "Рейтинг сезона сохранён в файл /club/season.xlsx");
}

TEST_F(HistoryModelsTest, ExportingWritesTheWorkbookOrSaysWhyNot) {
    SessionRecord s = session();
    // The slash is there because it would split a file name into a folder and a file; the
    // suggested name must leave it out.
    s.config["name"] = "Friday/Turbo";
    history.addSession(s);
    SessionDetail detail(history, strings, files, notices);
    detail.setSessionId("s1");
    EXPECT_EQ(detail.exportFileName(), "FridayTurbo " + s.date + ".xlsx");

    detail.exportTo(QUrl::fromLocalFile("/club/friday.xlsx"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !detail.exporting(); }));
    const QByteArray written = files.files.value("/club/friday.xlsx");
    EXPECT_TRUE(written.startsWith("PK")) << "an XLSX file is a zip archive";
    EXPECT_TRUE(notices.text().contains("/club/friday.xlsx")) << notices.text().toStdString();

    notices.dismiss();
    files.writeError = "Permission denied";
    detail.exportTo(QUrl::fromLocalFile("/readonly/friday.xlsx"));
    // Waits for the notice itself, since the failure is reported only once the write has been
    // tried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.text().contains("Permission denied"); }));
    EXPECT_FALSE(files.files.contains("/readonly/friday.xlsx"));
}

TEST_F(HistoryModelsTest, TheListShowsTheNewestFirstWithItsUnpaidPill) {
    HistoryScreenModel list(history, strings);
    EXPECT_EQ(list.count(), 0) << "a history without sessions";
    // session() gives both records the same id, so this one is renamed. It is added first and must
    // end up below the one added after it.
    SessionRecord older = session();
    older.id = "older";
    history.addSession(older);
    history.addSession(session());
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.data(list.index(0), HistoryScreenModel::SessionIdRole).toString(), "s1");
    EXPECT_EQ(list.data(list.index(0), HistoryScreenModel::UnpaidTextRole).toString(),
              "Не оплачено: 300₴");
    EXPECT_EQ(list.data(list.index(0), HistoryScreenModel::PoolTextRole).toString(), "900₴");
}

TEST_F(HistoryModelsTest, TheFinishFormGivesPlacesAndPreviewsThePay) {
    // The form is given the finisher, so the finisher is declared first and outlives it.
    TournamentFinisher finisher({s().players, s().tournament, s().timer, history, database, staff},
                                records, s().ids, time, nullptr);
    FinishForm form(s().players, s().tournament, s().timer, staff, finisher, strings, time);
    for (const char* name : {"A", "B", "C"}) {
        s().players.addPlayer(name);
    }
    const auto id = [&](int i) { return s().players.players()[static_cast<std::size_t>(i)].id; };
    const QString dealer =
        staff.addStaff({"Dana", StaffRole::Dealer, {}, PaymentType::Hourly, 100, {}})->id;
    // The shift starts before the time is moved on, so the whole advance counts as worked.
    staff.startShift(dealer, "Friday");
    s().clock.handleStart();
    // Two hours and five minutes, in milliseconds. At 100 an hour that is 100 x 125 / 60 = 208.33,
    // shown as 208.
    time.advance(2 * 3'600'000 + 5 * 60'000);
    s().clock.frame();

    // Closed, the form makes no rows and tells nobody of the clock's every frame.
    QSignalSpy changes(&form, &FinishForm::formChanged);
    s().clock.frame();
    s().players.addRebuy(id(0));
    EXPECT_TRUE(form.rows().empty());
    EXPECT_EQ(changes.count(), 0);

    form.begin();
    EXPECT_FALSE(s().timer.state().isRunning) << "opening the dialog pauses the clock";
    EXPECT_FALSE(form.canConfirm());
    form.toggle(id(0), 2);
    ASSERT_EQ(form.rows().size(), 3u);
    // Places count from 1 but the button list from 0, hence the minus one. State 1 is the row's
    // own choice, 2 a place held by another row.
    const auto stateOf = [&](std::size_t row, int place) {
        return form.rows()[row].places[place - 1].value<PlaceButton>().state;
    };
    EXPECT_EQ(stateOf(0, 2), 1);
    EXPECT_EQ(stateOf(1, 2), 2) << "another player's place is greyed";
    form.toggle(id(1), 1);
    form.toggle(id(2), 3);
    // Confirming is possible only now that all three players still in have a place of their own.
    EXPECT_TRUE(form.canConfirm());

    const auto line = form.staffLines().front().value<ShiftPayLine>();
    EXPECT_EQ(line.elapsed, "2ч 5м");
    EXPECT_EQ(line.pay, "208$");
    EXPECT_EQ(form.totalPayText(), "208$");

    // Eliminating a player while the dialog is open starts the places afresh.
    s().players.eliminatePlayer(id(2));
    // The eliminated player loses the row, leaving two, and the places chosen earlier no longer
    // count, so the form cannot be confirmed as it stood.
    EXPECT_FALSE(form.canConfirm());
    EXPECT_EQ(form.rows().size(), 2u);

    form.dismiss();
    EXPECT_TRUE(form.rows().empty()) << "the rows go with the dialog";
    EXPECT_EQ(form.rowsModel()->rowCount(), 0);
}

// A big field still in: each row takes a typed place instead of a button per place, so the
// dialog holds N rows, not N² buttons; a typed place must be free and nobody else's.
TEST_F(HistoryModelsTest, ManyPlacesAreTypedNotPressed) {
    TournamentFinisher finisher({s().players, s().tournament, s().timer, history, database, staff},
                                records, s().ids, time, nullptr);
    FinishForm form(s().players, s().tournament, s().timer, staff, finisher, strings, time);
    // Five above the limit, so that after one elimination the players left are still too many for
    // buttons.
    const int field = FinishForm::kMaxPlaceButtons + 5;
    for (int i = 0; i < field; ++i) {
        s().players.addPlayer(QStringLiteral("P%1").arg(i));
    }
    const auto id = [&](int i) { return s().players.players()[static_cast<std::size_t>(i)].id; };
    // The first player out takes the last place, equal to the field size, so the free places run
    // from 1 to one less.
    s().players.eliminatePlayer(id(0));
    form.begin();
    EXPECT_FALSE(form.placeButtons());
    EXPECT_EQ(form.placeRangeText(), QStringLiteral("1–%1").arg(field - 1));
    ASSERT_EQ(form.rowsModel()->rowCount(), field - 1);
    EXPECT_TRUE(form.rows().front().places.isEmpty()) << "no buttons";

    form.choose(id(1), 3);
    // The eliminated player has no row, so the front row belongs to id(1) and the next to id(2).
    EXPECT_EQ(form.rows().front().place, 3);
    EXPECT_TRUE(form.errorText().isEmpty());
    struct Case {
        int place;
        const char* why;
    };
    // Each refused place must leave the row at 0, meaning no place, and name the number typed. The
    // three cases cover a place taken in the dialog, one taken before it opened and one that does
    // not exist.
    for (const Case& c : {Case{3, "another player's"}, Case{field, "the eliminated player's"},
                          Case{field + 1, "beyond the field"}}) {
        form.choose(id(2), c.place);
        EXPECT_EQ(form.rows()[1].place, 0) << c.why;
        EXPECT_EQ(form.errorText(),
                  QStringLiteral("Место %1 не свободно: выберите другое").arg(c.place))
            << c.why;
    }
    form.choose(id(2), 4);
    EXPECT_TRUE(form.errorText().isEmpty()) << "a good choice clears the line";
    form.choose(id(1), 0);
    EXPECT_EQ(form.rows().front().place, 0) << "an emptied field gives the place back";
    // The range covers the places open to those still in, and choosing or giving back a place does
    // not change it.
    EXPECT_EQ(form.placeRangeText(), QStringLiteral("1–%1").arg(field - 1));
}

}  // namespace
}  // namespace tablemark::test
