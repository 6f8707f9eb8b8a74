#pragma once

namespace engine {

class Resources;
class ComponentRegistry;

// Loaders for AnimatorController, AnimationClip and VideoClip (".json"); sprite paths inside
// them load through the same Resources as engine::Sprite.
void registerAnimationResources(Resources& resources);
// "Animator", "Animation", "ParticleSystem", "VideoPlayer".
void registerAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
