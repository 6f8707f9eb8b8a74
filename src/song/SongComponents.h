#pragma once

namespace engine {
class ComponentRegistry;
class UiActions;
}  // namespace engine

namespace game {

// The song clock, song audio, beat clock and trigger components, by their scene names.
void registerSongComponents(engine::ComponentRegistry& registry);

// Operations scenes may bind to UI events: "Trigger" fires any trigger component.
void registerSongActions(engine::UiActions& actions);

}  // namespace game
