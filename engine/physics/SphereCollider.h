/*
 * A 3D sphere volume whose radius follows the largest of its three scales.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  Vector3 center;

  ColliderShape worldShape() const override;
  void fields(Fields& f) override;
};

}  // namespace engine
