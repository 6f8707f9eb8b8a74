#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Swings its world x between -`range` and +`range` along a cosine of the game time; y and z
// stay as they are. Each enable picks a random phase and, at random, flips the direction (the
// flip stays for later enables).
class MovingLoop : public engine::Component {
 public:
  float range = 3;
  float speed = 2;
  float lastX = 0;
  float phaseOffset = 0;
  engine::Vector3 lastPosition;

  void fields(engine::Fields& f) override;
  void onEnable() override;
  void update() override;

 protected:
  // x = range * cos((t + phaseOffset) * speed); NaN never comes out, even at speed 0.
  float swingX() const;
  virtual void writeX(float x);
};
}  // namespace game
