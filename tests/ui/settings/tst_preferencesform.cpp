/*
 * Checks the preferences form and the save dialog's form against the settings, tournament and
 * language stores. A choice made in a form is read back from the stores, from the form's own texts
 * or from the calls recorded by the fake bridge. Host calls stay open until the test answers or
 * fails them by position, and file reads finish through the event loop, so settle() has to run
 * before their result is checked. Failures are expected as a notice, or as an error key in the
 * save form.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/notices.h"
#include "support/fakeuserfiles.h"
#include "support/storefixture.h"
#include "ui/components/savefileform.h"
#include "ui/settings/preferencesform.h"
#include "ui/text/stringlookup.h"
#include "ui/settings/settingsrows.h"

namespace tablemark::test {
namespace {

class PreferencesTest : public StoreTest {
protected:
    // Builds the form on the first call and returns the same one afterwards. What a test changes
    // in the stores before that call is what the form starts from.
    PreferencesForm& form() {
        if (!m_form) {
            m_strings = std::make_unique<StringLookup>(s().language);
            m_form = std::make_unique<PreferencesForm>(s().settings, s().language, s().tournament,
                                                       s().bridge, m_files, nullptr, m_notices,
                                                       *m_strings);
        }
        return *m_form;
    }
    void settle() {
        // Several rounds, because an event handled in one round can post another that needs the
        // next.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    // A call has to have been made before: an empty list has no last element.
    const FakeBridge::Call& lastCall() { return s().bridge.calls().back(); }

    Notices m_notices;
    FakeUserFiles m_files;
    // Stays above m_form: the form is given a reference to these strings, and members are
    // destroyed in reverse order.
    std::unique_ptr<StringLookup> m_strings;
    std::unique_ptr<PreferencesForm> m_form;
};

TEST_F(PreferencesTest, AFirstStartShowsTheDefaults) {
    EXPECT_EQ(form().lang(), "ru");
    // The row is looked up through the current index, so this checks that the choice points at the
    // dollar, not where the dollar stands in the list.
    EXPECT_EQ(form().currencies().at(form().currencyIndex()).value<ChoiceRow>().text,
              "$ — Доллар США (USD)");
    EXPECT_EQ(form().accent(), Accent::Green);
    EXPECT_TRUE(form().soundEnabled());
    EXPECT_EQ(form().soundVolumeText(), "70%");
    EXPECT_TRUE(form().levelChangeSound() && form().warning60() && form().warning30());
    EXPECT_EQ(form().preset(), SoundPreset::Chime);
    EXPECT_TRUE(form().voiceEnabled());
    EXPECT_EQ(form().voiceVolumeText(), "80%");
    EXPECT_FALSE(form().projectorOpen());
    EXPECT_EQ(form().projectorMode(), ProjectorMode::Mode::Fullscreen);
}

TEST_F(PreferencesTest, TheCurrencyGoesEverywhereAndReadsInTheLanguage) {
    // One choice reaches three places: the settings, the tournament's config and the cash game's
    // config.
    form().chooseCurrency(1);
    EXPECT_EQ(s().settings.state().currency, "€");
    EXPECT_EQ(s().tournament.state().config.currency, "€");
    EXPECT_EQ(s().tournament.state().cashConfig.currency, "€");
    EXPECT_EQ(form().currencyIndex(), 1);
    // The list is read again after the switch, and the same form now words its rows in English.
    s().language.setLang("en");
    EXPECT_EQ(form().currencies().at(2).value<ChoiceRow>().text, "₴ — Ukrainian Hryvnia (UAH)");
    // A template's currency changes the tournament, not the list's choice.
    s().tournament.updateConfig([](TournamentConfig& c) { c.currency = "₽"; });
    EXPECT_EQ(form().currencyIndex(), 1);
}

TEST_F(PreferencesTest, VolumesMoveInTenths) {
    // Volumes are rounded to the nearest tenth and held between 0 and 1: 0.34 becomes 0.3, 0.55
    // becomes 0.6, and 7.0 stops at 1.0.
    const std::pair<double, const char*> cases[] = {
        {1.0, "100%"}, {0.0, "0%"}, {0.34, "30%"}, {0.55, "60%"}, {7.0, "100%"}};
    for (const auto& [volume, text] : cases) {
        form().setSoundVolume(volume);
        EXPECT_EQ(form().soundVolumeText(), text) << volume;
        form().setVoiceVolume(volume);
        EXPECT_EQ(form().voiceVolumeText(), text) << volume;
    }
}

TEST_F(PreferencesTest, TheProjectorButtonFollowsTheHost) {
    form().chooseProjectorMode(ProjectorMode::Mode::Pip);
    EXPECT_TRUE(s().bridge.calls().empty()) << "a mode with the projector closed calls nothing";
    // A mode picked while the projector is closed is remembered and goes out with the open call;
    // the later pick replaces Pip.
    form().chooseProjectorMode(ProjectorMode::Mode::Half);
    form().toggleProjector();
    ASSERT_EQ(lastCall().command, "open_projector");
    EXPECT_EQ(lastCall().args["mode"], "half");
    // Calls are answered by their position in the bridge's list, counted over the whole test: 0 is
    // this open, 1 the second open, 2 the mode change and 3 the close.
    s().bridge.fail(0, "no monitor");
    EXPECT_FALSE(form().projectorOpen());
    EXPECT_TRUE(m_notices.text().contains("no monitor"));
    m_notices.dismiss();

    // The failed open left the projector closed, so the same toggle asks to open it again.
    form().toggleProjector();
    s().bridge.answer(1);
    EXPECT_TRUE(form().projectorOpen());
    form().chooseProjectorMode(ProjectorMode::Mode::Pip);
    ASSERT_EQ(lastCall().command, "set_projector_mode");
    EXPECT_EQ(lastCall().args["mode"], "pip");
    s().bridge.fail(2, "gone");
    EXPECT_TRUE(m_notices.text().contains("gone"));
    // A failed mode change leaves the projector open, so this toggle sends a close.
    form().toggleProjector();
    EXPECT_EQ(lastCall().command, "close_projector");
    s().bridge.answer(3);
    EXPECT_FALSE(form().projectorOpen());
}

TEST_F(PreferencesTest, AnUploadedSoundIsChosenAndKept) {
    m_files.files["/music/gong.wav"] = "RIFF....WAVE";
    // One byte over the limit, the smallest size that is refused.
    m_files.files["/music/long.mp3"] = QByteArray(PreferencesForm::kMaxSoundBytes + 1, 'x');
    // The custom preset can be chosen before there is a sound for it; customLoaded() tells the two
    // states apart.
    form().choosePreset(SoundPreset::Custom);
    EXPECT_EQ(form().preset(), SoundPreset::Custom);
    EXPECT_FALSE(form().customLoaded());

    form().uploadSound(QUrl::fromLocalFile("/music/long.mp3"));
    settle();
    EXPECT_EQ(m_notices.text(), "Файл больше 16 МБ — выберите звук поменьше");
    EXPECT_FALSE(form().customLoaded());
    m_notices.dismiss();

    form().uploadSound(QUrl::fromLocalFile("/music/missing.wav"));
    settle();
    EXPECT_TRUE(m_notices.text().contains("No such file or directory"));
    m_notices.dismiss();

    // Moves off Custom first, so the check after the upload shows that the upload itself selects
    // it.
    form().choosePreset(SoundPreset::Bell);
    form().uploadSound(QUrl::fromLocalFile("/music/gong.wav"));
    settle();
    EXPECT_TRUE(form().customLoaded());
    EXPECT_EQ(form().preset(), SoundPreset::Custom);
    ASSERT_EQ(lastCall().command, "save_custom_sound");
    EXPECT_TRUE(
        QString::fromStdString(lastCall().args["data"].get<std::string>()).startsWith("data:"));
    // Position 0, since the two refused uploads sent nothing to the host.
    s().bridge.fail(0, "Disk full");
    EXPECT_TRUE(m_notices.text().contains("Disk full"));
    // Not in the stored settings item.
    EXPECT_EQ(storedState("poker-settings")["sound"]["customSoundDataUrl"], "");
}

// The save dialog's form refuses what cannot be saved and says why, asks before replacing, and
// remembers the folder it saved in.
TEST_F(PreferencesTest, TheSaveFormRefusesWhatCannotBeSaved) {
    QTemporaryDir dir;
    // A folder whose name ends in .json: the typed name "sub" gets the suffix and then runs into
    // this folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub.json"));
    QFile existing(dir.filePath("old.json"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    SaveFileForm form(s().settings);
    form.setSuffix("json");
    form.start("blind-structure.json");
    ASSERT_TRUE(form.goTo(dir.path()));
    // The folder sub.json is left out of the files, although its name has the right suffix.
    EXPECT_EQ(form.files(), QStringList{"old.json"});
    EXPECT_FALSE(form.goTo(dir.filePath("nowhere")));
    // The form is given no string lookup, so its errors are keys and not finished sentences.
    EXPECT_EQ(form.error(), "fileDialog.noSuchFolder");
    EXPECT_EQ(form.folder(), QDir::cleanPath(dir.path())) << "the folder stays";

    const std::pair<const char*, const char*> refused[] = {
        {"  ", "fileDialog.noName"},
        {"a/b", "fileDialog.badName"},
        {"..", "fileDialog.badName"},
        {"sub", "fileDialog.isFolder"},
    };
    for (const auto& [name, error] : refused) {
        form.setFileName(name);
        EXPECT_FALSE(form.choose()) << name;
        EXPECT_EQ(form.error(), error) << name;
    }

    // With the suffix this becomes old.json, which exists. The first choose() returns false and
    // raises the question; choose(true) is the answer yes.
    form.setFileName("old");
    EXPECT_FALSE(form.choose()) << "old.json is there";
    EXPECT_TRUE(form.askingToReplace());
    EXPECT_TRUE(form.choose(true));
    EXPECT_EQ(form.chosenFile().toLocalFile(), QDir(dir.path()).filePath("old.json"));
    EXPECT_EQ(s().settings.state().saveFolder, QDir::cleanPath(dir.path()));
}

}  // namespace
}  // namespace tablemark::test
