/*
 * Each frame of play, copies the health slider's value into an animation's normalized time, so the
 * slider's tween also drives the pose.
 */
#include "src/gameplay/health/HealthBarAnimation.h"

#include "engine/serialize/Fields.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/health/SessionLookup.h"
#include "src/gameplay/session/GameController.h"

namespace game {

void HealthBarAnimation::fields(engine::Fields& f) {
  f("animator", animator)("animationName", animationName)("runWhenIncrease", runWhenIncrease);
  f("runWhenDescrease", runWhenDescrease)("isReverse", isReverse);
}

void HealthBarAnimation::update() {
  engine::Animator* anim = animator.get();
  const GameController* session = SessionController();
  if (anim == nullptr || session == nullptr || !session->isPlaying()) return;
  const HealthBar* bar = session->healthBar.get();
  if (bar == nullptr || !bar->iconSlider) return;
  const float v = bar->iconSlider->value();
  // The negative start value makes the first reading count whatever the flags say. After that a
  // switched-off direction is ignored: with runWhenDescrease off, a slider going from 0.7 to 0.5
  // leaves the pose at 0.7.
  if (lastValue < 0 || (v > lastValue && runWhenIncrease) ||
      (v - lastValue < -0.0001f && runWhenDescrease))
    lastValue = v;
  anim->play(animationName, 0, isReverse ? 1.0f - lastValue : lastValue);
  // Speed 0 holds the pose.
  anim->speed = 0;
}

}  // namespace game
