#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A collider's volume in world space. Boxes are axis aligned: object rotation is ignored.
struct ColliderShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  bool is3D = false;
  Vector3 center;
  Vector3 halfExtents;  // boxes
  float radius = 0;     // spheres and circles
};

// Base of the trigger volumes. Enabled colliders on active objects take part in contacts and
// pointer picking; 2D colliders only meet 2D ones, 3D only 3D.
class Collider : public Component {
 public:
  bool isTrigger = false;

  virtual ColliderShape worldShape() const = 0;
  bool is3D() const { return worldShape().is3D; }
  // Unique per world and increasing with creation; picking breaks ties with it.
  uint64_t creationOrder() const { return order_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void fields(Fields& f) override;

 private:
  uint64_t order_ = 0;
};

}  // namespace engine
