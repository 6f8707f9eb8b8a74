/*
 * A 2D circle volume whose radius follows the larger x or y scale.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider2D : public Collider {
 public:
  float radius = 0.5f;
  Vector2 offset;

  ColliderShape worldShape() const override;
  void fields(Fields& f) override;
};

}  // namespace engine
