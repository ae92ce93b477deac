/*
 * Checks how the stores save themselves to key-value storage and come back from it. A test either
 * changes a store through s() and looks at the JSON text that reached the storage, or plants text
 * under a key such as poker-settings and calls restart() to see the state the stores come up with.
 * Planting has to come before restart(), because that is when the items are read.
 */
#include "support/storefixture.h"

namespace tablemark::test {
namespace {

class PersistedStoreTest : public StoreTest {};

TEST_F(PersistedStoreTest, WritesTheEnvelopeAfterEveryChange) {
    s().settings.setAccentColor(Accent::Blue);
    const Json item = Json::parse(storage.items().at("poker-settings"));
    EXPECT_EQ(item.at("version"), 0);
    EXPECT_EQ(item.at("state").at("accentColor"), "blue");

    // The accent change above has already written, so the count is relative. The second toggle
    // puts the flag back where it was and must still write: a change is neither batched with the
    // next nor dropped for ending in the old state.
    const int before = storage.writes();
    s().settings.toggleWarning30();
    s().settings.toggleWarning30();
    EXPECT_EQ(storage.writes(), before + 2);
}

TEST_F(PersistedStoreTest, RestoreKeepsTheInitialStateUnlessAUsableItemIsStored) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: no item
        Accent expectedAccent;
    };
    // Green is the default accent, so a refused item shows as Green; the one Red row proves that
    // the key and envelope are read at all. In the last row the envelope is fine and just the
    // field falls back.
    const Case cases[] = {
        {"no item", nullptr, Accent::Green},
        {"version 1", R"({"state":{"accentColor":"red"},"version":1})", Accent::Green},
        {"not JSON", R"({"state":{"accentColor":)", Accent::Green},
        {"state not an object", R"({"state":[1,2],"version":0})", Accent::Green},
        {"usable", R"({"state":{"accentColor":"red"},"version":0})", Accent::Red},
        {"an accent this version does not know", R"({"state":{"accentColor":"teal"},"version":0})",
         Accent::Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage.items().clear();
        if (c.stored) {
            storage.items()["poker-settings"] = c.stored;
        }
        EXPECT_EQ(restart().settings.state().accentColor, c.expectedAccent);
        // Restoring itself writes nothing back.
        if (c.stored) {
            // This holds for refused items too: the version 1 text is still there after a start
            // that could not use it.
            EXPECT_EQ(storage.items().at("poker-settings"), c.stored);
        } else {
            EXPECT_EQ(storage.items().count("poker-settings"), 0u);
        }
    }
}

TEST_F(PersistedStoreTest, AnUnreadableItemLeavesOnlyThatStoreAtItsDefaults) {
    storage.items()["poker-settings"] = "not json at all";
    // An unknown member nested 100 000 levels deep would overflow the stack once copied.
    storage.items()["poker-tournament"] = R"({"state":{"config":{"buyIn":700},"x":)" +
                                          std::string(100'000, '[') + std::string(100'000, ']') +
                                          R"(},"version":0})";
    storage.items()["poker-language"] = R"({"state":{"lang":"en"},"version":0})";
    storage.items()["poker-timer"] =
        R"({"state":{"currentLevelIndex":3,"timeRemainingMs":1000},"version":0})";

    Stores& app = restart();
    EXPECT_EQ(app.settings.state().accentColor, Accent::Green);
    EXPECT_EQ(app.language.lang(), "en");
    EXPECT_EQ(app.timer.state().currentLevelIndex, 3);
    EXPECT_EQ(app.timer.state().timeRemainingMs, 1000);
    // The buyIn of 700 stands before the deep member, so an item read only in part would show 700
    // here.
    EXPECT_EQ(app.tournament.state().config.buyIn, TournamentConfig{}.buyIn)
        << "the deeply nested item is refused as unreadable";
}

// An older or partial stored record keeps the defaults of the fields it lacks: a sound record
// without a volume must not come back silent, a config without prices must not price at 0.
TEST_F(PersistedStoreTest, AStoredRecordIsLaidOverTheDefaults) {
    storage.items()["poker-settings"] =
        R"({"state":{"sound":{"enabled":true,"levelChangeSoundPreset":"bell"}},"version":0})";
    storage.items()["poker-tournament"] =
        R"({"state":{"config":{"name":"Friday","buyIn":500}},"version":0})";
    Stores& app = restart();
    // The sound record is stored in part and speech not at all, yet both end up complete: defaults
    // are filled in inside nested records as well as at the top.
    const SettingsState& state = app.settings.state();
    EXPECT_TRUE(state.sound.enabled);
    EXPECT_EQ(state.sound.levelChangeSoundPreset, SoundPreset::Bell);
    EXPECT_EQ(state.sound.volume, 0.7);
    EXPECT_TRUE(state.sound.warning60s);
    EXPECT_EQ(state.speech.volume, 0.8);
    EXPECT_EQ(state.currency, "$");

    const TournamentConfig& config = app.tournament.state().config;
    EXPECT_EQ(config.name, "Friday");
    EXPECT_EQ(config.buyIn, 500);
    EXPECT_EQ(config.rebuyAmount, 200);
    EXPECT_EQ(config.startingChips, 15000);
    EXPECT_EQ(config.maxRebuys, 2);
    EXPECT_EQ(config.currency, "$");
}

TEST_F(PersistedStoreTest, WithoutStorageTheStoresWorkInMemory) {
    // Switched off before restart(), so the stores have to start without storage as well as change
    // without it.
    storage.setAvailable(false);
    Stores& app = restart();
    app.settings.setCurrency(QStringLiteral("€"));
    app.tournament.updateConfig([](TournamentConfig& c) { c.buyIn = 500; });
    EXPECT_EQ(app.settings.state().currency, "€");
    EXPECT_EQ(app.tournament.state().config.buyIn, 500);
    EXPECT_TRUE(storage.items().empty());
}

TEST_F(PersistedStoreTest, AWrongTypedFieldIsSkippedAndTheRestIsRestored) {
    storage.items()["poker-settings"] =
        R"({"state":{"accentColor":7,"currency":"€","gameMode":"cash"},"version":0})";
    // The bad accent comes first in the record, and the fields after it are still read.
    const SettingsState& state = restart().settings.state();
    EXPECT_EQ(state.accentColor, Accent::Green);
    EXPECT_EQ(state.currency, "€");
    EXPECT_EQ(state.gameMode, GameMode::Cash);
}

}  // namespace
}  // namespace tablemark::test
