#pragma once

namespace engine {
class ComponentRegistry;
class UiActions;
}  // namespace engine

namespace game {

void registerHudComponents(engine::ComponentRegistry& registry);
// The HUD and screen operations that scene buttons call.
void registerHudActions(engine::UiActions& actions);

}  // namespace game
