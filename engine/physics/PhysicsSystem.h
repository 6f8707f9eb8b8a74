#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PointerEventData.h"

namespace engine {

// Trigger contacts and pointer picking for the colliders of a world.
//
// After every fixed update it finds the pairs that began to overlap (2D with 2D, 3D with 3D,
// at least one a trigger, on different objects) and calls onTriggerEnter(other) on every
// active and enabled component of both objects. A pair fires once per contact; it fires
// again after it separated. No rigidbody is needed. Disabling a collider ends its contacts.
class PhysicsSystem : public WorldSystem {
 public:
  explicit PhysicsSystem(World& world);

  // The collider under a world point, seen by a camera looking along +z: the one nearest
  // the camera (smallest z), and among equal z the one made last. Null when none.
  Collider* pick(Vector2 worldPoint) const;

  // Pointer routing for colliders, fed by the input layer with event.worldPosition set.
  // Down: picks, sets pointerPress, calls onPointerDown and sends "OnMouseDown".
  // Up: calls onPointerUp and sends "OnMouseUp" on the pressed object; when the release is
  // over the same object, also onPointerClick and "OnMouseUpAsButton".
  void pointerDown(PointerEventData& event);
  void pointerUp(PointerEventData& event);

  // Runs the contact pass; the world calls it after each fixed update.
  void step();

  size_t colliderCount() const { return colliders_.size(); }

 private:
  friend class Collider;
  void add(Collider& collider);
  void remove(Collider& collider);
  uint64_t nextCreationOrder() { return ++order_; }

  struct Enter {
    Ref<Collider> a;
    Ref<Collider> b;
  };
  struct Press {
    int pointerId;
    Ref<GameObject> object;
  };

  World& world_;
  uint64_t order_ = 0;
  std::vector<Collider*> colliders_;
  std::vector<ColliderShape> shapes_;
  std::vector<std::pair<uint64_t, uint64_t>> contacts_;
  std::vector<std::pair<uint64_t, uint64_t>> nextContacts_;
  std::vector<Enter> enters_;
  std::vector<Press> presses_;
};

}  // namespace engine
