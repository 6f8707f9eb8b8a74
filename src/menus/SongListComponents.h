#pragma once

namespace engine {
class ComponentRegistry;
class UiActions;
}  // namespace engine

namespace game {

// The free-play song list: its screen, list controller, rows and side switch.
void registerSongListComponents(engine::ComponentRegistry& registry, engine::UiActions& actions);

}  // namespace game
