#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Tween;
class TweenSystem;
}  // namespace engine

namespace game {

// What the two show components share: a hidden pose while disabled (applied by zero-length
// tweens, so a show tween made right after starts from it) and a tween back into place when
// enabled. A disable or enable first finishes the running animation, so the object always
// ends in a defined pose. Nothing happens without the own rectangle.
class ShowAnimationBase : public engine::Component {
 public:
  enum class ShowAnimType : std::int32_t {
    ZOOM_IN = 0,
    ZOOM_OUT = 1,
    SHAKE = 2,
    MOVE_FROM_BOTTOM = 3,
    MOVE_FROM_TOP = 4,
    MOVE_FROM_LEFT = 5,
    MOVE_FROM_RIGHT = 6,
  };

  ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
  float timeAnim = 0.5f;
  float maxZoom = 5;
  float minZoom = 0;
  float maxWidth = 3000;
  float maxHeight = 3000;
  engine::Vector3 restScale = engine::Vector3::one();
  engine::Vector2 restPosition;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  void sharedFields(engine::Fields& f);
  // The own rectangle and where it stands; the move tweens of its two position axes.
  virtual bool findRect() const = 0;
  virtual engine::Vector2 readPosition() const = 0;
  virtual engine::Tween moveX(engine::TweenSystem& tweens, float to, float duration) = 0;
  virtual engine::Tween moveY(engine::TweenSystem& tweens, float to, float duration) = 0;
  virtual float showDelay() const { return 0; }

 private:
  void applyHiddenPose();
  void playShow();
  engine::TweenSystem& stopOwnTweens();
  bool hasRect_ = false;
};

}  // namespace game
