#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

// A device without sound whose clock is the frame clock: advance(seconds) mixes exactly
// the frames that fit in the total time so far. Used headless and in tests.
class NullAudioDevice {
 public:
  explicit NullAudioDevice(std::shared_ptr<Mixer> mixer);

  void advance(double seconds);
  int64_t framesMixed() const { return frames_; }
  // The last mixed block, for tests that listen to the output.
  const std::vector<float>& lastBuffer() const { return buffer_; }

 private:
  std::shared_ptr<Mixer> mixer_;
  std::vector<float> buffer_;
  double seconds_ = 0.0;
  int64_t frames_ = 0;
};

}  // namespace engine
