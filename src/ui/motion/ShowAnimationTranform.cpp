/*
 * Supplies the shared show animation with the local position, so it works on objects without a UI
 * rectangle.
 */
#include "src/ui/motion/ShowAnimationTranform.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace game {

engine::Vector2 ShowAnimationTranform::readPosition() const {
  const engine::Vector3 at = transform().localPosition;
  return {at.x, at.y};
}

engine::Tween ShowAnimationTranform::moveX(engine::TweenSystem& tweens, float to, float duration) {
  // Has to use the same local space as readPosition, because the base class computes its targets
  // from that value.
  return tweens.localMoveX(transform(), to, duration);
}

engine::Tween ShowAnimationTranform::moveY(engine::TweenSystem& tweens, float to, float duration) {
  return tweens.localMoveY(transform(), to, duration);
}

}  // namespace game
