#pragma once

#include <cstdint>

#include "src/song/beat/IBeatReceiver.h"
#include "src/song/trigger/AnimationTrigger.h"

namespace game {

// An animation trigger fired on every beat of the clock that lists its object.
class AnimationTick : public AnimationTrigger, public IBeatReceiver {
 public:
  void Trigger() override { AnimationTrigger::Trigger(); }
  void Tick(std::int32_t /*bpm*/) override { Trigger(); }
};

}  // namespace game
