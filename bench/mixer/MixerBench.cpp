#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Mixer.h"

namespace {

std::shared_ptr<engine::AudioClip> noiseClip(int rate, int channels, double seconds) {
  const auto frames = static_cast<size_t>(seconds * rate);
  std::vector<float> samples(frames * channels);
  uint32_t state = 12345;
  for (auto& s : samples) {
    state = state * 1664525u + 1013904223u;
    s = static_cast<float>(state >> 8) / 16777216.0f * 0.2f - 0.1f;
  }
  return engine::AudioClip::create("noise", rate, channels, std::move(samples));
}

// 16 looping sources in one 1024-frame buffer; half at the mix rate, half resampled or
// pitched, as in play (two song tracks at a changed speed plus effects).
void BM_Mix16Sources(benchmark::State& state) {
  auto mixer = engine::Mixer::create();
  const auto stereo = noiseClip(engine::kMixRate, 2, 10.0);
  const auto mono22k = noiseClip(22050, 1, 10.0);
  std::vector<engine::AudioVoice> voices;
  for (int i = 0; i < 16; ++i) {
    voices.push_back(mixer->createVoice());
    voices.back().setClip(i % 2 == 0 ? stereo : mono22k);
    voices.back().setLoop(true);
    if (i % 4 == 1) voices.back().setPitch(1.25f);
    voices.back().play();
  }
  mixer->commit();
  std::vector<float> out(static_cast<size_t>(engine::kMixBufferFrames) * engine::kMixChannels);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    mixer->mix(out.data(), engine::kMixBufferFrames);
    benchmark::DoNotOptimize(out.data());
  }
  const double spent =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double bufferSeconds = static_cast<double>(engine::kMixBufferFrames) / engine::kMixRate;
  // Share of one core spent mixing, against the real-time length of the audio produced.
  state.counters["core_share_pct"] =
      100.0 * spent / (bufferSeconds * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Mix16Sources);

}  // namespace

BENCHMARK_MAIN();
