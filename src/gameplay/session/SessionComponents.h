/*
 * Declares the call that adds the session's component types to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerSessionComponents(engine::ComponentRegistry& registry);

}  // namespace game
