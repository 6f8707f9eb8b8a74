/*
 * Supplies the shared show animation with the anchored position of a UI rectangle and adds a start
 * delay; the base class decides when to read, hide and move.
 */
#include "src/ui/motion/ShowAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void ShowAnimation::fields(engine::Fields& f) {
  sharedFields(f);
  f("delayTime", delayTime);
}

// A false result here makes the base class skip hiding and showing altogether.
bool ShowAnimation::findRect() const { return transform().isRect; }

engine::Vector2 ShowAnimation::readPosition() const { return transform().anchoredPosition(); }

engine::Tween ShowAnimation::moveX(engine::TweenSystem& tweens, float to, float duration) {
  return tweens.anchoredMoveX(transform(), to, duration);
}

engine::Tween ShowAnimation::moveY(engine::TweenSystem& tweens, float to, float duration) {
  return tweens.anchoredMoveY(transform(), to, duration);
}

}  // namespace game
