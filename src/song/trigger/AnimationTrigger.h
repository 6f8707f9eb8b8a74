#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

// Sets one trigger on every listed animator that knows it.
class AnimationTrigger : public DoTrigger {
 public:
  std::vector<engine::Ref<engine::Animator>> animators;
  std::string triggerName;

  void fields(engine::Fields& f) override;
  void Trigger() override;
};

}  // namespace game
