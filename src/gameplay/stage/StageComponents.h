#pragma once

namespace engine {
class ComponentRegistry;
class Resources;
}  // namespace engine

namespace game {

// "MapData", "Character", "NoteThemeData", "AnimationTool".
void registerStageComponents(engine::ComponentRegistry& registry);
// The note-mapping data asset (JSON), for stages' "noteMappingData".
void registerStageResources(engine::Resources& resources);

}  // namespace game
