/*
 * Keeps a list of enabled animation components and advances the active ones in the Animators
 * phase, in the order they were added.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) {
  world.addPhaseHook(Phase::Animators, [this] { tick(); });
}

void AnimatorSystem::add(Component& owner, AnimationDriven& driven) {
  for (const auto& e : entries_)
    if (e.driven == &driven && e.owner) return;
  entries_.push_back({Ref<Component>(&owner), &driven});
}

// Only empties the owner, because tick may be looping by index. The entry is erased after that
// loop, and enabling again before then appends a new one.
void AnimatorSystem::remove(const AnimationDriven& driven) {
  for (auto& e : entries_)
    if (e.driven == &driven) e.owner.reset();
}

void AnimatorSystem::tick() {
  const Time& time = world_.time();
  // Index loop: a driven component may enable others (appended) while this runs.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Component* owner = entries_[i].owner.get();
    if (owner == nullptr || !owner->isActiveAndEnabled()) continue;
    entries_[i].driven->advanceAnimation(time);
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
}

}  // namespace engine
