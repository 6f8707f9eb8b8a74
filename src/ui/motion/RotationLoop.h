#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object about its local z axis, one turn per `timePerLoop` seconds, from its first
// frame on; 10000 turns (about 27.8 hours at 10 s), so it only looks endless.
class RotationLoop : public engine::Component {
 public:
  static constexpr int kLoops = 10000;
  float timePerLoop = 10;

  void fields(engine::Fields& f) override;
  void start() override;
};

}  // namespace game
