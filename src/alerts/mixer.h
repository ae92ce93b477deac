#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "alerts/tones.h"

namespace tablemark {

// Adds up every sound that is playing, so alerts overlap; the audio output pulls the sum from
// its own thread. Each sound plays on a lane: a new sound on the speech lane cuts off the one
// before it, alerts never cut each other off.
class Mixer {
public:
    enum class Lane { Alerts, Speech };

    void play(std::shared_ptr<const tones::Samples> samples, float gain, Lane lane = Lane::Alerts);
    void stop(Lane lane);
    // Writes `frames` mono samples, clamped to ±1, with silence where nothing plays.
    void mix(float* out, int frames);
    bool playing() const;
    // Called on the output's thread when a sound's first samples are mixed, with how long after
    // `play` that was (for measuring the output's delay).
    void setStartObserver(std::function<void(double ms)> observer);

private:
    struct Voice {
        std::shared_ptr<const tones::Samples> samples;
        float gain;
        Lane lane;
        std::size_t position;
        std::chrono::steady_clock::time_point askedAt;
    };
    std::function<void(double)> m_startObserver;
    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
};

}  // namespace tablemark
