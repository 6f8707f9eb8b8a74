#pragma once

namespace engine {
class ComponentRegistry;
class UiActions;
}  // namespace engine

namespace game {

// The tutorial, the dialogue box and the letter game, for scene and template files.
void registerStoryComponents(engine::ComponentRegistry& registry);
// Operations content may bind: the letter game's close button.
void registerStoryActions(engine::UiActions& actions);

}  // namespace game
