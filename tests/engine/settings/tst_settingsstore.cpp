/*
 * Checks what the settings and language stores keep, correct and fall back to. A test either calls
 * setters and reads the state and the stored JSON, or puts an item into the storage by hand and
 * calls restart(), so that new stores read it. restart() replaces the stores, so a state reference
 * taken before it must not be used after it.
 */
#include "support/storefixture.h"

namespace tablemark::test {
namespace {

class SettingsStoreTest : public StoreTest {};

TEST_F(SettingsStoreTest, AFirstStartShowsTheDefaults) {
    const SettingsState& state = s().settings.state();
    EXPECT_EQ(state.accentColor, Accent::Green);
    EXPECT_EQ(state.gameMode, GameMode::Tournament);
    EXPECT_EQ(state.currency, "$");
    EXPECT_TRUE(state.sound.enabled);
    EXPECT_DOUBLE_EQ(state.sound.volume, 0.7);
    EXPECT_EQ(state.sound.levelChangeSoundPreset, SoundPreset::Chime);
    EXPECT_TRUE(state.speech.enabled);
    EXPECT_DOUBLE_EQ(state.speech.volume, 0.8);
    EXPECT_FALSE(state.projectorOpen);
    EXPECT_EQ(s().language.lang(), "ru");
}

TEST_F(SettingsStoreTest, VolumesAreClampedToTheUnitRange) {
    const std::pair<double, double> cases[] = {{1.5, 1.0}, {-0.2, 0.0}, {0.35, 0.35}, {1.0, 1.0}};
    for (const auto& [given, kept] : cases) {
        s().settings.setSoundVolume(given);
        s().settings.setSpeechVolume(given);
        EXPECT_DOUBLE_EQ(s().settings.state().sound.volume, kept) << given;
        EXPECT_DOUBLE_EQ(s().settings.state().speech.volume, kept) << given;
        // The clamped value is also what gets stored, so a volume given as 1.5 is not read back as
        // 1.5 at the next start.
        EXPECT_DOUBLE_EQ(storedState("poker-settings")["sound"]["volume"].get<double>(), kept);
    }
}

TEST_F(SettingsStoreTest, ChangingOneSoundFieldKeepsTheOthers) {
    // Three setters in a row write to the same group of fields, so one that rebuilt the group from
    // defaults would undo the others.
    s().settings.setSoundVolume(0.4);
    s().settings.toggleWarning60();
    s().settings.setSoundPreset(SoundPreset::Horn);
    const SoundSettings& sound = s().settings.state().sound;
    EXPECT_DOUBLE_EQ(sound.volume, 0.4);
    EXPECT_FALSE(sound.warning60s);
    EXPECT_TRUE(sound.warning30s);
    EXPECT_EQ(sound.levelChangeSoundPreset, SoundPreset::Horn);
}

TEST_F(SettingsStoreTest, TheCustomSoundAndTheProjectorFlagsAreNeverStored) {
    s().settings.setCustomSoundDataUrl(QStringLiteral("data:audio/wav;base64,AAAA"));
    s().settings.setProjectorOpen(true);
    s().settings.setProjectorBackground(QStringLiteral("data:image/png;base64,AAAA"));
    EXPECT_EQ(s().settings.state().sound.levelChangeSoundPreset, SoundPreset::Custom);

    const Json stored = storedState("poker-settings");
    // The sound's key stays in the item with an empty value, while the projector's keys are left
    // out altogether.
    EXPECT_EQ(stored["sound"]["customSoundDataUrl"], "");
    EXPECT_FALSE(stored.contains("projectorOpen"));
    EXPECT_FALSE(stored.contains("projectorBackground"));

    const SettingsState& after = restart().settings.state();
    // The choice of Custom outlives its data, so after a restart code must expect Custom with no
    // sound to play.
    EXPECT_EQ(after.sound.levelChangeSoundPreset, SoundPreset::Custom);
    EXPECT_EQ(after.sound.customSoundDataUrl, "");
    EXPECT_FALSE(after.projectorOpen);
    EXPECT_EQ(after.projectorBackground, "");
}

TEST_F(SettingsStoreTest, AMissingEmptyOrUnknownPresetReadsAsTheChime) {
    storage.items()["poker-settings"] =
        R"({"state":{"sound":{"enabled":true,"volume":0.5}},"version":0})";
    EXPECT_EQ(restart().settings.state().sound.levelChangeSoundPreset, SoundPreset::Chime);
    EXPECT_EQ(s().settings.state().sound.volume, 0.5);

    // Each piece is pasted in as raw JSON, quotes included: an empty name, an unknown one, a
    // number and a null. The last two are not even strings, and must not stop the volume beside
    // them from being read.
    for (const char* stored : {R"("")", R"("trumpet")", "5", "null"}) {
        storage.items()["poker-settings"] =
            std::string(R"({"state":{"sound":{"volume":0.5,"levelChangeSoundPreset":)") + stored +
            R"(,"customSoundDataUrl":"x"}},"version":0})";
        EXPECT_EQ(restart().settings.state().sound.levelChangeSoundPreset, SoundPreset::Chime)
            << stored;
        EXPECT_EQ(s().settings.state().sound.volume, 0.5) << "the rest is read";
        EXPECT_EQ(s().settings.state().sound.customSoundDataUrl, "")
            << "the sound's data never comes from the item";
    }
    s().settings.setSoundPreset(SoundPreset::Ding);
    EXPECT_EQ(storedState("poker-settings")["sound"]["levelChangeSoundPreset"], "ding");
}

TEST_F(SettingsStoreTest, LanguageTogglesAndFallsBackToRussian) {
    s().language.toggle();
    EXPECT_EQ(s().language.lang(), "en");
    EXPECT_EQ(restart().language.lang(), "en");
    s().language.toggle();
    EXPECT_EQ(s().language.lang(), "ru");

    storage.items()["poker-language"] = R"({"state":{"lang":"de"},"version":0})";
    EXPECT_EQ(restart().language.lang(), "ru");
    // The toggle ends at Russian, so "de" was not simply dropped: from "ru" it would have led to
    // "en".
    s().language.setLang(QStringLiteral("de"));
    s().language.toggle();
    EXPECT_EQ(s().language.lang(), "ru");
}

// The room's language and the floor's message are kept; an older item has neither and reads as
// Ukrainian with no message; a language the room cannot speak is refused or read as Ukrainian.
TEST_F(SettingsStoreTest, TheRoomsLanguageAndMessageAreKept) {
    storage.items()["poker-settings"] = R"({"state":{"currency":"₴"},"version":0})";
    EXPECT_EQ(restart().settings.state().roomLanguage, "uk");
    EXPECT_EQ(s().settings.state().roomMessage, "");

    s().settings.setRoomLanguage("en");
    // The refused "de" leaves "en" in place instead of resetting to Ukrainian; the fallback is for
    // reading a stored item.
    s().settings.setRoomLanguage("de");
    s().settings.setRoomMessage("  Колор-ап\n на   перерві  ");
    EXPECT_EQ(s().settings.state().roomLanguage, "en");
    EXPECT_EQ(s().settings.state().roomMessage, "Колор-ап на перерві") << "one trimmed line";
    s().settings.setRoomMessage(QString(500, QLatin1Char('x')));
    EXPECT_EQ(s().settings.state().roomMessage.size(), 200);
    // This replaces the 200 letters, so the restart tests that Cyrillic text survives the storage.
    s().settings.setRoomMessage("Колор-ап на перерві");
    const SettingsState& after = restart().settings.state();
    EXPECT_EQ(after.roomLanguage, "en");
    EXPECT_EQ(after.roomMessage, "Колор-ап на перерві");

    // In the raw string \n and \t stay JSON escapes; the parser turns them into a newline and a
    // tab, and reading folds the two into one space.
    storage.items()["poker-settings"] =
        R"({"state":{"roomLanguage":"klingon","roomMessage":"a\n\tb"},"version":0})";
    EXPECT_EQ(restart().settings.state().roomLanguage, "uk");
    EXPECT_EQ(s().settings.state().roomMessage, "a b");
}

}  // namespace
}  // namespace tablemark::test
