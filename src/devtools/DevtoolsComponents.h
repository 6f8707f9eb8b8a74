/*
 * Declares the call that registers the developer component types.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerDevtoolsComponents(engine::ComponentRegistry& registry);

}  // namespace game
