#pragma once

#include <optional>
#include <span>

#include "engine/analysis/ClipAnalysis.h"

namespace game {

// The analysis of a custom song's clip, as the library delivers it: beats with the tempo, and
// onsets with time, strength and length, both in time order.
struct AnalysisData : engine::ClipAnalysisResult {
  AnalysisData() = default;
  explicit AnalysisData(engine::ClipAnalysisResult result)
      : engine::ClipAnalysisResult(std::move(result)) {}

  // The first beat's tempo; none without beats (the chart's tempo then stays).
  std::optional<float> FirstBeatTempo() const;
  // The onsets with from <= time < to; the beats with time < to.
  std::span<const engine::AnalysedOnset> OnsetsIn(float from, float to) const;
  std::span<const engine::AnalysedBeat> BeatsUntil(float to) const;
};

}  // namespace game
