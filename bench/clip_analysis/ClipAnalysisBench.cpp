// How fast a custom song's clip is analysed: a 3-minute song of the synth tool, tempo and
// onsets on one core. "x_realtime" is seconds of audio analysed per second (goal: 50).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/analysis/ClipAnalysis.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tools/synth/lib/Synth.h"

namespace {

std::shared_ptr<engine::AudioClip> threeMinuteSong() {
  static const std::shared_ptr<engine::AudioClip> clip = [] {
    auto tracks = synth::renderSong({128, 180, 9});
    return tracks ? engine::AudioClip::create("bench", synth::kRate, 2,
                                              std::move(tracks->instrumental))
                  : nullptr;
  }();
  return clip;
}

void AnalyseThreeMinuteSong(benchmark::State& state) {
  const auto clip = threeMinuteSong();
  if (!clip) {
    state.SkipWithError("the synth tool made no song");
    return;
  }
  size_t onsets = 0;
  for (auto _ : state) {
    const engine::ClipAnalysisResult result = engine::analyseClip(*clip, 5.0f);
    onsets = result.onsets.size();
    benchmark::DoNotOptimize(onsets);
  }
  state.counters["onsets"] = static_cast<double>(onsets);
  state.counters["x_realtime"] = benchmark::Counter(
      clip->length() * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(AnalyseThreeMinuteSong)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
