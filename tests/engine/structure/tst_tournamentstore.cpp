/*
 * Exercises the tournament store from edits through to storage. Tests change levels, config,
 * payouts and templates through s().tournament and read the result back from its state; saving a
 * template also sends a command over the fake bridge. For persistence they look at the JSON kept
 * under "poker-tournament", or write it directly, and then call restart() to see what a new set of
 * stores makes of it. Restoring repairs what it reads, so several tests check both the state in
 * memory and the repaired copy in storage.
 */
#include <QSignalSpy>

#include "engine/structure/defaultstructure.h"
#include "engine/structure/structuresummary.h"
#include "support/storefixture.h"

namespace tablemark::test {
namespace {

class TournamentStoreTest : public StoreTest {
protected:
    // The big blind is derived as twice the small one and the ante is zero, so a test names only
    // the values it cares about.
    static Level row(const char* id, qint64 sb = 100, qint64 seconds = 600) {
        return Level{id, LevelType::Blind, sb, sb * 2, 0, seconds, std::nullopt};
    }
    static Level breakRow(const char* id, qint64 seconds = 600) {
        return Level{id, LevelType::Break, 0, 0, 0, seconds, QStringLiteral("Перерва")};
    }
    std::vector<QString> ids() {
        std::vector<QString> out;
        for (const Level& l : s().tournament.levels()) {
            out.push_back(l.id);
        }
        return out;
    }
    // The config deliberately names just two fields. Loading this template therefore shows what
    // happens to the fields it leaves out.
    CustomTemplate sampleTemplate() {
        CustomTemplate t;
        t.id = "tpl";
        t.name = "Friday";
        t.levels = {row("t1", 50, 1200), row("t2", 100, 1200)};
        t.config = Json{{"buyIn", 1000}, {"name", "Friday Deep"}};
        t.payoutStructure = PayoutStructure{2, {65, 35}};
        return t;
    }
};

TEST_F(TournamentStoreTest, DefaultStructureHasTwentyRowsOf285Minutes) {
    SequenceIdGenerator gen;
    const std::vector<Level> rows = makeDefaultStructure(gen);
    ASSERT_EQ(rows.size(), 20u);
    qint64 seconds = 0;
    int blinds = 0;
    for (const Level& l : rows) {
        seconds += l.duration;
        blinds += l.isBlind() ? 1 : 0;
    }
    EXPECT_EQ(blinds, 17);
    // 17 blind rows of 900 seconds and 3 breaks of 600 make 15300 + 1800 = 17100 seconds, or 285
    // minutes.
    EXPECT_EQ(seconds, 17100);
    // The breaks follow rows 3, 8 and 13, which leaves three groups of four blind rows and a last
    // group of five.
    for (int i : {4, 9, 14}) {
        EXPECT_EQ(rows[i].type, LevelType::Break);
        EXPECT_EQ(rows[i].duration, 600);
        EXPECT_EQ(rows[i].label, QStringLiteral("Перерва"));
    }
    EXPECT_EQ(rows[3].smallBlind, 100);
    EXPECT_EQ(rows[3].ante, 25);
    EXPECT_EQ(rows[19].bigBlind, 10000);
    EXPECT_EQ(rows[19].ante, 1000);
    EXPECT_FALSE(rows[0].label.has_value());
}

TEST_F(TournamentStoreTest, StructureSummaryFigures) {
    SequenceIdGenerator gen;
    CustomTemplate defaults{"d", "Default", makeDefaultStructure(gen), std::nullopt, std::nullopt};
    StructureSummary summary = summarize(defaults);
    EXPECT_EQ(summary.levelCount, 17);
    EXPECT_EQ(summary.totalDurationMinutes, 285);
    // The range joins the first and the last blind row; breaks in between have no part in it.
    EXPECT_EQ(summary.blindRange, QStringLiteral("25/50 → 5000/10000"));
    EXPECT_FALSE(summary.hasConfig);
    EXPECT_FALSE(summary.hasPayouts);

    // Config and payouts are judged differently: an empty config object counts as none, while a
    // payout structure counts as soon as it is present, even a default one.
    CustomTemplate breaks{
        "b", "Breaks", {breakRow("x", 90), breakRow("y", 60)}, Json::object(), PayoutStructure{}};
    summary = summarize(breaks);
    EXPECT_EQ(summary.levelCount, 0);
    EXPECT_EQ(summary.totalDurationMinutes, 3);  // 2.5 minutes round half up
    EXPECT_EQ(summary.blindRange, QStringLiteral("—"));
    EXPECT_FALSE(summary.hasConfig);  // an empty config counts as none
    EXPECT_TRUE(summary.hasPayouts);
}

TEST_F(TournamentStoreTest, MoveLevel) {
    struct Case {
        int from, to;
        std::vector<QString> expected;
    };
    // The target index applies to the list after the row has been taken out, so moving A from 0 to
    // 2 gives B, C, A, D. A target past the end is held to the last place, as in 1 to 9. A source
    // outside the list, 4 or -1 here, changes nothing.
    const Case cases[] = {
        {0, 2, {"B", "C", "A", "D"}}, {3, 0, {"D", "A", "B", "C"}}, {1, 1, {"A", "B", "C", "D"}},
        {1, 9, {"A", "C", "D", "B"}}, {4, 0, {"A", "B", "C", "D"}}, {-1, 0, {"A", "B", "C", "D"}},
    };
    // Each case starts from a fresh list, because a move would otherwise carry over into the next
    // one.
    for (const Case& c : cases) {
        s().tournament.setLevels({row("A"), row("B"), row("C"), row("D")});
        s().tournament.moveLevel(c.from, c.to);
        EXPECT_EQ(ids(), c.expected) << c.from << " -> " << c.to;
    }
}

TEST_F(TournamentStoreTest, LevelEditsLeaveTheClockIndexAlone) {
    s().tournament.setLevels({row("A"), row("B"), row("C")});
    s().timer.skipToLevel(2, 1000);
    s().tournament.updateLevel("B", [](Level& l) {
        l.smallBlind = 300;
        l.bigBlind = 600;
    });
    s().tournament.removeLevel("C");
    // An unknown id must leave the rows alone. It comes after the edit of B, so a callback that
    // wrongly reached B would leave 1 instead of 300.
    s().tournament.updateLevel("missing", [](Level& l) { l.smallBlind = 1; });
    EXPECT_EQ(s().tournament.levels()[1].smallBlind, 300);
    EXPECT_EQ(s().tournament.levels()[1].bigBlind, 600);
    EXPECT_EQ(s().tournament.levels()[1].duration, 600);
    EXPECT_EQ(ids(), (std::vector<QString>{"A", "B"}));
    // Removing C leaves two rows while the clock still points at index 2. The store does not pull
    // the index back, so code that looks up the current level has to allow for an index beyond the
    // list.
    EXPECT_EQ(s().timer.state().currentLevelIndex, 2);
}

TEST_F(TournamentStoreTest, LoadingATemplate) {
    // Two fields the template does not mention are set beforehand. The picture survives the load,
    // whereas the currency falls back to its default.
    s().tournament.updateConfig([](TournamentConfig& c) {
        c.backgroundImage = "data:image/png;base64,AA";
        c.currency = "€";
    });
    s().tournament.setFinalPayouts({{1, 500}});
    // Finalised before loading, so that there is a flag and a payout list for the load to clear.
    s().tournament.finalizePrizes();
    s().tournament.loadTemplate(sampleTemplate());

    const TournamentState& st = s().tournament.state();
    ASSERT_EQ(st.levels.size(), 2u);
    // Loaded rows receive new ids, distinct from the template's and from each other, so editing a
    // row by id cannot be confused with the template's own row.
    EXPECT_NE(st.levels[0].id, "t1");
    EXPECT_NE(st.levels[0].id, st.levels[1].id);
    EXPECT_EQ(st.levels[0].duration, 1200);
    EXPECT_EQ(st.config.buyIn, 1000);
    EXPECT_EQ(st.config.name, "Friday Deep");
    EXPECT_EQ(st.config.currency, "$") << "fields missing from the template take their defaults";
    EXPECT_EQ(st.config.startingChips, 15000);
    EXPECT_EQ(st.config.backgroundImage, "data:image/png;base64,AA");
    EXPECT_EQ(st.payoutStructure, (PayoutStructure{2, {65, 35}}));
    EXPECT_FALSE(st.payoutFinalization.isFinalized);
    EXPECT_TRUE(st.payoutFinalization.finalPayouts.empty());
}

// Absent and empty mean different things here. A template without config or payouts leaves the
// current ones in place, but its row list replaces the current one even when empty. The
// finalisation is lifted in either case.
TEST_F(TournamentStoreTest, LoadingATemplateWithoutConfigPayoutsOrRows) {
    s().tournament.updateConfig([](TournamentConfig& c) { c.buyIn = 777; });
    s().tournament.setPayoutStructure(PayoutStructure{1, {100}});
    s().tournament.finalizePrizes();
    CustomTemplate bare{"bare", "Bare", {}, std::nullopt, std::nullopt};
    s().tournament.loadTemplate(bare);

    const TournamentState& st = s().tournament.state();
    EXPECT_TRUE(st.levels.empty());
    EXPECT_EQ(st.config.buyIn, 777);
    EXPECT_EQ(st.payoutStructure, (PayoutStructure{1, {100}}));
    EXPECT_FALSE(st.payoutFinalization.isFinalized);
}

TEST_F(TournamentStoreTest, SavingATemplateSendsItTrimmedAndCompact) {
    s().tournament.setLevels({row("A", 100, 900)});
    s().tournament.updateConfig(
        [](TournamentConfig& c) { c.backgroundImage = "data:image/png;base64,AA"; });
    s().tournament.saveCustomTemplate(QStringLiteral("  Friday  "));

    ASSERT_EQ(s().tournament.state().customTemplates.size(), 1u);
    const CustomTemplate& saved = s().tournament.state().customTemplates[0];
    // The stored template keeps the name as typed; the spaces are trimmed from the name sent over
    // the bridge, checked below.
    EXPECT_EQ(saved.name, "  Friday  ");
    EXPECT_FALSE(saved.config->contains("backgroundImage"));

    ASSERT_EQ(s().bridge.calls().size(), 1u);
    const FakeBridge::Call& call = s().bridge.calls()[0];
    EXPECT_EQ(call.command, "save_template");
    EXPECT_EQ(call.args.at("name"), "Friday");
    const std::string data = call.args.at("data").get<std::string>();
    // The document travels as one string argument, so it is written without line breaks.
    EXPECT_EQ(data.find('\n'), std::string::npos);
    const Json doc = Json::parse(data);
    std::vector<std::string> keys;
    for (const auto& [k, v] : doc.items()) {
        keys.push_back(k);
    }
    // The expected order is not alphabetical, so this holds only as long as Json keeps keys in the
    // order they were inserted.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"id", "name", "levels", "config", "payoutStructure"}));
    EXPECT_EQ(doc["levels"][0]["id"], "A");
    EXPECT_FALSE(doc["config"].contains("backgroundImage"));

    // A failed save keeps the template and is reported, so the window can tell the operator.
    QSignalSpy failed(&s().tournament, &TournamentStore::templateSaveFailed);
    // The index 0 picks the first recorded call, the save made above. The template is already in
    // the list by then, as adding it does not wait for the host's answer.
    s().bridge.fail(0, QStringLiteral("Template data too large"));
    EXPECT_EQ(s().tournament.state().customTemplates.size(), 1u);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].toString(), "Friday");
    EXPECT_EQ(failed[0][1].toString(), "Template data too large");
}

TEST_F(TournamentStoreTest, UpdatingAndDeletingTemplates) {
    s().tournament.setLevels({row("A")});
    s().tournament.saveCustomTemplate(QStringLiteral("Weekly"));
    // Taken as a copy, because the list it comes from is changed and finally emptied below.
    const QString id = s().tournament.state().customTemplates[0].id;

    s().tournament.setLevels({row("A"), row("B")});
    s().tournament.updateConfig([](TournamentConfig& c) { c.buyIn = 300; });
    // An update takes the current rows and config but keeps the template's id and name, and it
    // sends the template to the host again as a second call.
    s().tournament.updateCustomTemplate(id);
    // This refers to an element inside the template list, so it is read only before the delete
    // further down.
    const CustomTemplate& updated = s().tournament.state().customTemplates[0];
    EXPECT_EQ(updated.id, id);
    EXPECT_EQ(updated.name, "Weekly");
    EXPECT_EQ(updated.levels.size(), 2u);
    EXPECT_EQ(updated.config->at("buyIn"), 300);
    ASSERT_EQ(s().bridge.calls().size(), 2u);
    EXPECT_EQ(s().bridge.calls()[1].args.at("name"), "Weekly");

    // An unknown id neither adds a template nor reaches the host: the number of calls stays at
    // two.
    s().tournament.updateCustomTemplate(QStringLiteral("unknown"));
    EXPECT_EQ(s().bridge.calls().size(), 2u);

    s().tournament.deleteCustomTemplate(id);
    EXPECT_TRUE(s().tournament.state().customTemplates.empty());
    EXPECT_EQ(s().bridge.calls().size(), 2u) << "deleting sends nothing to the host";
}

TEST_F(TournamentStoreTest, ConfigChangesKeepTheOtherFields) {
    s().tournament.updateConfig([](TournamentConfig& c) {
        c.rebuyTypes = {RebuyType{"r1", "Ребай", 200, 15000, false}};
    });
    // The callback assigns a whole new list, so the addon replaces the earlier rebuy type instead
    // of joining it. Fields the callback does not touch, such as the buy-in of 200, keep their
    // values.
    s().tournament.updateConfig([](TournamentConfig& c) {
        c.rebuyTypes = {RebuyType{"a1", "Аддон", 300, 20000, true}};
        c.guarantee = 5000;
    });
    const TournamentConfig& c = s().tournament.state().config;
    ASSERT_EQ(c.rebuyTypes.size(), 1u);
    EXPECT_EQ(c.rebuyTypes[0].id, "a1");
    EXPECT_TRUE(c.rebuyTypes[0].isAddon);
    EXPECT_EQ(c.guarantee, 5000);
    EXPECT_EQ(c.buyIn, 200);

    s().tournament.updateCashConfig([](CashConfig& c) { c.breakIntervalMin = 90; });
    EXPECT_EQ(s().tournament.state().cashConfig.breakIntervalMin, 90);
    EXPECT_EQ(s().tournament.state().cashConfig.breakDurationMin, 15);
}

TEST_F(TournamentStoreTest, FinalisationKeepsThePayouts) {
    // The fixture's clock is set to a fixed value so that finalizedAt can be compared exactly.
    time.set(1'800'000'000'000);
    s().tournament.setFinalPayouts({{1, 600}, {2, 400}});
    s().tournament.finalizePrizes();
    EXPECT_TRUE(s().tournament.state().payoutFinalization.isFinalized);
    EXPECT_EQ(s().tournament.state().payoutFinalization.finalizedAt, 1'800'000'000'000);
    // Undoing the finalisation clears the flag and the time but keeps both payout rows, unlike
    // loading a template, which empties the list as well.
    s().tournament.unfinalizePrizes();
    const PayoutFinalization& f = s().tournament.state().payoutFinalization;
    EXPECT_FALSE(f.isFinalized);
    EXPECT_FALSE(f.finalizedAt.has_value());
    EXPECT_EQ(f.finalPayouts.size(), 2u);
}

TEST_F(TournamentStoreTest, PersistsEverythingButThePicture) {
    s().tournament.updateConfig([](TournamentConfig& c) {
        c.backgroundImage = "data:image/png;base64,AA";
        c.buyIn = 450;
    });
    s().tournament.saveCustomTemplate(QStringLiteral("Saved"));
    // Stored state keeps the key with an empty string, whereas a saved template drops the key
    // altogether.
    EXPECT_EQ(storedState("poker-tournament")["config"]["backgroundImage"], "");

    Stores& after = restart();
    EXPECT_EQ(after.tournament.state().config.buyIn, 450);
    EXPECT_EQ(after.tournament.state().config.backgroundImage, "");
    EXPECT_EQ(after.tournament.state().customTemplates.size(), 1u);
    EXPECT_EQ(after.tournament.levels().size(), 20u);
}

// An empty list is a valid state while running and is stored as such. Only the restore replaces it
// with the twenty default rows, and it writes them back to storage.
TEST_F(TournamentStoreTest, RestoreRepairsAnEmptiedStructure) {
    s().tournament.setLevels({});
    EXPECT_TRUE(storedState("poker-tournament")["levels"].empty());
    Stores& after = restart();
    EXPECT_EQ(after.tournament.levels().size(), 20u);
    EXPECT_EQ(storedState("poker-tournament")["levels"].size(), 20u);
}

// Restoring is more lenient than importing a file: a length out of range is pulled to the nearest
// limit instead of refusing the row. 1e17 becomes kMaxLevelSeconds, -30 becomes 0, and 0 and 900
// pass unchanged. Rows inside saved templates get the same treatment.
TEST_F(TournamentStoreTest, AbsurdStoredRowLengthsAreHeldWithinADay) {
    storage.items()["poker-tournament"] = R"({"state":{"levels":[
        {"id":"a","type":"level","smallBlind":25,"bigBlind":50,"ante":0,"duration":1e17},
        {"id":"b","type":"level","smallBlind":50,"bigBlind":100,"ante":0,"duration":-30},
        {"id":"c","type":"level","smallBlind":75,"bigBlind":150,"ante":0,"duration":0},
        {"id":"d","type":"level","smallBlind":100,"bigBlind":200,"ante":0,"duration":900}],
        "customTemplates":[{"id":"t","name":"T","levels":[
        {"id":"e","type":"level","smallBlind":1,"bigBlind":2,"ante":0,"duration":9000000}]}]},
        "version":0})";
    const TournamentState& state = restart().tournament.state();
    std::vector<qint64> lengths;
    for (const Level& level : state.levels) {
        lengths.push_back(level.duration);
    }
    EXPECT_EQ(lengths, (std::vector<qint64>{kMaxLevelSeconds, 0, 0, 900}));
    EXPECT_EQ(state.customTemplates.at(0).levels.at(0).duration, kMaxLevelSeconds);
    // The corrected length also replaces the absurd one in storage, so the next restore reads a
    // value within range.
    EXPECT_EQ(storedState("poker-tournament")["levels"][0]["duration"], kMaxLevelSeconds);
}

// A structure stored beyond the row cap (an older version imported any file) comes back cut to
// it and says so; the store never grows past it.
TEST_F(TournamentStoreTest, AStructureIsHeldWithinTheRowCap) {
    std::string rows;
    for (std::size_t i = 0; i < kMaxLevels + 300; ++i) {
        rows += (i ? "," : "") + std::string(R"({"id":"r)") + std::to_string(i) +
                R"(","type":"break","duration":60})";
    }
    storage.items()["poker-tournament"] = R"({"state":{"levels":[)" + rows + R"(]},"version":0})";
    Stores& app = restart();
    EXPECT_EQ(app.tournament.levels().size(), kMaxLevels);
    EXPECT_TRUE(app.tournament.levelsCutOnRestore());
    // Ids count from r0, so the last of the 500 rows kept is r499.
    EXPECT_EQ(app.tournament.levels().back().id, "r499") << "the first rows are kept";
    EXPECT_EQ(storedState("poker-tournament")["levels"].size(), kMaxLevels);

    // On a full list an added row is dropped, and a longer list passed to setLevels is cut, so
    // each way in respects the cap.
    app.tournament.addLevel(app.tournament.levels().front());
    EXPECT_EQ(app.tournament.levels().size(), kMaxLevels);
    app.tournament.setLevels(std::vector<Level>(kMaxLevels + 1));
    EXPECT_EQ(app.tournament.levels().size(), kMaxLevels);
    // The flag describes the latest restore alone. The list in storage is now within the cap, so a
    // second restart has nothing to cut.
    EXPECT_FALSE(restart().tournament.levelsCutOnRestore());
}

TEST_F(TournamentStoreTest, AnOldStoredConfigGetsTheDefaultsOfItsMissingFields) {
    storage.items()["poker-tournament"] =
        R"({"state":{"config":{"name":"Old","buyIn":100}},"version":0})";
    const TournamentConfig& c = restart().tournament.state().config;
    EXPECT_EQ(c.name, "Old");
    EXPECT_EQ(c.buyIn, 100);
    EXPECT_TRUE(c.rebuyTypes.empty());
    EXPECT_EQ(c.backgroundImage, "");
    EXPECT_EQ(c.startingChips, 15000);
    EXPECT_EQ(c.rebuyAmount, 200);
    EXPECT_EQ(c.currency, "$");
    // The stored state has no levels key at all, which is repaired to the default rows just like
    // an empty list.
    EXPECT_EQ(restart().tournament.levels().size(), 20u);
}

}  // namespace
}  // namespace tablemark::test
