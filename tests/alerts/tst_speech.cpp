/*
 * Tests speech and sound decoding. The speech tests run a Speaker against a real or a missing
 * external program and wait on its signals, as the outcome arrives through the event loop. The
 * decoder tests build WAV files in memory, so the expected length and value of the decoded 48 kHz
 * mono samples can be worked out from the input.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardPaths>
#include <cmath>
#include <functional>

#include "alerts/audiooutput.h"
#include "alerts/mixer.h"
#include "alerts/sounddecoder.h"
#include "alerts/speaker.h"

namespace tablemark {
namespace {

// Needs the real program, so it is skipped where that is not installed.
TEST(SpeechTest, EspeakSpeechReachesTheMixer) {
    if (QStandardPaths::findExecutable("espeak-ng").isEmpty()) {
        GTEST_SKIP() << "espeak-ng is not installed";
    }
    Mixer mixer;
    AudioOutput output(mixer);
    Speaker speaker(mixer, output);
    QSignalSpy speaking(&speaker, &Speaker::speaking);
    QSignalSpy failed(&speaker, &Speaker::failed);
    // The first is cut off by the second before it is spoken.
    speaker.say({"Перерва 10 хвилин", "Перерва десять хвилин", 0.8});
    // Follows at once, with no return to the event loop in between, so the first request has no
    // chance to be heard.
    speaker.say({"Увага! Залишилась одна хвилина", "Увага! Залишилась одна хвилина", 0.8});
    // If nothing is spoken within 10 s, the message gives the reason from the failed signal;
    // value() yields an empty one where there was none.
    ASSERT_TRUE(speaking.wait(10000)) << failed.value(0).value(0).toString().toStdString();
    EXPECT_EQ(speaking.at(0).at(0).toString(), "Увага! Залишилась одна хвилина");
    EXPECT_TRUE(mixer.playing());
    // Waits on for half a second to show that the first sentence was dropped and not queued behind
    // the second.
    EXPECT_FALSE(speaking.wait(500));
    EXPECT_EQ(speaking.count(), 1);
    EXPECT_TRUE(failed.isEmpty());
}

TEST(SpeechTest, AMissingSpeechProgramIsReported) {
    Mixer mixer;
    AudioOutput output(mixer);
    Speaker speaker(mixer, output, "/nonexistent/espeak-ng");
    QSignalSpy failed(&speaker, &Speaker::failed);
    speaker.say({"Перерва 10 хвилин", "Перерва десять хвилин", 0.8});
    // wait() counts only signals that come after it starts, so the failure has to arrive through
    // the event loop and not from inside say().
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_TRUE(failed.at(0).at(0).toString().contains("could not be started"));
}

TEST(SoundDecoderTest, WhatIsNoSoundIsRefused) {
    // Nothing at all, plain text, and a header that breaks off inside its format chunk.
    for (const char* junk : {"", "not a sound at all", "RIFF1234WAVEfmt "}) {
        EXPECT_FALSE(sounddecoder::decode(QByteArray(junk)).has_value()) << junk;
    }
    // A data URL must be base64 to be decoded, and other kinds of address are refused.
    EXPECT_FALSE(sounddecoder::decodeDataUrl("data:audio/wav,plain").has_value());
    EXPECT_FALSE(sounddecoder::decodeDataUrl("http://example.com/a.wav").has_value());
}

// A mono 16-bit WAV of `frames` samples at `rate`, sample i being `value(i)`.
QByteArray monoWav(quint32 rate, int frames, const std::function<double(int)>& value) {
    QByteArray pcm;
    pcm.reserve(frames * 2);
    for (int i = 0; i < frames; ++i) {
        // Scaling by 32767 keeps +1.0 within 16 bits; value() has to stay between -1 and 1.
        const auto sample = static_cast<qint16>(std::lround(value(i) * 32767));
        pcm.append(reinterpret_cast<const char*>(&sample), 2);
    }
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data heading make 36, plus the samples. One 16-bit channel takes 2 bytes a frame, hence rate
    // * 2 bytes a second.
    return "RIFF" + u32(36 + static_cast<quint32>(pcm.size())) + "WAVEfmt " + u32(16) + u16(1) +
           u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
           u32(static_cast<quint32>(pcm.size())) + pcm;
}

// What a file could make of memory is bounded at the output rate: an absurd sample rate is
// refused, a long sound plays its first two minutes, and the pieces it is decoded in join
// without a seam.
TEST(SoundDecoderTest, TheDecodedSoundIsBoundedAndSeamless) {
    const auto silence = [](int) { return 0.0; };
    EXPECT_FALSE(sounddecoder::decode(monoWav(1, 500'000, silence)).has_value())
        << "1 Hz would be 6 hours at 48 kHz";
    // Only 1000 samples long, so it is the rate that gets this one refused, not the length.
    EXPECT_FALSE(sounddecoder::decode(monoWav(3'000'000, 1000, silence)).has_value());

    // Three minutes would be 8,640,000 samples at 48 kHz; the result is cut to 5,760,000 instead
    // of being refused.
    const auto long3min = sounddecoder::decode(monoWav(8000, 3 * 60 * 8000, silence));
    ASSERT_TRUE(long3min.has_value());
    EXPECT_EQ(long3min->size(), 2u * 60 * 48000) << "the first two minutes";

    const auto ramp = [](int i) { return (i % 1000) / 1000.0; };
    const auto up = sounddecoder::decode(monoWav(24000, 24000, ramp));
    ASSERT_TRUE(up.has_value());
    ASSERT_EQ(up->size(), 48000u);
    // Doubling the rate puts input samples at even places and the mean of two neighbours at odd
    // ones. At 16383 that is the mean of ramp(8191) = 0.191 and ramp(8192) = 0.192, so 0.1915. The
    // places around 16384 are tested closely to catch a seam.
    for (const int at : {0, 2, 16382, 16383, 16384, 16385, 47998}) {
        const double expected = at % 2 == 0 ? ramp(at / 2) : (ramp(at / 2) + ramp(at / 2 + 1)) / 2;
        EXPECT_NEAR((*up)[static_cast<std::size_t>(at)], expected, 0.001) << at;
    }
    // Place 47999 is odd but has no right neighbour to average with, so it repeats the last input,
    // 0.999.
    EXPECT_NEAR(up->back(), ramp(23999), 0.001) << "the last sample holds to the end";
}

TEST(SoundDecoderTest, WavIsMixedDownAndResampledTo48kHz) {
    // One second of 24 kHz stereo, 16-bit: left at +0.5, right at -0.25.
    const int rate = 24000;
    QByteArray pcm;
    for (int i = 0; i < rate; ++i) {
        const qint16 left = 16384;
        const qint16 right = -8192;
        pcm.append(reinterpret_cast<const char*>(&left), 2);
        pcm.append(reinterpret_cast<const char*>(&right), 2);
    }
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    const QByteArray wav = "RIFF" + u32(36 + pcm.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(2) +
                           u32(rate) + u32(rate * 4) + u16(4) + u16(16) + "data" + u32(pcm.size()) +
                           pcm;
    const auto samples = sounddecoder::decode(wav);
    ASSERT_TRUE(samples.has_value());
    EXPECT_NEAR(static_cast<double>(samples->size()), 48000, 2);
    // The samples scale to 16384 / 32768 = 0.5 and -8192 / 32768 = -0.25, and the two channels are
    // averaged: 0.25 / 2 = 0.125.
    EXPECT_NEAR((*samples)[1000], 0.125, 0.001);
}

}  // namespace
}  // namespace tablemark
