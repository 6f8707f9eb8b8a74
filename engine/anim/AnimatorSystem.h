#pragma once

#include <vector>

#include "engine/anim/AnimationDriven.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// Runs animators, legacy animations, particles and video players in Phase::Animators, in the
// order they were enabled.
class AnimatorSystem : public WorldSystem {
 public:
  explicit AnimatorSystem(World& world);

  void add(Component& owner, AnimationDriven& driven);
  void remove(const AnimationDriven& driven);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Component> owner;
    AnimationDriven* driven;
  };
  void tick();

  World& world_;
  std::vector<Entry> entries_;
};

}  // namespace engine
