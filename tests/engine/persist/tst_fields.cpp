#include <gtest/gtest.h>

#include "engine/floor/actionargs.h"
#include "engine/numberlimits.h"
#include "engine/players/player.h"
#include "engine/prizes/payouts.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/customtemplate.h"
#include "engine/structure/tournamentconfig.h"

namespace tablemark {
namespace {

// Every record comes back from its own JSON unchanged: a field written but not read (or read
// under another key) breaks the round trip.
TEST(FieldsTest, EveryRecordSurvivesItsOwnJson) {
    Player p;
    p.id = "p1";
    p.name = "Анна";
    p.dbPlayerId = "db7";
    p.rebuys = 2;
    p.addons = 1;
    p.bountyWins = 3;
    setPayments(p, {{300, "cash", 1'700'000'000'000}, {400, "card", std::nullopt}});
    p.isEliminated = true;
    p.eliminatedAt = 1'700'000'000'123;
    p.finishPosition = 4;
    p.bonusChips = 5000;
    p.extras = {{SideSaleCategory::Drinks, 2.5}, {SideSaleCategory::Food, 12}};
    p.comment = "late";
    p.rebuyEntries = {{"rebuy_r1", 300, 20000}, {"addon_a1", 500, 30000}};
    EXPECT_EQ(fromJson<Player>(toJson(p)), p);

    TournamentConfig c;
    c.name = "Friday";
    c.buyIn = 1000;
    c.bountyEnabled = true;
    c.rebuyTypes = {{"r1", "Ребай", 300, 20000, false}, {"a1", "Аддон", 500, 30000, true}};
    c.backgroundImage = "data:image/png;base64,AA";
    c.clubPercent = 10;
    EXPECT_EQ(fromJson<TournamentConfig>(toJson(c)), c);

    CashConfig cash{5, 10, 500, 3, 90, 10, "€"};
    EXPECT_EQ(fromJson<CashConfig>(toJson(cash)), cash);

    PayoutFinalization f{true, {{1, 600}, {2, 400}}, 1'800'000'000'000};
    EXPECT_EQ(fromJson<PayoutFinalization>(toJson(f)), f);

    Level marker{"rc", LevelType::RegistrationClose, 0, 0, 0, 60, QStringLiteral("Reg")};
    EXPECT_EQ(fromJson<Level>(toJson(marker)), marker);
    EXPECT_EQ(toJson(marker)["type"], "registration_close");

    CustomTemplate t{"t1", "Turbo", {marker}, Json{{"buyIn", 300}}, PayoutStructure{2, {65, 35}}};
    const CustomTemplate back = fromJson<CustomTemplate>(toJson(t));
    EXPECT_EQ(back.levels, t.levels);
    EXPECT_EQ(back.config, t.config);
    EXPECT_EQ(back.payoutStructure, t.payoutStructure);
}

// An entry stored before payments were a list reads as one payment of its total by its method;
// the list, once there, decides the total and the method written beside it.
TEST(FieldsTest, AnOlderEntryReadsAsOnePayment) {
    const Player older = fromJson<Player>(Json{{"paidAmount", 700}, {"paymentMethod", "card"}});
    ASSERT_EQ(older.payments.size(), 1u);
    EXPECT_EQ(older.payments[0].amount, 700);
    EXPECT_EQ(older.payments[0].method, "card");
    EXPECT_FALSE(older.payments[0].at.has_value());

    const Player unpaid = fromJson<Player>(Json{{"paidAmount", 0}, {"paymentMethod", "none"}});
    EXPECT_TRUE(unpaid.payments.empty());

    const Player listed = fromJson<Player>(
        Json{{"paidAmount", 1},
             {"paymentMethod", "card"},
             {"payments", Json::array({Json{{"amount", 1000}, {"method", "cash"}},
                                       Json{{"amount", 500}, {"method", "card"}}})}});
    EXPECT_EQ(listed.paidAmount, 1500);
    EXPECT_EQ(listed.paymentMethod, "mixed");
    EXPECT_EQ(toJson(listed).at("paidAmount"), 1500);
}

// The stored form the documents rely on: null for an absent optional, the key left out where a
// record says so, whole amounts written whole.
TEST(FieldsTest, WritesTheDocumentForm) {
    Player p;
    p.extras = {{SideSaleCategory::Drinks, 3.0}, {SideSaleCategory::Food, 2.5}};
    const Json j = toJson(p);
    EXPECT_TRUE(j.at("dbPlayerId").is_null());
    EXPECT_TRUE(j.at("finishPosition").is_null());
    EXPECT_EQ(j.at("extras")[0].at("amount").dump(), "3");
    EXPECT_EQ(j.at("extras")[1].at("amount").dump(), "2.5");
    EXPECT_EQ(j.at("paymentMethod"), "none");

    Level row{"b1", LevelType::Blind, 25, 50, 0, 900, std::nullopt};
    EXPECT_FALSE(toJson(row).contains("label"));
    CustomTemplate bare{"t", "n", {}, std::nullopt, std::nullopt};
    EXPECT_FALSE(toJson(bare).contains("config"));
    EXPECT_FALSE(toJson(bare).contains("payoutStructure"));
}

// A value the field cannot hold (a kind this version does not name) is written back as stored, in
// its place, for as long as the field is left as it was read; one set since is written.
TEST(FieldsTest, AValueTheFieldCannotHoldIsWrittenBackInItsPlace) {
    const Json sale = Json::parse(R"({"category":"souvenir","amount":5,"tip":1})");
    Extra extra = fromJson<Extra>(sale);
    EXPECT_EQ(extra.category, SideSaleCategory::Other);
    EXPECT_EQ(toJson(extra).dump(), sale.dump());
    extra.category = SideSaleCategory::Hookah;
    EXPECT_EQ(toJson(extra).at("category"), "hookah");

    // An optional field is left out when empty; the stored value still goes back in its place.
    const Json args = Json::parse(R"({"playerId":"p","category":"Бар","amount":120,"note":"x"})");
    ActionArgs read = fromJson<ActionArgs>(args);
    EXPECT_FALSE(read.category.has_value());
    EXPECT_EQ(toJson(read).dump(), args.dump());
    read.category = SideSaleCategory::Food;
    EXPECT_EQ(toJson(read).at("category"), "food");
}

// Outside JSON: a field of the wrong type, a number out of range or not finite, an unknown kind
// is skipped and the rest of the record is read.
TEST(FieldsTest, ReadsOnlyWhatFits) {
    struct Case {
        const char* name;
        const char* json;
    };
    const Case cases[] = {
        {"text for a number", R"({"buyIn":"500"})"},
        {"beyond a whole number", R"({"buyIn":1e300})"},
        {"beyond 64 bits", R"({"buyIn":18446744073709551615})"},
        {"beyond an int", R"({"maxRebuys":3000000000})"},
        {"number for a text", R"({"name":7})"},
        {"number for a flag", R"({"bountyEnabled":1})"},
        {"object for a list", R"({"rebuyTypes":{"id":"r"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json in = Json::parse(c.json);
        in["guarantee"] = 900;
        const TournamentConfig read = fromJson<TournamentConfig>(in);
        EXPECT_EQ(read.buyIn, 200);
        EXPECT_EQ(read.maxRebuys, 2);
        EXPECT_EQ(read.name, "Покерный турнир");
        EXPECT_FALSE(read.bountyEnabled);
        EXPECT_TRUE(read.rebuyTypes.empty());
        EXPECT_EQ(read.guarantee, 900) << "the rest of the record is read";
    }

    EXPECT_EQ(fromJson<TournamentConfig>(Json::parse(R"({"buyIn":249.5})")).buyIn, 250)
        << "a fraction is rounded half up";
    // An amount a 64-bit number holds but no club has is held at the largest amount, so that no
    // sum of amounts can overflow (and a blind of 2^63 − 1 never shows as a negative number).
    for (const char* huge : {R"({"buyIn":9223372036854775807})",
                             R"({"buyIn":-9223372036854775807})", R"({"buyIn":5e18})"}) {
        EXPECT_EQ(std::llabs(fromJson<TournamentConfig>(Json::parse(huge)).buyIn), kLargestNumber)
            << huge;
    }
    EXPECT_EQ(fromJson<Level>(Json::parse(R"({"type":"pause","ante":5})")).type, LevelType::Blind);

    Json list = Json::parse(R"({"rebuyTypes":[{"id":"r1","price":300},7,"x",{"id":"r2"}]})");
    const TournamentConfig types = fromJson<TournamentConfig>(list);
    ASSERT_EQ(types.rebuyTypes.size(), 2u) << "entries that are no record are left out";
    EXPECT_EQ(types.rebuyTypes[0].price, 300);
    EXPECT_EQ(types.rebuyTypes[1].id, "r2");

    Json nulls = Json::parse(R"({"dbPlayerId":null,"finishPosition":3.0,"eliminatedAt":"x"})");
    const Player player = fromJson<Player>(nulls);
    EXPECT_FALSE(player.dbPlayerId.has_value());
    EXPECT_EQ(player.finishPosition, 3);
    EXPECT_FALSE(player.eliminatedAt.has_value());
}

}  // namespace
}  // namespace tablemark
