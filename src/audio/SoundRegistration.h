#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The sound manager and the sound components, by the names scene files use.
void registerSoundComponents(engine::ComponentRegistry& registry);

}  // namespace game
