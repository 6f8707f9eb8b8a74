/*
 * Connects the animation code to the engine's two registries: loaders that turn JSON files into
 * controllers and clips, and the names under which the components are registered. Sprite paths met
 * while parsing go back to the same Resources through a shared lookup.
 */
#include "engine/anim/AnimationRegistration.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine {

void registerAnimationResources(Resources& resources) {
  // The loaders live inside `resources`, so capturing it by reference cannot dangle.
  SpriteLookup sprites = [&resources](const std::string& path) {
    return resources.load<Sprite>(path);
  };
  // Each loader captures its own copy of `sprites`, because the local one is gone when this
  // function returns.
  resources.registerLoader<AnimatorController>(
      [sprites](const ResourceFile& file) {
        return AnimatorController::parse(file.text(), file.path, sprites);
      },
      {".json"});
  resources.registerLoader<AnimationClip>(
      [sprites](const ResourceFile& file) {
        return parseAnimationClip(file.text(), file.path, sprites);
      },
      {".json"});
}

void registerAnimationComponents(ComponentRegistry& registry) {
  registry.add<Animator>("Animator");
  registry.add<Animation>("Animation");
  registry.add<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
