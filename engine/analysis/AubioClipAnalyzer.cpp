#include "engine/analysis/AubioClipAnalyzer.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr uint_t kWindow = 1024;
constexpr uint_t kHop = 512;
// An onset holds at most this long, so a lone note before a silence does not fill it.
constexpr float kMaxOnsetLength = 2.0f;

template <auto Delete>
struct Deleter {
  template <class T>
  void operator()(T* object) const {
    Delete(object);
  }
};
using Fvec = std::unique_ptr<fvec_t, Deleter<del_fvec>>;
using Tempo = std::unique_ptr<aubio_tempo_t, Deleter<del_aubio_tempo>>;
using Onset = std::unique_ptr<aubio_onset_t, Deleter<del_aubio_onset>>;

// The clip's tempo from the spacing of its beats: the median interval, which one missed or
// doubled beat does not move.
float tempoOf(const std::vector<AnalysedBeat>& beats) {
  std::vector<float> gaps;
  for (size_t i = 1; i < beats.size(); ++i) gaps.push_back(beats[i].time - beats[i - 1].time);
  if (gaps.empty()) return 0;
  std::nth_element(gaps.begin(), gaps.begin() + static_cast<long>(gaps.size() / 2), gaps.end());
  const float median = gaps[gaps.size() / 2];
  return median > 0 ? 60.0f / median : 0;
}

}  // namespace

ClipAnalysisResult analyseClip(const AudioClip& clip, float sensitivity, ClipAnalysis* progressTo) {
  ClipAnalysisResult result;
  result.clipLength = static_cast<float>(clip.length());
  const int channels = clip.channels();
  const auto samples = clip.samples();
  const auto frames = static_cast<size_t>(clip.frameCount());
  if (clip.frequency() <= 0 || channels <= 0 || frames == 0) {
    result.error = "the clip holds no sound";
    return result;
  }
  const auto rate = static_cast<uint_t>(clip.frequency());
  Tempo tempo(new_aubio_tempo("default", kWindow, kHop, rate));
  // The energy detector: about one onset per drum hit, a playable density, where the
  // spectral ones also mark every melody note (two to three times as many).
  Onset onset(new_aubio_onset("energy", kWindow, kHop, rate));
  Fvec in(new_fvec(kHop)), beatOut(new_fvec(1)), onsetOut(new_fvec(1));
  if (!tempo || !onset || !in || !beatOut || !onsetOut) {
    result.error = "the analyser could not start";
    return result;
  }
  // aubio's default threshold (0.3) at the usual sensitivity of 5.
  aubio_onset_set_threshold(onset.get(), 1.5f / std::max(sensitivity, 0.1f));
  aubio_onset_set_minioi_ms(onset.get(), 50);

  ClipAnalysis* analysis = progressTo;
  for (size_t start = 0; start < frames; start += kHop) {
    if (analysis != nullptr && (start / kHop) % 256 == 0) {
      if (analysis->cancelRequested()) {
        result.error = "cancelled";
        return result;
      }
      analysis->reportProgress(static_cast<float>(start) / static_cast<float>(frames));
    }
    for (uint_t i = 0; i < kHop; ++i) {
      const size_t frame = start + i;
      float mixed = 0;
      if (frame < frames)
        for (int c = 0; c < channels; ++c) mixed += samples[frame * channels + c];
      in->data[i] = mixed / static_cast<float>(channels);
    }
    aubio_tempo_do(tempo.get(), in.get(), beatOut.get());
    if (beatOut->data[0] != 0)
      result.beats.push_back(
          {aubio_tempo_get_last_s(tempo.get()), aubio_tempo_get_bpm(tempo.get())});
    aubio_onset_do(onset.get(), in.get(), onsetOut.get());
    if (onsetOut->data[0] != 0) {
      const float time = aubio_onset_get_last_s(onset.get());
      result.onsets.push_back({time, aubio_onset_get_descriptor(onset.get()), 0});
    }
  }
  // Every beat carries the clip's tempo: the tracker's first estimates are rough, and the
  // song's beat clock runs on the first beat's.
  if (const float bpm = tempoOf(result.beats); bpm > 0)
    for (auto& beat : result.beats) beat.bpm = bpm;
  for (size_t i = 0; i < result.onsets.size(); ++i) {
    const float next = i + 1 < result.onsets.size() ? result.onsets[i + 1].time : result.clipLength;
    result.onsets[i].length = std::clamp(next - result.onsets[i].time, 0.0f, kMaxOnsetLength);
  }
  return result;
}

AubioClipAnalyzer::~AubioClipAnalyzer() {
  for (auto& job : jobs_) job.analysis->cancel();
  jobs_.clear();  // joins
}

std::shared_ptr<ClipAnalysis> AubioClipAnalyzer::analyse(std::shared_ptr<const AudioClip> clip,
                                                         float sensitivity) {
  auto analysis = std::make_shared<ClipAnalysis>();
  if (!clip) {
    ClipAnalysisResult none;
    none.error = "no clip to analyse";
    analysis->complete(std::move(none));
    return analysis;
  }
  std::erase_if(jobs_, [](const Job& job) { return job.analysis->isDone(); });
  jobs_.push_back({analysis, std::jthread([analysis, clip = std::move(clip), sensitivity] {
                     analysis->complete(analyseClip(*clip, sensitivity, analysis.get()));
                   })});
  return analysis;
}

}  // namespace engine
