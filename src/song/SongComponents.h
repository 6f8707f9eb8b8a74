#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The song clock, song audio, beat clock and trigger components, by their scene names.
void registerSongComponents(engine::ComponentRegistry& registry);

}  // namespace game
