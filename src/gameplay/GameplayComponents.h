#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Every component type of the play scene, stage, characters and HUD.
void registerGameplayComponents(engine::ComponentRegistry& registry);

}  // namespace game
