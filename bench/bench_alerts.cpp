#include <benchmark/benchmark.h>

#include <cmath>

#include "alerts/mixer.h"
#include "alerts/tones.h"

namespace tablemark {
namespace {

// A level change: the three-tone chime rendered, then one second of it mixed with a second of
// speech, as the output pulls it in 20 ms blocks. Must stay under 2 ms.
void BM_ChimeAndSpeechSecond(benchmark::State& state) {
    auto speech = std::make_shared<const tones::Samples>(tones::kSampleRate);
    std::vector<float> block(tones::kSampleRate / 50);
    for (auto _ : state) {
        auto chime = std::make_shared<const tones::Samples>(
            tones::render(tones::levelChange(SoundPreset::Chime, 0.7)));
        Mixer mixer;
        mixer.play(chime, 1.0f);
        mixer.play(speech, 0.8f, Mixer::Lane::Speech);
        for (int i = 0; i < 50; ++i) {
            mixer.mix(block.data(), static_cast<int>(block.size()));
        }
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_ChimeAndSpeechSecond)
    ->Name("level change: chime + speech, 1 s (< 2 ms)")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tablemark
