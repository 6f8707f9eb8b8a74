/*
 * A flat box volume whose size and offset are in local units.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider2D : public Collider {
 public:
  Vector2 size{1, 1};
  Vector2 offset;

  ColliderShape worldShape() const override;
  void fields(Fields& f) override;
};

}  // namespace engine
