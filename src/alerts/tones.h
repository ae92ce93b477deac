#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "engine/kinds.h"

// The alert sounds, synthesised from oscillators into mono float samples at 48 kHz.
namespace tablemark::tones {

constexpr int kSampleRate = 48000;
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Sawtooth };

// One oscillator through one gain stage. Times are seconds from the sound's start. The pitch
// falls exponentially from `startHz` to `endHz` over `glide` seconds (none when they are equal);
// the gain rises linearly from 0 to `peak` at `start + attack`, falls exponentially to 0.001 at
// `start + fall`, and the oscillator stops at `start + stop`.
struct Partial {
    Wave wave = Wave::Sine;
    double startHz = 440;
    double endHz = 440;
    double glide = 0;
    double start = 0;
    double attack = 0.02;
    double peak = 0.3;
    double fall = 0.5;
    double stop = 0.5;
};
using Sound = std::vector<Partial>;

// The level-change sound of a built-in preset; the custom preset is the uploaded sound, which is
// not synthesised (its stand-in is the chime).
Sound levelChange(SoundPreset preset, double volume);
Sound breakStart(double volume);
Sound warning60(double volume);
Sound warning30(double volume);

// The samples of a sound: as long as its last oscillator runs.
Samples render(const Sound& sound);

}  // namespace tablemark::tones
