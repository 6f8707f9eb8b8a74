/*
 * Answers time queries on an analysis by binary search, which relies on beats and onsets being
 * sorted by time.
 */
#include "src/song/custom/AnalysisData.h"

#include <algorithm>

namespace game {

std::optional<float> AnalysisData::FirstBeatTempo() const {
  // The negated comparison also turns away a NaN tempo; infinity passes.
  if (beats.empty() || !(beats.front().bpm > 0)) return std::nullopt;
  return beats.front().bpm;
}

std::span<const engine::AnalysedOnset> AnalysisData::OnsetsIn(float from, float to) const {
  const auto byTime = [](const engine::AnalysedOnset& onset, float t) { return onset.time < t; };
  const auto first = std::lower_bound(onsets.begin(), onsets.end(), from, byTime);
  // Searching on from `first` keeps the range valid: with `to` below `from` it comes out empty.
  const auto last = std::lower_bound(first, onsets.end(), to, byTime);
  return {first, last};
}

std::span<const engine::AnalysedBeat> AnalysisData::BeatsUntil(float to) const {
  const auto last =
      std::lower_bound(beats.begin(), beats.end(), to,
                       [](const engine::AnalysedBeat& beat, float t) { return beat.time < t; });
  return {beats.begin(), last};
}

}  // namespace game
