#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// How a character model sits in the weapon screen's preview; values come from the model.
class PlayerProperty : public engine::Component {
 public:
  float scale = 1;
  engine::Vector3 offsetPosition{};

  void fields(engine::Fields& f) override;
};

}  // namespace game
