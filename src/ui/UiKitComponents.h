#pragma once

namespace engine {
class ComponentRegistry;
class UiActions;
}  // namespace engine

namespace game {

// Names the tab, stepper and motion components for scene files, and the operations of them
// that scenes may bind to buttons.
void registerUiKitComponents(engine::ComponentRegistry& registry, engine::UiActions& actions);

}  // namespace game
