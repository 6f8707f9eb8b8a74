#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "engine/analysis/ClipAnalysis.h"

namespace engine {

// aubio's tempo tracker and onset detector over the clip mixed to mono, each analysis on a
// thread of its own; the frame never waits for it.
class AubioClipAnalyzer : public ClipAnalyzer {
 public:
  ~AubioClipAnalyzer() override;
  std::shared_ptr<ClipAnalysis> analyse(std::shared_ptr<const AudioClip> clip,
                                        float sensitivity) override;

 private:
  struct Job {
    std::shared_ptr<ClipAnalysis> analysis;
    std::jthread worker;
  };
  std::vector<Job> jobs_;  // joined at destruction, after asking them to stop
};

}  // namespace engine
