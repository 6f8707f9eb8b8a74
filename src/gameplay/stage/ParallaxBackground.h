#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

// Moves its object by the play background's movement times `parallaxEffectMultiplier`, after
// each frame's updates. Outside the play scene (no play controller) it does nothing.
class ParallaxBackground : public engine::Component {
 public:
  float parallaxEffectMultiplier = 0;
  engine::Ref<engine::Transform> backgroundTransform;
  engine::Vector3 lastBackgroundPosition;
  engine::Vector3 unusedOffset;  // kept for content that sets it; nothing reads it

  void fields(engine::Fields& f) override;
  void start() override;
  void lateUpdate() override;

 private:
  // The play controller's background, when there is one.
  bool findBackground();
};

}  // namespace game
