/*
 * Builds each alert as a list of oscillators and mixes them into one mono buffer. The preset
 * functions get their partials from `tone` and adjust the fields that differ; `render` then sizes
 * the buffer and adds the partials to it one after another. Volume enters only through `peak`, so
 * it changes neither pitch nor timing. For speed, `render` steps the fall and steady sines from
 * sample to sample, and uses `gainAt`, `pitchAt` and `wave` for the rest.
 */
#include "alerts/tones.h"

#include <algorithm>
#include <cmath>

namespace tablemark::tones {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The envelope's floor: exponential falls end there.
constexpr double kFloor = 0.001;

// One tone: a linear rise to 30 % of the volume in 20 ms, then an exponential fall to the floor
// at the tone's end, where it stops.
Partial tone(double hz, double seconds, double volume, Wave wave, double at) {
    // `glide` keeps its default of 0, so the pitch is steady. `fall` and `stop` count from the
    // tone's own start: 0.5 s at 0.2 ends at 0.7 s.
    Partial p;
    p.wave = wave;
    p.startHz = p.endHz = hz;
    p.start = at;
    p.attack = 0.02;
    p.peak = volume * 0.3;
    p.fall = seconds;
    p.stop = seconds;
    return p;
}

// Three rising notes that overlap: the first sounds until 0.3 s, the second enters at 0.2 s, and
// the last ends at 1 s.
Sound chime(double v) {
    return {tone(523.25, 0.3, v, Wave::Sine, 0.0), tone(659.25, 0.5, v, Wave::Sine, 0.2),
            tone(783.99, 0.6, v, Wave::Sine, 0.4)};
}

Sound bell(double v) {
    Sound sound;
    // The first four multiples of 440 Hz, weaker as they go up. Their peaks add up to 0.2 * 1.87 =
    // 0.374 of the volume.
    const std::pair<double, double> partials[] = {{440, 1}, {880, 0.5}, {1320, 0.25}, {1760, 0.12}};
    for (const auto& [hz, strength] : partials) {
        Partial p = tone(hz, 1.5, v, Wave::Sine, 0.0);
        p.attack = 0.01;
        p.peak = v * 0.2 * strength;
        sound.push_back(p);
    }
    return sound;
}

Sound horn(double v) {
    return {tone(349.23, 0.15, v, Wave::Sawtooth, 0.0), tone(440, 0.15, v, Wave::Sawtooth, 0.15),
            tone(523.25, 0.5, v, Wave::Sawtooth, 0.3)};
}

Sound drum(double v) {
    Sound sound;
    // Strikes come every 0.08 s but run for 0.15 s, so neighbours overlap.
    for (double at : {0.0, 0.08, 0.16, 0.24}) {
        Partial p = tone(200, 0.12, v, Wave::Triangle, at);
        p.endHz = 60;
        p.glide = 0.1;
        p.attack = 0.005;
        // Runs 0.03 s past the end of the fall, holding the floor gain.
        p.stop = 0.15;
        sound.push_back(p);
    }
    return sound;
}

Sound ding(double v) {
    Partial p = tone(1046.5, 0.8, v, Wave::Sine, 0.0);
    p.attack = 0.005;
    return {p};
}

double wave(Wave shape, double phase) {
    // Phase counts cycles, not radians, and only its fraction matters: 2.25 becomes 0.25, where
    // the triangle is at 1. Each shape starts at 0 and rises.
    const double cycle = phase - std::floor(phase);
    switch (shape) {
        case Wave::Sine:
            return std::sin(2 * kPi * cycle);
        case Wave::Triangle:
            // 0 at the start, up to 1 at a quarter, down to -1 at three quarters.
            return cycle < 0.25 ? 4 * cycle : cycle < 0.75 ? 2 - 4 * cycle : 4 * cycle - 4;
        case Wave::Sawtooth:
            return cycle < 0.5 ? 2 * cycle : 2 * cycle - 2;
    }
    return 0;
}

// `t` counts from the partial's own start, not the sound's.
double gainAt(const Partial& p, double t) {
    if (t < p.attack) {
        return p.attack > 0 ? p.peak * t / p.attack : p.peak;
    }
    // An exponential ramp needs a start above zero: a silent tone stays silent.
    if (p.peak <= 0) {
        return 0;
    }
    if (t >= p.fall) {
        return kFloor;
    }
    // Here `attack <= t < fall`, so the divisor is above zero. Halfway down from a peak of 0.3 the
    // gain is sqrt(0.3 * 0.001), about 0.017.
    const double progress = (t - p.attack) / (p.fall - p.attack);
    return p.peak * std::pow(kFloor / p.peak, progress);
}

double pitchAt(const Partial& p, double t) {
    if (p.glide <= 0 || p.startHz == p.endHz || t >= p.glide) {
        return t >= p.glide ? p.endHz : p.startHz;
    }
    // Equal times change the pitch by equal ratios: from 200 to 60 Hz over 0.1 s, it is about 110
    // Hz at 0.05 s. Both pitches must be above zero.
    return p.startHz * std::pow(p.endHz / p.startHz, t / p.glide);
}

}  // namespace

Sound levelChange(SoundPreset preset, double volume) {
    switch (preset) {
        case SoundPreset::Bell:
            return bell(volume);
        case SoundPreset::Horn:
            return horn(volume);
        case SoundPreset::Drum:
            return drum(volume);
        case SoundPreset::Ding:
            return ding(volume);
        case SoundPreset::Chime:
        case SoundPreset::Custom:
            break;
    }
    return chime(volume);
}

// The chime's notes in reverse order, so a break falls where the chime rises.
Sound breakStart(double v) {
    return {tone(783.99, 0.3, v, Wave::Sine, 0.0), tone(659.25, 0.3, v, Wave::Sine, 0.2),
            tone(523.25, 0.5, v, Wave::Sine, 0.4)};
}

Sound warning60(double v) {
    return {tone(440, 0.4, v, Wave::Sine, 0.0)};
}

// Two beeps with 0.1 s of silence between them.
Sound warning30(double v) {
    return {tone(587.33, 0.2, v, Wave::Triangle, 0.0), tone(587.33, 0.2, v, Wave::Triangle, 0.3)};
}

Samples render(const Sound& sound) {
    // The latest end counts, whichever partial has it; an empty sound gives an empty buffer.
    double end = 0;
    for (const Partial& p : sound) {
        end = std::max(end, p.start + p.stop);
    }
    Samples out(static_cast<std::size_t>(std::ceil(end * kSampleRate)), 0.0f);
    for (const Partial& p : sound) {
        const auto first = static_cast<std::size_t>(std::llround(p.start * kSampleRate));
        // Start and length are rounded separately and can overrun the buffer: 1.5 samples each
        // round to 2 + 2, while the buffer holds 3. The limit keeps writes inside it.
        const std::size_t count = std::min(
            static_cast<std::size_t>(std::llround(p.stop * kSampleRate)), out.size() - first);
        if (p.peak <= 0) {
            continue;  // silent: an exponential ramp cannot start from 0
        }
        // The fall advances by one constant factor per sample.
        const double fallSamples = std::max(1.0, (p.fall - p.attack) * kSampleRate);
        // A 0.5 s tone with a 0.02 s attack takes 23040 such steps from peak to floor. The minimum
        // of one step keeps the exponent finite when `fall` equals `attack`.
        const double fallStep = std::pow(kFloor / p.peak, 1.0 / fallSamples);
        const auto attackEnd = static_cast<std::size_t>(std::ceil(p.attack * kSampleRate));
        double falling = p.peak;
        // A steady sine turns a unit vector by a fixed angle each sample.
        const bool steadySine = p.wave == Wave::Sine && (p.glide <= 0 || p.startHz == p.endHz);
        const double angle = 2 * kPi * p.startHz / kSampleRate;
        const double turnCos = std::cos(angle);
        const double turnSin = std::sin(angle);
        double x = 1;  // cos of the phase
        double y = 0;  // sin of the phase
        double phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            double gain;
            if (i < attackEnd) {
                gain = gainAt(p, t);
            } else {
                // The value is used before it is stepped, so the first sample after the rise is at
                // the peak.
                gain = t >= p.fall ? kFloor : falling;
                falling *= fallStep;
            }
            double value;
            if (steadySine) {
                value = y;
                // Both new coordinates need the old `x`, so it is replaced last.
                const double nx = x * turnCos - y * turnSin;
                y = x * turnSin + y * turnCos;
                x = nx;
            } else {
                value = wave(p.wave, phase);
                // Summing the phase keeps the wave continuous while the pitch glides; at 200 Hz a
                // cycle takes 240 samples.
                phase += pitchAt(p, t) / kSampleRate;
            }
            out[first + i] += static_cast<float>(gain * value);
        }
    }
    return out;
}

}  // namespace tablemark::tones
