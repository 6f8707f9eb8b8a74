/*
 * Builds one looping sequence of a pause and a rotation shake in start; the tween system then runs
 * it without any update here, until the component is destroyed.
 */
#include "src/ui/motion/ShakeRandom.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void ShakeRandom::fields(engine::Fields& f) {
  f("minTime", minTime)("maxTime", maxTime)("timeShake", timeShake);
  f("shakeInterval", shakeInterval)("strengthRotate", strengthRotate);
}

void ShakeRandom::start() {
  // The draw replaces the value loaded from the scene, and all rounds share it: a pause of 4 s and
  // a shake of 1 s make a 5 s round.
  shakeInterval = world().random().range(minTime, maxTime);
  auto& tweens = world().system<engine::TweenSystem>();
  // Only the z part turns a 2D object.
  tweens.sequence()
      .appendInterval(shakeInterval)
      .append(tweens.shakeRotation(transform(), timeShake, strengthRotate.z, 10, 90, true))
      .setLoops(kLoops, engine::LoopType::Restart)
      .setTarget(*this);
}

void ShakeRandom::onDestroy() {
  // The system is looked up with a null check, so destruction also works in a world without one.
  if (auto* tweens = world().findSystem<engine::TweenSystem>()) tweens->killTweensOf(*this);
}

}  // namespace game
