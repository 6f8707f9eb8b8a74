#pragma once

namespace engine {
class ComponentRegistry;
class UiActions;
}  // namespace engine

namespace game {

// The menu screens' components and the operations their buttons bind to.
void registerMenuComponents(engine::ComponentRegistry& registry, engine::UiActions& actions);

}  // namespace game
