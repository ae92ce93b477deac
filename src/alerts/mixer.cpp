/*
 * Keeps a list of playing voices behind one mutex: play and stop change it, while mix advances
 * each voice and drops those that have ended.
 */
#include "alerts/mixer.h"

#include <algorithm>

namespace tablemark {

void Mixer::play(std::shared_ptr<const tones::Samples> samples, float gain, Lane lane) {
    if (!samples || samples->empty()) {
        return;
    }
    std::lock_guard lock(m_mutex);
    if (lane == Lane::Speech) {
        m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                      [](const Voice& v) { return v.lane == Lane::Speech; }),
                       m_voices.end());
    }
    m_voices.push_back({std::move(samples), gain, lane, 0, std::chrono::steady_clock::now()});
}

void Mixer::stop(Lane lane) {
    std::lock_guard lock(m_mutex);
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [lane](const Voice& v) { return v.lane == lane; }),
                   m_voices.end());
}

void Mixer::mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(m_mutex);
    for (Voice& voice : m_voices) {
        const tones::Samples& samples = *voice.samples;
        const std::size_t left = samples.size() - voice.position;
        // A voice near its end fills only part of the block: with 1000 samples, position 900 and
        // 256 frames, it adds 100 and the rest keeps the zeros or other voices.
        const std::size_t count = std::min(left, static_cast<std::size_t>(frames));
        if (voice.position == 0 && m_startObserver) {
            // The observer runs with the mutex held, so it must not call back into the mixer, and
            // a slow one delays the audio.
            m_startObserver(std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - voice.askedAt)
                                .count());
        }
        for (std::size_t i = 0; i < count; ++i) {
            out[i] += samples[voice.position + i] * voice.gain;
        }
        voice.position += count;
    }
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [](const Voice& v) { return v.position >= v.samples->size(); }),
                   m_voices.end());
    // Clamped after all voices are added: 0.8 and 0.7 sum to 1.5 and come out as 1.
    for (int i = 0; i < frames; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

void Mixer::setStartObserver(std::function<void(double)> observer) {
    std::lock_guard lock(m_mutex);
    m_startObserver = std::move(observer);
}

bool Mixer::playing() const {
    std::lock_guard lock(m_mutex);
    return !m_voices.empty();
}

}  // namespace tablemark
