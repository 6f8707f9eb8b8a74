#pragma once

#include "src/ui/motion/ShowAnimationBase.h"

namespace game {

// A UI rectangle that jumps to a hidden pose when disabled and animates back into place when
// enabled, `delayTime` seconds later; positions are its anchored position.
class ShowAnimation : public ShowAnimationBase {
 public:
  float delayTime = 0;

  void fields(engine::Fields& f) override;

 protected:
  bool findRect() const override;
  engine::Vector2 readPosition() const override;
  engine::Tween moveX(engine::TweenSystem& tweens, float to, float duration) override;
  engine::Tween moveY(engine::TweenSystem& tweens, float to, float duration) override;
  float showDelay() const override { return delayTime; }
};

}  // namespace game
