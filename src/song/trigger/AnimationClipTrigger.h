#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

// Plays the default clip of every listed legacy animation that is still there.
class AnimationClipTrigger : public DoTrigger {
 public:
  std::vector<engine::Ref<engine::Animation>> animations;

  void fields(engine::Fields& f) override;
  void Trigger() override;
};

}  // namespace game
