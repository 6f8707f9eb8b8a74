#pragma once

#include <cstdint>

namespace game {

// Something that moves on the beat (characters, scaling images, beat-driven triggers).
class IBeatReceiver {
 public:
  virtual ~IBeatReceiver() = default;
  virtual void Tick(std::int32_t bpm) = 0;
};

}  // namespace game
