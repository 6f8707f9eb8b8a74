/*
 * Keeps an object in a hidden pose while it is disabled and tweens it to its rest pose when
 * enabled. The rest scale and position are read once in awake and serve as the fixed reference for
 * every later pose, so repeated toggling does not drift. Subclasses supply the position reading
 * and the move tweens.
 */
#include "src/ui/motion/ShowAnimationBase.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void ShowAnimationBase::sharedFields(engine::Fields& f) {
  f("showAnimType", showAnimType)("timeAnim", timeAnim)("maxZoom", maxZoom)("minZoom", minZoom);
  f("maxWidth", maxWidth)("maxHeight", maxHeight);
}

void ShowAnimationBase::awake() {
  // The rest values have to be read before the hidden pose is applied below, or the hidden pose
  // would become the place to return to.
  restScale = transform().localScale;
  hasRect_ = findRect();
  if (!hasRect_) return;
  restPosition = readPosition();
  applyHiddenPose();
}

void ShowAnimationBase::onDisable() {
  // Going away with its object: there is no pose left to keep.
  if (isDestroyed() || gameObject().isDestroyed()) return;
  applyHiddenPose();
}

void ShowAnimationBase::onEnable() { playShow(); }

engine::TweenSystem& ShowAnimationBase::stopOwnTweens() {
  auto& tweens = world().system<engine::TweenSystem>();
  // Completed rather than cut short: a shake or move ends where it was going.
  tweens.killTweensOf(*this, true);
  return tweens;
}

void ShowAnimationBase::applyHiddenPose() {
  if (!hasRect_) return;
  engine::TweenSystem& tweens = stopOwnTweens();
  engine::Tween hidden;
  switch (showAnimType) {
    case ShowAnimType::ZOOM_IN:
      // ZOOM_IN hides the object enlarged, so it shrinks into place: a rest scale of 1 and a
      // maxZoom of 5 start the show at 5.
      hidden = tweens.scale(transform(), restScale * maxZoom, 0);
      break;
    case ShowAnimType::ZOOM_OUT:
      hidden = tweens.scale(transform(), restScale * minZoom, 0);
      break;
    case ShowAnimType::SHAKE:
      // A shake has no hidden pose; the object stays as it is until it is enabled.
      return;
    case ShowAnimType::MOVE_FROM_BOTTOM:
      // With a rest y of 100 and a maxHeight of 3000 the object waits at -2900.
      hidden = moveY(tweens, restPosition.y - maxHeight, 0);
      break;
    case ShowAnimType::MOVE_FROM_TOP:
      hidden = moveY(tweens, restPosition.y + maxHeight, 0);
      break;
    case ShowAnimType::MOVE_FROM_LEFT:
      hidden = moveX(tweens, restPosition.x - maxWidth, 0);
      break;
    case ShowAnimType::MOVE_FROM_RIGHT:
      hidden = moveX(tweens, restPosition.x + maxWidth, 0);
      break;
    // The type comes from content and may hold a number outside the enum; returning here keeps the
    // empty tween from being used.
    default:
      return;
  }
  // The target is what lets stopOwnTweens find this tween later.
  hidden.setTarget(*this);
}

void ShowAnimationBase::playShow() {
  if (!hasRect_) return;
  engine::TweenSystem& tweens = stopOwnTweens();
  engine::Tween show;
  switch (showAnimType) {
    case ShowAnimType::ZOOM_IN:
    case ShowAnimType::ZOOM_OUT:
      // Both zooms share one way back, since only their hidden scales differ; the moves pair up by
      // axis likewise.
      show = tweens.scale(transform(), restScale, timeAnim);
      break;
    case ShowAnimType::SHAKE:
      show = tweens.shakeRotation(transform(), timeAnim, 10, 10, 45, true);
      break;
    case ShowAnimType::MOVE_FROM_BOTTOM:
    case ShowAnimType::MOVE_FROM_TOP:
      show = moveY(tweens, restPosition.y, timeAnim);
      break;
    case ShowAnimType::MOVE_FROM_LEFT:
    case ShowAnimType::MOVE_FROM_RIGHT:
      show = moveX(tweens, restPosition.x, timeAnim);
      break;
    default:
      return;
  }
  show.setTarget(*this);
  // During the delay the object is enabled but still in its hidden pose.
  if (showDelay() > 0) show.setDelay(showDelay());
}

}  // namespace game
