#pragma once

namespace engine {

class ComponentRegistry;

// Names the collider types for scene files: "BoxCollider2D", "CircleCollider2D",
// "BoxCollider", "SphereCollider".
void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
