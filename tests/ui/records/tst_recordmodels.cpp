/*
 * Checks the models and forms behind the player database and staff screens against record stores
 * that talk to a fake bridge instead of the host. The fixture first loads both stores from an
 * empty document. A test then changes a store, directly or through a model, and reads back roles,
 * texts and stored values. The staff store and the staff models share the test clock, so shift
 * lengths and pay come from advancing it by hand. Texts are expected in Russian and pay in
 * dollars, which no test here has to set first.
 */
#include <QSignalSpy>

#include "records/database/playerdatabasestore.h"
#include "records/staff/staffstore.h"
#include "support/storefixture.h"
#include "ui/database/databasescreenmodel.h"
#include "ui/database/dbplayerdetail.h"
#include "ui/database/playergameline.h"
#include "ui/staff/endshiftform.h"
#include "ui/staff/staffform.h"
#include "ui/staff/staffrows.h"
#include "ui/staff/staffscreenmodel.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark::test {
namespace {

// The record tabs' backends over loaded record stores.
class RecordModelsTest : public StoreTest {
protected:
    void SetUp() override {
        // The casts give both elements one type; a range-for over a braced list of two different
        // pointer types would not compile.
        for (RecordDocumentStore* store : {static_cast<RecordDocumentStore*>(&database),
                                           static_cast<RecordDocumentStore*>(&staff)}) {
            store->loadFromDisk();
            // The load just started is the last call on the bridge, so that one is answered. The
            // document {} holds no records, which leaves the store loaded but empty.
            records.answer(records.calls().size() - 1, std::string("{}"));
        }
    }
    // Reads one role from top to bottom as strings, so that order and content can be compared in
    // one go. Booleans come out as "true" and "false".
    QStringList column(const QAbstractItemModel& model, int role) {
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row) {
            values << model.data(model.index(row, 0), role).toString();
        }
        return values;
    }
    // Adds an hourly worker at a rate of 150 and returns the id. The result is dereferenced
    // unchecked, so the input has to be one the store accepts.
    QString hire(const char* name, StaffRole role, const char* phone = "") {
        return staff
            .addStaff({QString::fromUtf8(name),
                       role,
                       QString::fromUtf8(phone),
                       PaymentType::Hourly,
                       150,
                       {}})
            ->id;
    }

    // Stays above the stores, which are constructed with it: members are built in this order and
    // destroyed in reverse.
    FakeBridge records;
    StringLookup strings{s().language};
    PlayerDatabaseStore database{records, s().ids, time};
    StaffStore staff{records, s().ids, time};
};

TEST_F(RecordModelsTest, TheDatabaseListChangesRowByRow) {
    DatabaseScreenModel list(database, strings);
    EXPECT_EQ(list.emptyText(), "База пуста");
    EXPECT_EQ(list.emptyHint(), "Добавьте первого игрока");
    EXPECT_EQ(list.addPlayer("   ", "", "", ""), "") << "a blank name adds nobody";
    const QString anna = list.addPlayer("  Anna ", " Ace ", " 067 ", "");
    list.addPlayer("Boris", "", "", "");

    // The spies are attached after both players are in, so the counts below come from the game
    // record alone.
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    GameRecord won;
    won.placement = 1;
    won.prize = 1500;
    won.totalSpent = 500;
    won.ratingPoints = 10;
    database.addGameRecord(anna, won);
    EXPECT_EQ(changed.size(), 1) << "one row changed in place";
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(reset.size(), 0);
    // 1500 won less 500 spent is a net of 1000, shown with a plus sign and a no-break space before
    // the last three digits.
    EXPECT_EQ(list.data(list.index(0), DatabaseScreenModel::NetTextRole).toString(),
              QString::fromUtf8("+1\u00a0000"));
    EXPECT_EQ(list.data(list.index(0), DatabaseScreenModel::GamesTextRole), "1 игра");
    EXPECT_EQ(list.data(list.index(1), DatabaseScreenModel::NetTextRole), "") << "0 shows nothing";

    list.setSearchText("zzz");
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.emptyText(), "Ничего не найдено");
    EXPECT_EQ(list.totalPlayers(), 2) << "the badge counts everybody";
    list.setSearchText("");
    list.setLeaderboard(true);
    // Boris has no games and is left off the leaderboard. Anna remains and carries the medal of
    // the first rank.
    EXPECT_EQ(column(list, DatabaseScreenModel::NameRole), QStringList{"Anna"});
    EXPECT_EQ(list.data(list.index(0), DatabaseScreenModel::RankTextRole),
              QString::fromUtf8("🥇"));
}

TEST_F(RecordModelsTest, APlayersDetailFiguresAndEdits) {
    const QString id = database.addDbPlayer({"Anna", "", "", ""})->id;
    for (const std::optional<qint64>& place :
         {std::optional<qint64>(1), std::optional<qint64>(2), std::optional<qint64>(2),
          std::optional<qint64>(0)}) {
        GameRecord r;
        r.placement = place;
        r.totalPlayers = 9;
        r.rebuys = 2;
        r.ratingPoints = 3;
        database.addGameRecord(id, r);
    }
    DbPlayerDetail detail(database, strings, s().settings);
    detail.setPlayerId(id);
    EXPECT_EQ(detail.bestPlaceText(), "1");
    // The average runs over real places: (1 + 2 + 2) / 3 = 1.67, shown as 1.7. Counting the 0 as a
    // place would give 1.25. The points do include that game: 4 games at 3 points make 12.
    EXPECT_EQ(detail.averagePlaceText(), "1.7");
    EXPECT_EQ(detail.pointsText(), "12 за игры");
    const QVariantList games = detail.games();
    ASSERT_EQ(games.size(), 4);
    EXPECT_EQ(games[0].value<PlayerGameLine>().placeText, "—")
        << "place 0 is no place; newest first";
    EXPECT_TRUE(games[1].value<PlayerGameLine>().infoText.endsWith("| 9 игроков | 2 ребая"))
        << games[1].value<PlayerGameLine>().infoText.toStdString();

    // The adjustment is typed as text with its sign and counts towards the rating: 12 points from
    // games less 3 make 9.
    detail.adjust("-3");
    EXPECT_EQ(detail.rating(), 9);
    EXPECT_EQ(detail.adjustmentText(), " -3 корр.");
    detail.save("   ", " Ace ", "", " regular ");
    EXPECT_EQ(detail.name(), "Anna") << "a blank name keeps the old one";
    EXPECT_EQ(detail.nickname(), "Ace");
    EXPECT_EQ(detail.notes(), "regular");
}

TEST_F(RecordModelsTest, StaffAreGroupedByRoleAndSearchedByNameOrPhone) {
    // Hired out of role order, with a dealer first, so the order expected below cannot simply be
    // the order of hiring.
    hire("Dealer Dan", StaffRole::Dealer, "050 111");
    hire("Manager Mia", StaffRole::Manager);
    hire("Admin Ann", StaffRole::Admin);
    hire("Dealer Dora", StaffRole::Dealer);
    StaffScreenModel list(staff, s().tournament, strings, time);
    EXPECT_EQ(column(list, StaffScreenModel::NameRole),
              (QStringList{"Manager Mia", "Admin Ann", "Dealer Dan", "Dealer Dora"}));
    // The flag marks the first row of a group: Dora follows Dan among the dealers and gets false.
    EXPECT_EQ(column(list, StaffScreenModel::GroupStartRole),
              (QStringList{"true", "true", "true", "false"}));
    EXPECT_EQ(list.data(list.index(2), StaffScreenModel::GroupTitleRole), "Дилеры");
    list.setSearchText("111");
    EXPECT_EQ(column(list, StaffScreenModel::NameRole), QStringList{"Dealer Dan"});
    // "Dealer Dan" ends with the n, so the trailing space is enough to miss it.
    list.setSearchText("dan ");
    EXPECT_EQ(list.count(), 0) << "the search text is not trimmed";
    list.setSearchText("nobody");
    // This asks about the staff as a whole, not the filtered rows, so a search without hits is not
    // mistaken for an empty staff list.
    EXPECT_TRUE(list.hasMembers());

    list.setSearchText("");
    s().tournament.updateConfig([](TournamentConfig& c) { c.name = "Friday"; });
    // The store keeps the order of hiring, so its first entry is Dan, although the screen lists
    // him third.
    const QString dan = staff.staff()[0].id;
    list.startShift(dan);
    // A second start for somebody already on shift adds no shift.
    list.startShift(dan);
    EXPECT_EQ(staff.shifts().size(), 1u);
    EXPECT_EQ(staff.shifts()[0].tournamentName, "Friday");
    EXPECT_EQ(list.onShiftText(), "На смене: 1");
    time.advance(125 * 60'000);
    EXPECT_EQ(list.openShifts()[0].value<OpenShiftLine>().elapsedText, QString::fromUtf8("2ч 5м"));
}

TEST_F(RecordModelsTest, TheStaffFormReadsRatesWithACommaAndRefusesNegatives) {
    StaffForm form(staff, strings);
    EXPECT_FALSE(form.canSave());
    // Fields are set by name through Qt's property system. A misspelt name would not stop the test
    // here: QObject::setProperty would add a dynamic property and leave the form's own field
    // unchanged.
    form.setProperty("name", "  Dana ");
    form.setProperty("rateText", "-5");
    EXPECT_EQ(form.rateError(), "Не может быть меньше 0");
    EXPECT_FALSE(form.canSave());
    EXPECT_FALSE(form.submit());
    form.setProperty("rateText", "37,5");
    form.setProperty("paymentKey", "daily");
    EXPECT_EQ(form.rateLabel(), "Ставка за день ₴");
    ASSERT_TRUE(form.submit());
    ASSERT_EQ(staff.staff().size(), 1u);
    EXPECT_EQ(staff.staff()[0].name, "Dana");
    EXPECT_EQ(staff.staff()[0].rate, 37.5);
    EXPECT_EQ(staff.staff()[0].paymentType, PaymentType::Daily);
    EXPECT_EQ(form.property("name"), "") << "the form is reset after adding";

    form.loadMember(staff.staff()[0].id);
    // The rate typed with a comma comes back with a point, and the submit below accepts that
    // spelling too.
    EXPECT_EQ(form.property("rateText"), "37.5");
    form.setProperty("name", " ");
    ASSERT_TRUE(form.submit());
    EXPECT_EQ(staff.staff()[0].name, "Dana") << "editing with a blank name keeps the old one";
}

TEST_F(RecordModelsTest, TheEndShiftFormPreviewsAndRecordsThePay) {
    const QString id = hire("Marko", StaffRole::Dealer);
    const QString shift = staff.startShift(id, "T")->id;
    time.advance(140 * 60'000);
    EndShiftForm form(staff, strings, s().settings, time);
    form.begin(shift);
    EXPECT_TRUE(form.hourly());
    // 140 minutes are 2.33 hours. The text rounds them to 2,3, but the pay uses the unrounded
    // time: 150 × 140 / 60 = 350, where 2.3 hours would give 345.
    EXPECT_EQ(form.autoHoursText(), QString::fromUtf8("2,3 ч"));
    // In the chosen currency: dollars here, not a fixed hryvnia.
    EXPECT_EQ(form.payText(), QString::fromUtf8("350$"));
    form.setManual(true);
    EXPECT_EQ(form.payText(), QString::fromUtf8("0$")) << "an empty field is 0 hours";
    form.setHoursText("-1");
    EXPECT_FALSE(form.canConfirm());
    // Typed hours replace the clock's: 3.5 × 150 = 525.
    form.setHoursText("3,5");
    EXPECT_EQ(form.payText(), QString::fromUtf8("525$"));
    ASSERT_TRUE(form.confirm());
    EXPECT_EQ(staff.shifts()[0].earnings, 525);
    EXPECT_EQ(staff.shifts()[0].manualHours, 3.5);
    EXPECT_FALSE(form.confirm()) << "a closed shift is not closed again";
}

TEST_F(RecordModelsTest, AShiftIsPreviewedAndPaidByTheTypeItStartedWith) {
    const QString id = hire("Marko", StaffRole::Dealer);
    const QString shift = staff.startShift(id, "T")->id;
    time.advance(2 * 3'600'000);
    // Made a daily worker at 150 while the hourly shift runs.
    StaffInput changed{"Marko", StaffRole::Dealer, {}, PaymentType::Daily, 150, {}};
    ASSERT_TRUE(staff.updateStaff(id, changed));
    EndShiftForm form(staff, strings, s().settings, time);
    form.begin(shift);
    EXPECT_TRUE(form.hourly());
    // Kept before confirming, so the promised amount can be compared with the recorded one. Two
    // hours at 150 make 300, while a single daily rate would be 150.
    const QString previewed = form.payText();
    ASSERT_TRUE(form.confirm());
    EXPECT_EQ(previewed, QString::fromUtf8("300$"));
    EXPECT_EQ(recordtexts::money(staff.shifts()[0].earnings, s().settings.state().currency),
              previewed);
}

}  // namespace
}  // namespace tablemark::test
