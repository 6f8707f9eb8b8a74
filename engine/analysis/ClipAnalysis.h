#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class AudioClip;

// A beat of the clip and the clip's tempo as the analysis found it.
struct AnalysedBeat {
  float time = 0;
  float bpm = 0;
};

// A note-like start in the clip: when, how strong (the detection function's value, larger is
// stronger) and how long until the next one.
struct AnalysedOnset {
  float time = 0;
  float strength = 0;
  float length = 0;
};

struct ClipAnalysisResult {
  std::vector<AnalysedBeat> beats;
  std::vector<AnalysedOnset> onsets;
  float clipLength = 0;
  std::string error;  // empty on success
};

// One analysis under way. Done once the worker has finished; the result is read after that.
class ClipAnalysis : public AsyncOperation {
 public:
  // Empty until done.
  const ClipAnalysisResult& result() const { return result_; }
  void cancel() { cancelled_.store(true); }
  bool cancelRequested() const { return cancelled_.load(); }

  void complete(ClipAnalysisResult result) {
    result_ = std::move(result);
    finish();
  }
  void reportProgress(float progress) { setProgress(progress); }

 private:
  ClipAnalysisResult result_;
  std::atomic<bool> cancelled_{false};
};

// The audio-analysis library: analyses a clip in the background.
class ClipAnalyzer {
 public:
  virtual ~ClipAnalyzer() = default;
  // `sensitivity` scales how readily an onset is reported: 5 is the usual, higher finds more.
  virtual std::shared_ptr<ClipAnalysis> analyse(std::shared_ptr<const AudioClip> clip,
                                                float sensitivity) = 0;
};

// Runs the analysis at once on the calling thread (the worker and the benchmark use it).
ClipAnalysisResult analyseClip(const AudioClip& clip, float sensitivity,
                               ClipAnalysis* progressTo = nullptr);

}  // namespace engine
