/*
 * Exercises staff records from hiring to pay: members with a payment type and rate, shifts opened
 * and closed for them, and the earnings, statistics and stored document that follow. The fixture
 * tests load the store first, take members from hire() or from an older document, and move the
 * fixture's clock by hand, so a shift lasts exactly as long as the test advances it. The last test
 * calls the pay helpers directly and needs no store.
 */
#include "recordfixture.h"

namespace tablemark::test {
namespace {

constexpr qint64 kMinute = 60'000;

class StaffTest : public RecordTest {
protected:
    // The result of addStaff is dereferenced unchecked, so pass only values the store accepts. The
    // returned id is the key the tests hand to startShift, updateStaff and the queries.
    QString hire(const char* name, PaymentType type, double rate,
                 StaffRole role = StaffRole::Dealer) {
        return staff.addStaff({QString::fromUtf8(name), role, {}, type, rate, {}})->id;
    }
};

// Hourly pay is rate times hours, rounded to a whole amount: 140 min at 150 gives 350, and 61 min
// at 30 gives 30.5, which becomes 31. Daily pay is one full rate per shift, so 30 minutes and 14
// hours both earn 1000.
TEST_F(StaffTest, PayOfAShift) {
    load();
    struct Case {
        const char* name;
        PaymentType type;
        double rate;
        qint64 lengthMs;
        // Absent means the clock decides the hours. A present value replaces the elapsed time,
        // even when it is zero: 3.5 pays 525 after ten minutes, and 0.0 pays nothing after a full
        // hour.
        std::optional<double> manualHours;
        double raisedRate;  // the rate at closing, when it changed during the shift
        double earnings;
    } cases[] = {
        {"hourly 150, 2 h 20 min", PaymentType::Hourly, 150, 140 * kMinute, std::nullopt, 150, 350},
        {"hourly 150, 3.5 h by hand", PaymentType::Hourly, 150, 10 * kMinute, 3.5, 150, 525},
        {"hourly, empty manual field", PaymentType::Hourly, 150, 60 * kMinute, 0.0, 150, 0},
        {"daily 1000, 30 min", PaymentType::Daily, 1000, 30 * kMinute, std::nullopt, 1000, 1000},
        {"daily 1000, 14 h", PaymentType::Daily, 1000, 840 * kMinute, std::nullopt, 1000, 1000},
        {"rate raised while open", PaymentType::Hourly, 100, 60 * kMinute, std::nullopt, 200, 200},
        {"half up: 1 h 1 min at 30", PaymentType::Hourly, 30, 61 * kMinute, std::nullopt, 30, 31},
    };
    for (const Case& c : cases) {
        // A new member for each case, so the list read back below holds just this case's shift.
        const QString id = hire(c.name, c.type, c.rate);
        const auto shift = staff.startShift(id, "Friday");
        ASSERT_TRUE(shift) << c.name;
        time.advance(c.lengthMs);
        // The raise comes after the hour has passed but before the shift closes. Expecting 200
        // rather than 100 or a split means the whole shift is paid at the rate in force when it
        // ends.
        if (c.raisedRate != c.rate) {
            staff.updateStaff(
                id, {QString::fromUtf8(c.name), StaffRole::Dealer, {}, c.type, c.raisedRate, {}});
        }
        ASSERT_TRUE(staff.endShift(shift->id, c.manualHours)) << c.name;
        const Shift& closed = staff.getStaffShifts(id).front();
        EXPECT_EQ(closed.earnings, c.earnings) << c.name;
        EXPECT_EQ(closed.manualHours, c.manualHours) << c.name;
        // Hours entered by hand change the pay only; the end is still the moment of closing.
        EXPECT_EQ(closed.endedAt, time.now()) << c.name;
        EXPECT_EQ(closed.tournamentName, "Friday");
    }
}

TEST_F(StaffTest, ASecondOpenShiftIsRefusedAndAClosedShiftStaysAsItIs) {
    load();
    const QString id = hire("Dana", PaymentType::Hourly, 100);
    const auto shift = staff.startShift(id, "T");
    ASSERT_TRUE(shift);
    EXPECT_FALSE(staff.startShift(id, "T")) << "a double click must not pay twice";
    EXPECT_EQ(staff.getActiveShifts().size(), 1u);
    EXPECT_FALSE(staff.startShift("nobody", "T"));

    time.advance(60 * kMinute);
    ASSERT_TRUE(staff.endShift(shift->id));
    // Held by value and taken before the clock moves on, so the comparison below would notice if
    // the second endShift wrote a later end time.
    const Shift closed =
        staff.getActiveShifts().empty() ? staff.getStaffShifts(id).front() : Shift{};
    time.advance(60 * kMinute);
    // Counted after the accepted closing and before the refused one. Had the second call gone
    // through, its 5 hours at 100 would have changed the earnings from 100 to 500.
    const std::size_t sends = saved("save_staff_database").size();
    EXPECT_FALSE(staff.endShift(shift->id, 5.0));
    EXPECT_EQ(saved("save_staff_database").size(), sends) << "nothing is written again";
    EXPECT_EQ(staff.getStaffShifts(id).front().endedAt, closed.endedAt);
    EXPECT_EQ(staff.getStaffShifts(id).front().earnings, 100);
    EXPECT_TRUE(staff.startShift(id, "T")) << "after closing, a new shift can start";
}

TEST_F(StaffTest, StatisticsCountClosedShiftsAndTheLatestStart) {
    load();
    const QString id = hire("Eva", PaymentType::Hourly, 100);
    // The first shift is timed by the clock, 1.5 h for 150. The second lasts ten minutes but
    // counts as its manual 2.25 h for 225, which makes the 375 expected below.
    for (const auto& [length, manual] : std::vector<std::pair<qint64, std::optional<double>>>{
             {90 * kMinute, std::nullopt}, {10 * kMinute, 2.25}}) {
        const auto shift = staff.startShift(id, "T");
        time.advance(length);
        staff.endShift(shift->id, manual);
        time.advance(kMinute);
    }
    // Still open when the statistics are read: it adds nothing to the count, hours or earnings,
    // yet its start is the one reported as the last shift.
    const auto open = staff.startShift(id, "T");
    const auto stats = staff.getStaffStats(id);
    EXPECT_EQ(stats.totalShifts, 2);
    EXPECT_DOUBLE_EQ(stats.totalHours, 3.8);  // 1.5 + 2.25 = 3.75, one decimal half up
    EXPECT_EQ(stats.totalEarned, 375);
    EXPECT_EQ(stats.lastShift, open->startedAt);
    EXPECT_FALSE(staff.getStaffStats("nobody").lastShift.has_value());
}

TEST_F(StaffTest, RemovingAMemberOnShiftRemovesTheOpenShift) {
    load();
    const QString id = hire("Fedir", PaymentType::Daily, 800);
    staff.startShift(id, "T");
    // The open shift is dropped from the whole list, not closed and paid its 800.
    staff.removeStaff(id);
    EXPECT_TRUE(staff.getActiveShifts().empty());
    EXPECT_TRUE(staff.shifts().empty());
}

TEST_F(StaffTest, OlderDocumentsGetTheirPaymentTypeAndRateAndKeepTheirOwnFields) {
    load(R"({"dbPlayers":[],"gameHistory":{}})",
         R"({"staff":[
              {"id":"d","name":"Old daily","role":"dealer","dailyRate":800,"createdAt":1},
              {"id":"h","name":"Old hourly","role":"admin","hourlyRate":120.5,"createdAt":2},
              {"id":"b","name":"Both","role":"manager","dailyRate":0,"hourlyRate":90},
              {"id":"n","name":"Neither","role":"dealer"}],
             "shifts":[{"id":"s","staffId":"d","role":"dealer","startedAt":10,"endedAt":20,
              "tournamentName":"","notes":""}]})");
    // A non-zero daily rate makes a member daily; otherwise the type is hourly. "b" shows that a
    // daily rate of 0 does not count, and "n" that having no rate at all reads as hourly at 0.
    struct Case {
        const char* id;
        PaymentType type;
        double rate;
    } cases[] = {{"d", PaymentType::Daily, 800},
                 {"h", PaymentType::Hourly, 120.5},
                 {"b", PaymentType::Hourly, 90},
                 {"n", PaymentType::Hourly, 0}};
    for (const Case& c : cases) {
        const StaffMember* m = staff.member(c.id);
        ASSERT_TRUE(m) << c.id;
        EXPECT_EQ(m->paymentType, c.type) << c.id;
        EXPECT_EQ(m->rate, c.rate) << c.id;
    }
    // The stored shift has no payment type of its own and reads as hourly with no earnings,
    // although its member "d" is daily: the member's type is not carried over to it.
    const Shift& shift = staff.shifts().front();
    EXPECT_EQ(shift.paymentType, PaymentType::Hourly);
    EXPECT_FALSE(shift.manualHours.has_value());
    EXPECT_EQ(shift.earnings, 0);

    // Starting a shift makes the store save, which gives a written document to inspect. The new
    // shift follows the stored one, at index 1, and carries the role of member "h".
    staff.startShift("h", "T");
    const Json doc = saved("save_staff_database").back();
    EXPECT_EQ(doc["staff"][0]["dailyRate"], 800) << "older fields are written back unchanged";
    EXPECT_EQ(doc["staff"][0]["paymentType"], "daily");
    EXPECT_EQ(doc["staff"][1]["hourlyRate"], 120.5);
    EXPECT_EQ(doc["shifts"][1]["role"], "admin");
}

// Comma and point both work as the decimal mark. Blank text and text that is no number give 0,
// while a negative amount gives no value, so callers can tell a refusal from a zero.
TEST(StaffPayTest, TypedAmountsAndTexts) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"3,5", 3.5},         {"3.5", 3.5}, {"", 0.0},     {"  ", 0.0},
                 {"-1", std::nullopt}, {"abc", 0.0}, {"150", 150.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(staffpay::typedAmount(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    // Whole minutes only: the 59 seconds are dropped, not rounded up, and the hours part is left
    // out when it is zero.
    EXPECT_EQ(staffpay::elapsedText(125 * kMinute), QString::fromUtf8("2ч 5м"));
    EXPECT_EQ(staffpay::elapsedText(45 * kMinute + 59'000), QString::fromUtf8("45м"));
    EXPECT_EQ(staffpay::plainNumber(150), "150");
    EXPECT_EQ(staffpay::plainNumber(37.5), "37.5");
}

}  // namespace
}  // namespace tablemark::test
