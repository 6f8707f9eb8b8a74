/*
 * Computes the swing from the game time on each update and passes it to the virtual writeX, so a
 * subclass can move something other than the world position.
 */
#include "src/ui/motion/MovingLoop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"

namespace game {

void MovingLoop::fields(engine::Fields& f) { f("range", range)("speed", speed); }

void MovingLoop::onEnable() {
  engine::Random& random = world().random();
  const float u1 = random.value();
  const float u2 = random.value();
  // A speed of 0 from content would divide by zero; the swing then simply stands at +range.
  phaseOffset = speed != 0 ? u1 / speed : 0;
  speed *= u2 > 0.5f ? 1.0f : -1.0f;
}

float MovingLoop::swingX() const {
  const double t = time().time;
  // The offset is divided by speed and multiplied back here, so it shifts the angle by the drawn
  // value: a draw of 0.5 at speed 2 gives 0.25 s, or 0.5 radians.
  const double x = static_cast<double>(range) * std::cos((t + phaseOffset) * speed);
  // A result that is not finite repeats the last good x.
  return std::isfinite(x) ? static_cast<float>(x) : lastX;
}

void MovingLoop::update() {
  lastX = swingX();
  writeX(lastX);
}

void MovingLoop::writeX(float x) {
  engine::Vector3 at = transform().position();
  at.x = x;
  transform().setPosition(at);
  lastPosition = at;
}

}  // namespace game
