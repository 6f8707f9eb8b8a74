#pragma once

namespace engine {
class ComponentRegistry;
class UiActions;
}  // namespace engine

namespace game {

// The selection panels of characters, note skins, stages and weapons, and their operations.
void registerSelectionComponents(engine::ComponentRegistry& registry, engine::UiActions& actions);

}  // namespace game
