#include "src/foundation/ObjectPool.h"

#include <algorithm>

#include "engine/core/World.h"

namespace game {

engine::GameObject* ObjectPool::Take() {
  while (!freeObjects_.empty()) {
    engine::Ref<engine::GameObject> first = freeObjects_.front();
    freeObjects_.erase(freeObjects_.begin());
    if (!first) continue;  // destroyed behind the pool's back
    usedObjects_.push_back(first);
    first->setActive(true);
    return first.get();
  }
  return nullptr;
}

void ObjectPool::AddInUse(engine::GameObject* object) { usedObjects_.push_back(object); }

void ObjectPool::Release(engine::GameObject* object, bool active) {
  if (object == nullptr) return;
  object->setActive(active);
  Release(object);
}

void ObjectPool::Release(engine::GameObject* object) {
  if (object == nullptr) return;
  auto used = std::find(usedObjects_.begin(), usedObjects_.end(), object);
  if (used != usedObjects_.end()) usedObjects_.erase(used);
  // A second release must not put the object on the free list twice, or two callers would
  // be handed the same object.
  if (std::find(freeObjects_.begin(), freeObjects_.end(), object) != freeObjects_.end()) return;
  freeObjects_.push_back(object);
}

void ObjectPool::ReleaseAll() {
  for (auto& o : usedObjects_)
    if (o) o->setActive(false);
  for (auto& o : usedObjects_)
    if (std::find(freeObjects_.begin(), freeObjects_.end(), o) == freeObjects_.end())
      freeObjects_.push_back(o);
  usedObjects_.clear();
}

void ObjectPool::DestroyAll() {
  for (auto* list : {&usedObjects_, &freeObjects_})
    for (auto& o : *list)
      if (o) o->world().destroyImmediate(o.get());
  usedObjects_.clear();
  freeObjects_.clear();
}

}  // namespace game
