/*
 * Drives a SoundListener and a SpeechListener side by side over one fake bridge and one set of
 * settings, and checks which requests and announcements come out of each event. A test changes a
 * setting, sends events, then reads what the two signal spies caught; reading empties the spy, so
 * each check covers only the events since the last one. The announcement builders and the choice
 * of a voice are also called directly, with no events, since their result depends on their
 * arguments alone.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "alerts/soundlistener.h"
#include "alerts/speaker.h"
#include "alerts/speechlistener.h"
#include "bridge/events.h"
#include "bridge/fakebridge.h"
#include "engine/persist/keyvaluestorage.h"
#include "engine/settings/settingsstore.h"

namespace tablemark {
namespace {

using Kind = SoundRequest::Kind;

// The default duration of 900 s is relied on below: a break sent without one is announced as 15
// minutes.
Json level(const char* type, qint64 sb = 400, qint64 bb = 800, qint64 ante = 100,
           qint64 duration = 900) {
    return events::levelChange(3, Json{{"id", "x"},
                                       {"type", type},
                                       {"smallBlind", sb},
                                       {"bigBlind", bb},
                                       {"ante", ante},
                                       {"duration", duration}});
}

class ListenersTest : public ::testing::Test {
protected:
    // Emitting and delivering are separate steps on the fake bridge. Doing both here means the
    // listeners have run by the time this returns, so a test can read the spies at once without
    // waiting.
    void send(const QString& event, const Json& payload) {
        bridge.emitEvent(event, payload);
        bridge.deliverEvents();
    }
    std::vector<SoundRequest> played() {
        std::vector<SoundRequest> list;
        for (const QList<QVariant>& call : soundSpy) {
            list.push_back(call.at(0).value<SoundRequest>());
        }
        soundSpy.clear();
        return list;
    }
    // Collects the text with digits, not the spoken form with number words, and empties the spy as
    // played() does.
    QStringList said() {
        QStringList list;
        for (const QList<QVariant>& call : speechSpy) {
            list << call.at(0).value<Utterance>().text;
        }
        speechSpy.clear();
        return list;
    }

    // The order of these members matters: the settings are built on the storage, the listeners on
    // the settings and the bridge, and the spies on the listeners. Members are constructed in the
    // order declared and destroyed in reverse, so nothing is used before it exists or after it is
    // gone.
    MemoryStorage storage;
    SettingsStore settings{storage};
    FakeBridge bridge;
    SoundListener sound{settings, bridge};
    SpeechListener speech{settings, bridge};
    QSignalSpy soundSpy{&sound, &SoundListener::play};
    QSignalSpy speechSpy{&speech, &SpeechListener::say};
};

TEST_F(ListenersTest, SoundsForLevelChangesAndWarnings) {
    settings.setSoundVolume(0.5);
    send(events::kLevelChange, level("blind"));
    send(events::kLevelChange, level("break"));
    send(events::kLevelChange, level("registration_close"));
    std::vector<SoundRequest> got = played();
    // Stops the test on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(got.size(), 3u);
    // Compares the whole request: kind, preset, uploaded sound and volume. Chime is what fresh
    // settings hold, as no preset has been chosen here.
    EXPECT_EQ(got[0], (SoundRequest{Kind::LevelChange, SoundPreset::Chime, "", 0.5}));
    EXPECT_EQ(got[1].kind, Kind::Break);
    EXPECT_EQ(got[2].kind, Kind::LevelChange) << "the marker plays the preset";

    // Without the level-change sound a break still sounds, a level does not.
    settings.toggleLevelChangeSound();
    send(events::kLevelChange, level("blind"));
    send(events::kLevelChange, level("break"));
    got = played();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, Kind::Break);

    // Only the 60 s warning when the 30 s one is off; other seconds play nothing.
    settings.toggleWarning30();
    // 45 has no sound of its own, so of the three events only the 60 s one is left.
    for (int seconds : {60, 30, 45}) {
        send(events::kTimerWarning, events::timerWarning(seconds));
    }
    got = played();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, Kind::Warning60);

    // The preset and the uploaded sound go along as they are at the moment.
    settings.toggleLevelChangeSound();
    // Setting the data URL also makes Custom the preset: nothing else in this test picks one, yet
    // the next request carries it. The volume is still the 0.5 set at the start.
    settings.setCustomSoundDataUrl("data:audio/wav;base64,AAAA");
    send(events::kLevelChange, level("blind"));
    EXPECT_EQ(played().at(0), (SoundRequest{Kind::LevelChange, SoundPreset::Custom,
                                            "data:audio/wav;base64,AAAA", 0.5}));
}

TEST_F(ListenersTest, OffMeansSilenceAndOnAgainMeansOneSoundPerEvent) {
    settings.setSoundEnabled(false);
    send(events::kLevelChange, level("break"));
    send(events::kTimerWarning, events::timerWarning(60));
    EXPECT_TRUE(played().empty());
    // With sound off the sound listener gives up its subscription instead of ignoring the events,
    // so the one listener counted belongs to the speech.
    EXPECT_EQ(bridge.listenerCount(events::kLevelChange), 1) << "only the speech listens";

    // Ends switched on after going on, off and on. A subscription left behind by the first round
    // would make the count below 3 and play the level change twice.
    settings.setSoundEnabled(true);
    settings.setSoundEnabled(false);
    settings.setSoundEnabled(true);
    settings.setSoundVolume(0.3);  // other changes do not resubscribe
    EXPECT_EQ(bridge.listenerCount(events::kLevelChange), 2);
    send(events::kLevelChange, level("blind"));
    EXPECT_EQ(played().size(), 1u);
}

// Ten events give eight announcements: the close of registration and the 10 s warning are not
// spoken.
TEST_F(ListenersTest, AnnouncementsFollowTheSpeechSettings) {
    send(events::kLevelChange, level("blind", 400, 800, 100));
    // An ante of 0 drops the ante from the sentence instead of being read out as zero.
    send(events::kLevelChange, level("blind", 100, 200, 0));
    send(events::kLevelChange, level("blind", 1000, 2000, 0));
    send(events::kLevelChange, level("break", 0, 0, 0, 600));
    // Minutes are rounded to the nearest: 90 s is 1.5 and becomes 2, while 20 s is about 0.33 and
    // becomes 0, which is still announced.
    send(events::kLevelChange, level("break", 0, 0, 0, 90));
    send(events::kLevelChange, level("break", 0, 0, 0, 20));
    send(events::kLevelChange, level("registration_close"));
    send(events::kTimerWarning, events::timerWarning(60));
    send(events::kTimerWarning, events::timerWarning(30));
    send(events::kTimerWarning, events::timerWarning(10));
    EXPECT_EQ(said(),
              QStringList({"Новий рівень: блайнди 400 на 800, анте 100",
                           "Новий рівень: блайнди 100 на 200", "Новий рівень: блайнди 1000 на 2000",
                           "Перерва 10 хвилин", "Перерва 2 хвилини", "Перерва 0 хвилин",
                           "Увага! Залишилась одна хвилина", "Увага! Залишилось тридцять секунд"}));

    // Breaks only: breaks and warnings are spoken, levels are not.
    settings.toggleAnnounceLevels();
    send(events::kLevelChange, level("blind"));
    send(events::kLevelChange, level("break", 0, 0, 0, 600));
    send(events::kTimerWarning, events::timerWarning(60));
    EXPECT_EQ(said(), QStringList({"Перерва 10 хвилин", "Увага! Залишилась одна хвилина"}));

    // Neither: nothing at all, warnings included.
    settings.toggleAnnounceBreaks();
    send(events::kLevelChange, level("break"));
    send(events::kTimerWarning, events::timerWarning(30));
    EXPECT_TRUE(said().isEmpty());

    // Levels go back on first, so that the silence below can only come from the main speech
    // switch.
    settings.toggleAnnounceLevels();
    settings.setSpeechEnabled(false);
    send(events::kLevelChange, level("blind"));
    EXPECT_TRUE(said().isEmpty());
}

TEST_F(ListenersTest, SpokenWordsCarryTheNumbersAsWords) {
    // An Utterance carries the sentence twice: digits in text, number words in spoken. The volume
    // is passed through unchanged.
    const Utterance u = SpeechListener::levelAnnouncement(1500, 3000, 0, 0.8);
    EXPECT_EQ(u.text, "Новий рівень: блайнди 1500 на 3000");
    EXPECT_EQ(u.spoken, "Новий рівень: блайнди одна тисяча п'ятсот на три тисячі");
    EXPECT_DOUBLE_EQ(u.volume, 0.8);
}

TEST_F(ListenersTest, TheRoomsLanguageIsSpokenWithItsOwnNumberWords) {
    settings.setRoomLanguage("ru");
    send(events::kLevelChange, level("break"));
    EXPECT_EQ(said(), QStringList{"Перерыв 15 минут"}) << "the 900 s break";
    const Utterance ru = SpeechListener::breakAnnouncement(120, 0.5, "ru");
    EXPECT_EQ(ru.text, "Перерыв 2 минуты");
    EXPECT_EQ(ru.spoken, "Перерыв две минуты");
    // The minute is feminine, so 60 s gives "одна", where plain counting would give "один".
    const Utterance uk = SpeechListener::breakAnnouncement(60, 0.5, "uk");
    EXPECT_EQ(uk.spoken, "Перерва одна хвилина");
    const Utterance en = SpeechListener::levelAnnouncement(1500, 3000, 0, 0.5, "en");
    EXPECT_EQ(en.spoken, "New level: blinds one thousand five hundred and three thousand");
    // The result is read through an arrow and so must hold a value; 30 s is a warning that has an
    // announcement, unlike 10 s.
    EXPECT_EQ(SpeechListener::warningAnnouncement(30, 0.5, "en")->text,
              "Attention! Thirty seconds left");
}

// With no language given the choice falls from Ukrainian to Russian, then to the first voice
// listed, here "af". A list with only its heading, or no text at all, gives an empty name, so the
// heading is not taken for a voice.
TEST(SpeakerTest, VoiceChoice) {
    const QString heading = "Pty Language       Age/Gender VoiceName          File\n";
    const std::pair<QString, QString> cases[] = {
        {heading + " 5  af   --/M  Afrikaans gmw/af\n 5  ru   --/M  Russian zle/ru\n"
                   " 5  uk   --/M  Ukrainian zle/uk\n",
         "uk"},
        {heading + " 5  af   --/M  Afrikaans gmw/af\n 5  ru   --/M  Russian zle/ru\n", "ru"},
        {heading + " 5  af   --/M  Afrikaans gmw/af\n 5  de   --/M  German gmw/de\n", "af"},
        {heading, ""},
        {"", ""},
    };
    for (const auto& [list, voice] : cases) {
        EXPECT_EQ(Speaker::chooseVoice(list), voice) << list.toStdString();
    }
    // The room's language first, by its own tag; English as spoken in Britain.
    const QString many = heading +
                         " 5  en-029 --/M  English_(Caribbean) gmw/en-029\n"
                         " 5  en-gb  --/M  English_(Great_Britain) gmw/en\n"
                         " 5  ru-lv  --/M  Russian_(Latvia) zle/ru-LV\n"
                         " 5  ru     --/M  Russian zle/ru\n"
                         " 5  uk     --/M  Ukrainian zle/uk\n";
    // The order of the list does not decide here: en-029 stands before en-gb and ru-lv before ru,
    // yet the second of each pair is chosen.
    EXPECT_EQ(Speaker::chooseVoice(many, "en"), "en-gb");
    EXPECT_EQ(Speaker::chooseVoice(many, "ru"), "ru");
    EXPECT_EQ(Speaker::chooseVoice(many, "uk"), "uk");
}

}  // namespace
}  // namespace tablemark
