#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace game {

// Scene objects kept for reuse. The pool never creates objects: when Take answers none the
// caller creates one and registers it with AddInUse.
class ObjectPool {
 public:
  engine::GameObject* Take();
  void AddInUse(engine::GameObject* object);
  void Release(engine::GameObject* object, bool active);
  void Release(engine::GameObject* object);
  void ReleaseAll();
  void DestroyAll();

  const std::vector<engine::Ref<engine::GameObject>>& freeObjects() const { return freeObjects_; }
  const std::vector<engine::Ref<engine::GameObject>>& usedObjects() const { return usedObjects_; }

 private:
  engine::Ref<engine::GameObject> sourceObject;  // never set or read
  std::vector<engine::Ref<engine::GameObject>> freeObjects_;
  std::vector<engine::Ref<engine::GameObject>> usedObjects_;
};

}  // namespace game
