#pragma once

namespace engine {
class ComponentRegistry;
class UiActions;
}  // namespace engine

namespace game {

// Home, settings, boosts, high scores, discs, mode select, the week picker and the event screen.
void registerHomeComponents(engine::ComponentRegistry& registry, engine::UiActions& actions);

}  // namespace game
