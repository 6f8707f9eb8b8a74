#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace game {

// Holds an animation at the pose that matches the health slider's value.
class HealthBarAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  std::string animationName;
  bool runWhenIncrease = true;
  bool runWhenDescrease = true;
  bool isReverse = false;
  float lastValue = -1;

  void fields(engine::Fields& f) override;
  void update() override;
};

}  // namespace game
