/*
 * Renders the built-in sounds to samples and measures their length, peak and pitch, then checks
 * how the mixer adds sounds together. Nothing is played: the two helpers below read peak and
 * frequency straight from the samples, and the mixer fills a plain buffer. Positions in seconds
 * become sample indices through the sample rate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "alerts/mixer.h"
#include "alerts/tones.h"

namespace tablemark {
namespace {

using tones::kSampleRate;

// Looks at samples from `from` up to but not including `to`, cut to the length of the sound; by
// default that is all of it.
float peak(const tones::Samples& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) {
        p = std::max(p, std::abs(s[i]));
    }
    return p;
}

// The frequency of a stretch of one tone, from its upward zero crossings.
double frequency(const tones::Samples& s, double fromSeconds, double toSeconds) {
    const auto from = static_cast<std::size_t>(fromSeconds * kSampleRate);
    const auto to = static_cast<std::size_t>(toSeconds * kSampleRate);
    std::size_t first = 0;
    std::size_t last = 0;
    int crossings = 0;
    // Starts one past `from` because each step also looks at the sample before.
    for (std::size_t i = from + 1; i < to; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (crossings == 0) {
                first = i;
            }
            last = i;
            ++crossings;
        }
    }
    // A number of crossings encloses one period fewer: 5 crossings spread over 436 samples at 48
    // kHz are 4 periods, so 4 * 48000 / 436, about 440 Hz. With fewer than two there is no period
    // to measure and the result is 0.
    return crossings > 1 ? (crossings - 1) * double(kSampleRate) / double(last - first) : 0;
}

TEST(TonesTest, PresetsPeakLengthAndPitch) {
    struct Case {
        SoundPreset preset;
        double seconds;    // length of the whole sound
        double peakGain;   // at volume 1
        double probeFrom;  // a stretch where one tone sounds alone
        double probeTo;
        double hz;
    };
    // A zero probeTo means no stretch is measured alone and the whole sound is checked for its
    // peak; a zero hz skips the pitch. The bell's gain adds up its four parts, 0.2 * 1.87 = 0.374,
    // a ceiling reached only if all crest together.
    const Case cases[] = {
        {SoundPreset::Chime, 1.0, 0.3, 0.02, 0.19, 523.25},
        {SoundPreset::Bell, 1.5, 0.2 * (1 + 0.5 + 0.25 + 0.12), 0, 0, 0},
        {SoundPreset::Horn, 0.8, 0.3, 0.16, 0.29, 440},
        {SoundPreset::Drum, 0.39, 0.3, 0, 0.079, 0},
        {SoundPreset::Ding, 0.8, 0.3, 0.01, 0.5, 1046.5},
        // The uploaded sound's stand-in, should it be asked to synthesise one.
        {SoundPreset::Custom, 1.0, 0.3, 0.02, 0.19, 523.25},
    };
    for (const Case& c : cases) {
        const tones::Samples s = tones::render(tones::levelChange(c.preset, 1.0));
        EXPECT_NEAR(s.size() / double(kSampleRate), c.seconds, 0.001)
            << fieldio::enumToText(c.preset);
        if (c.probeTo > 0) {
            // Where one tone sounds alone it peaks at 30 % of the volume (the wave is not at
            // its crest exactly when the envelope is).
            const float alone = peak(s, 0, c.probeTo * kSampleRate);
            EXPECT_LE(alone, c.peakGain + 1e-6) << fieldio::enumToText(c.preset);
            // For a gain of 0.3 the peak has to lie between 0.276 and 0.3.
            EXPECT_GE(alone, c.peakGain * 0.92) << fieldio::enumToText(c.preset);
        } else {
            EXPECT_LE(peak(s), c.peakGain + 1e-3) << fieldio::enumToText(c.preset);
            // The lower bound is loose because parts sounding together need not crest at the same
            // moment: for the bell it is about 0.224.
            EXPECT_GE(peak(s), c.peakGain * 0.6) << fieldio::enumToText(c.preset);
        }
        if (c.hz > 0) {
            EXPECT_NEAR(frequency(s, c.probeFrom, c.probeTo), c.hz, c.hz * 0.01)
                << fieldio::enumToText(c.preset);
        }
    }
    // A single tone reaches exactly 30 % of the volume at 20 ms.
    const tones::Samples warning = tones::render(tones::warning60(0.5));
    EXPECT_NEAR(warning.size() / double(kSampleRate), 0.4, 0.001);
    EXPECT_NEAR(peak(warning), 0.15, 0.002);
    // 480 samples are 10 ms at 48 kHz, where the rise has reached half of 0.15, so 0.075.
    EXPECT_NEAR(peak(warning, 0, 480), 0.15 * 0.5, 0.01) << "halfway up the 20 ms rise";
    EXPECT_NEAR(frequency(warning, 0.02, 0.35), 440, 4.4);
}

TEST(TonesTest, FixedSoundsAndSilence) {
    const tones::Samples breakSound = tones::render(tones::breakStart(1));
    EXPECT_NEAR(breakSound.size() / double(kSampleRate), 0.9, 0.001);
    EXPECT_NEAR(frequency(breakSound, 0.02, 0.19), 783.99, 7.8);
    const tones::Samples thirty = tones::render(tones::warning30(1));
    EXPECT_NEAR(thirty.size() / double(kSampleRate), 0.5, 0.001);
    EXPECT_NEAR(frequency(thirty, 0.02, 0.19), 587.33, 5.9);
    // Compared exactly, as the gap has to be true silence and not a fading tail.
    EXPECT_EQ(peak(thirty, 0.21 * kSampleRate, 0.29 * kSampleRate), 0.0f) << "a gap between";
    for (const SoundPreset preset : {SoundPreset::Chime, SoundPreset::Bell, SoundPreset::Horn,
                                     SoundPreset::Drum, SoundPreset::Ding}) {
        const tones::Samples silent = tones::render(tones::levelChange(preset, 0));
        EXPECT_EQ(peak(silent), 0.0f) << fieldio::enumToText(preset);
        // The peak alone would miss a NaN: comparing with one is false, so std::max in peak()
        // keeps the old value and passes over it.
        for (float v : silent) {
            ASSERT_FALSE(std::isnan(v)) << fieldio::enumToText(preset);
        }
    }
}

TEST(MixerTest, SoundsOverlapAndSpeechCutsSpeech) {
    Mixer mixer;
    auto ones = std::make_shared<const tones::Samples>(4, 0.25f);
    // The two gains apply separately and the results add up: 0.25 * 1 + 0.25 * 2 = 0.75. The sound
    // has four samples, so the last two places stay 0, and a finished sound no longer counts as
    // playing.
    mixer.play(ones, 1.0f);
    mixer.play(ones, 2.0f);
    std::vector<float> out(6);
    mixer.mix(out.data(), 6);
    EXPECT_EQ(out, (std::vector<float>{0.75f, 0.75f, 0.75f, 0.75f, 0, 0}));
    EXPECT_FALSE(mixer.playing());

    auto loud = std::make_shared<const tones::Samples>(4, 0.9f);
    mixer.play(loud, 1.0f, Mixer::Lane::Speech);
    mixer.play(loud, 1.0f, Mixer::Lane::Alerts);
    mixer.play(ones, 1.0f, Mixer::Lane::Speech);  // cuts off the first speech
    // The alert and the second speech make 0.9 + 0.25 = 1.15, which is limited to 1.
    mixer.mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "clamped";
    mixer.stop(Mixer::Lane::Alerts);
    mixer.mix(out.data(), 1);
    // This is what proves the cut: with the alert stopped only the second speech is left at 0.25,
    // whereas the first one still running would have brought the sum back to the limit.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
}

}  // namespace
}  // namespace tablemark
