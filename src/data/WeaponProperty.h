#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// How a weapon model sits in its preview, and its description; values come from the model.
class WeaponProperty : public engine::Component {
 public:
  float scale = 1;
  engine::Vector3 offsetPosition{};
  engine::Vector3 offsetRotation{};
  engine::Vector3 offsetScale{1, 1, 1};
  std::string description;

  // The model's object name with every "-" read as a space.
  std::string weaponName() const;

  void fields(engine::Fields& f) override;
};

}  // namespace game
