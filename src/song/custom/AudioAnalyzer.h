#pragma once

#include <memory>

#include "engine/analysis/ClipAnalysis.h"
#include "engine/core/Component.h"
#include "src/song/custom/AnalysisData.h"

namespace engine {
class AudioClip;
}

namespace game {

// The audio-analysis library's analyser as a scene component: one analysis at a time, run in
// the background, polled through `IsDone`. aubio unless a test puts another library in.
class AudioAnalyzer : public engine::Component {
 public:
  // Starts analysing `clip`; the result is there once `IsDone`.
  void Analyze(std::shared_ptr<engine::AudioClip> clip, float sensitivity);
  bool IsDone() const;
  // None until done; its `error` says why an analysis failed.
  std::shared_ptr<AnalysisData> Result() const;

  void setLibrary(std::unique_ptr<engine::ClipAnalyzer> library) { library_ = std::move(library); }
  void onDestroy() override;

 private:
  std::unique_ptr<engine::ClipAnalyzer> library_;
  std::shared_ptr<engine::ClipAnalysis> running_;
  mutable std::shared_ptr<AnalysisData> result_;
};

}  // namespace game
