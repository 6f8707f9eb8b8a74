/*
 * Keeps one background analysis going at a time and turns its outcome into a shared result.
 */
#include "src/song/custom/AudioAnalyzer.h"

#include "engine/analysis/AubioClipAnalyzer.h"
#include "engine/audio/AudioClip.h"

namespace game {

void AudioAnalyzer::Analyze(std::shared_ptr<engine::AudioClip> clip, float sensitivity) {
  if (!library_) library_ = std::make_unique<engine::AubioClipAnalyzer>();
  if (running_) running_->cancel();
  // Without this, Result would return the previous clip's data once the new run is done.
  result_.reset();
  running_ = library_->analyse(std::move(clip), sensitivity);
}

bool AudioAnalyzer::IsDone() const { return running_ && running_->isDone(); }

std::shared_ptr<AnalysisData> AudioAnalyzer::Result() const {
  if (!IsDone()) return nullptr;
  // Built on the first request after a run, so repeated calls share one object.
  if (!result_) result_ = std::make_shared<AnalysisData>(running_->result());
  return result_;
}

void AudioAnalyzer::onDestroy() {
  if (running_) running_->cancel();
  library_.reset();  // joins its workers
}

}  // namespace game
