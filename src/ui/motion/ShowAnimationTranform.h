#pragma once

#include "src/ui/motion/ShowAnimationBase.h"

namespace game {

// The show animation for any object: positions are the x and y of its local position, and
// its z is left alone.
class ShowAnimationTranform : public ShowAnimationBase {
 public:
  void fields(engine::Fields& f) override { sharedFields(f); }

 protected:
  bool findRect() const override { return true; }
  engine::Vector2 readPosition() const override;
  engine::Tween moveX(engine::TweenSystem& tweens, float to, float duration) override;
  engine::Tween moveY(engine::TweenSystem& tweens, float to, float duration) override;
};

}  // namespace game
