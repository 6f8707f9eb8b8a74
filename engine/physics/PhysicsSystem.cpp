/*
 * Finds trigger contacts in each fixed step and routes pointer presses to the collider picked
 * under them. step() tests the pairs in colliders_, compares them with the previous step's sorted
 * contacts_ and calls handlers for the new pairs only. presses_ remembers the pressed object by
 * pointer id from pointerDown() to pointerUp(), so the release reaches that object wherever the
 * pointer is by then.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Messages.h"
#include "engine/physics/Overlap.h"

namespace engine {
namespace {

void deliverTriggerEnter(GameObject& object, Collider& other) {
  Ref<GameObject> alive(&object);
  Ref<Collider> otherAlive(&other);
  // Goes by index and checks both handles before each call, because a handler may add components
  // or destroy either side.
  for (size_t i = 0; alive && otherAlive && i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (c->isActiveAndEnabled() && !c->isDestroyed()) c->onTriggerEnter(other);
  }
}

template <typename Handler>
void deliverPointer(GameObject& object, Handler handler) {
  Ref<GameObject> alive(&object);
  for (size_t i = 0; alive && i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (c->isActiveAndEnabled() && !c->isDestroyed()) handler(*c);
  }
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : world_(world) {
  world.addPhaseHook(Phase::FixedStep, [this] { step(); });
}

void PhysicsSystem::add(Collider& collider) {
  // A collider listed twice would be paired twice with the others and fire its enter calls twice.
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
    colliders_.push_back(&collider);
}

void PhysicsSystem::remove(Collider& collider) { std::erase(colliders_, &collider); }

void PhysicsSystem::step() {
  const size_t n = colliders_.size();
  shapes_.clear();
  // Shapes are computed once per collider, at the same index as in colliders_, so the pair loop
  // does not recompute them for each pair.
  for (Collider* c : colliders_) shapes_.push_back(c->worldShape());
  nextContacts_.clear();
  enters_.clear();
  for (size_t i = 0; i < n; ++i) {
    Collider* a = colliders_[i];
    if (!a->isActiveAndEnabled()) continue;
    for (size_t j = i + 1; j < n; ++j) {
      Collider* b = colliders_[j];
      if (!b->isActiveAndEnabled() || &a->gameObject() == &b->gameObject()) continue;
      if (!a->isTrigger && !b->isTrigger) continue;
      if (!shapesOverlap(shapes_[i], shapes_[j])) continue;
      const uint64_t oa = a->creationOrder(), ob = b->creationOrder();
      // Putting the smaller creation number first gives a pair one key whatever the list order: 7
      // and 3 are stored as (3, 7), even after re-enabling one has moved it to the end of the
      // list.
      nextContacts_.emplace_back(std::min(oa, ob), std::max(oa, ob));
      if (!std::binary_search(contacts_.begin(), contacts_.end(), nextContacts_.back()))
        enters_.push_back(Enter{a, b});
    }
  }
  // The next step's binary_search needs contacts_ sorted. Swapping instead of copying lets both
  // buffers be reused.
  std::sort(nextContacts_.begin(), nextContacts_.end());
  std::swap(contacts_, nextContacts_);
  // Handlers may destroy or disable anything, so each call checks its handles first.
  for (Enter& e : enters_) {
    if (!e.a || !e.b) continue;
    deliverTriggerEnter(e.a->gameObject(), *e.b);
    if (!e.a || !e.b) continue;
    deliverTriggerEnter(e.b->gameObject(), *e.a);
  }
  enters_.clear();
}

Collider* PhysicsSystem::pick(Vector2 worldPoint) const {
  Collider* best = nullptr;
  float bestZ = 0;
  for (Collider* c : colliders_) {
    if (!c->isActiveAndEnabled()) continue;
    const ColliderShape shape = c->worldShape();
    if (!shapeContains(shape, worldPoint)) continue;
    // Depth of the side nearest the camera: a 3D box at z 5 with half extent 2 counts as 3, a 2D
    // shape as its own z. A sphere uses its foremost point wherever it is hit.
    const float z =
        shape.center.z -
        (shape.is3D ? (shape.kind == ColliderShape::Kind::Box ? shape.halfExtents.z : shape.radius)
                    : 0.0f);
    if (best == nullptr || z < bestZ ||
        (z == bestZ && c->creationOrder() > best->creationOrder())) {
      best = c;
      bestZ = z;
    }
  }
  return best;
}

void PhysicsSystem::pointerDown(PointerEventData& event) {
  Collider* hit = pick(event.worldPosition.xy());
  event.collider = hit;
  event.pressPosition = event.position;
  event.pointerPress = hit ? &hit->gameObject() : nullptr;
  // Drops a press left over from the same pointer, even when this one hits nothing, so an id has
  // at most one entry.
  std::erase_if(presses_, [&](const Press& p) { return p.pointerId == event.pointerId; });
  if (hit == nullptr) return;
  GameObject& object = hit->gameObject();
  presses_.push_back(Press{event.pointerId, &object});
  Ref<GameObject> alive(&object);
  deliverPointer(object, [&](Component& c) { c.onPointerDown(event); });
  if (alive) sendMessage(object, "OnMouseDown");
}

void PhysicsSystem::pointerUp(PointerEventData& event) {
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [&](const Press& p) { return p.pointerId == event.pointerId; });
  if (it == presses_.end()) return;
  Ref<GameObject> pressed = it->object;
  // The handle is copied and the entry erased before handlers run, so they may change presses_.
  presses_.erase(it);
  event.pointerPress = pressed;
  // The pressed object was destroyed in the meantime: the press ends without any call.
  if (!pressed) return;
  Collider* over = pick(event.worldPosition.xy());
  event.collider = over;
  // Decided before onPointerUp runs, so a handler that moves or disables objects does not change
  // the outcome. Objects are compared, not colliders, so releasing over another collider of the
  // same object is still a click.
  const bool click = over != nullptr && &over->gameObject() == pressed.get();
  deliverPointer(*pressed, [&](Component& c) { c.onPointerUp(event); });
  if (pressed) sendMessage(*pressed, "OnMouseUp");
  if (!click) return;
  if (pressed) deliverPointer(*pressed, [&](Component& c) { c.onPointerClick(event); });
  if (pressed) sendMessage(*pressed, "OnMouseUpAsButton");
}

}  // namespace engine
