#pragma once

namespace engine {

class Resources;
class ComponentRegistry;

// Loaders for AnimatorController and AnimationClip (".json"); sprite paths inside them load
// through the same Resources as engine::Sprite.
void registerAnimationResources(Resources& resources);
// "Animator", "Animation", "ParticleSystem".
void registerAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
