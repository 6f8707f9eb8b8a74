/*
 * Ties a collider to its world's PhysicsSystem: awake() draws its creation number, while enabling
 * and disabling enter it in and take it off the list scanned for contacts and picking.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/serialize/Fields.h"

namespace engine {

void Collider::awake() { order_ = world().system<PhysicsSystem>().nextCreationOrder(); }

void Collider::onEnable() { world().system<PhysicsSystem>().add(*this); }

void Collider::onDisable() { world().system<PhysicsSystem>().remove(*this); }

void Collider::fields(Fields& f) {
  Component::fields(f);
  f("isTrigger", isTrigger);
}

}  // namespace engine
