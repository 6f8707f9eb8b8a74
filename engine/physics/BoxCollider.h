/*
 * A 3D box volume, sized in local units and scaled by its transform.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};
  Vector3 center;

  ColliderShape worldShape() const override;
  void fields(Fields& f) override;
};

}  // namespace engine
