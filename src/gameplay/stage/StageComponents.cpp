/*
 * Ties the stage component types to the names scene data uses for them, and gives the resource
 * system a loader that turns JSON text into NoteMappingData. Both functions only fill the registry
 * or resources object they are handed.
 */
#include "src/gameplay/stage/StageComponents.h"

#include "engine/assets/Resources.h"
#include "engine/serialize/ComponentRegistry.h"
#include "src/gameplay/stage/AnimationTool.h"
#include "src/gameplay/stage/Character.h"
#include "src/gameplay/stage/MapData.h"
#include "src/gameplay/stage/NoteMappingData.h"
#include "src/gameplay/stage/NoteThemeData.h"
#include "src/gameplay/stage/ParallaxBackground.h"

namespace game {

void registerStageComponents(engine::ComponentRegistry& registry) {
  registry.add<MapData>("MapData");
  registry.add<Character>("Character");
  registry.add<NoteThemeData>("NoteThemeData");
  registry.add<AnimationTool>("AnimationTool");
  registry.add<ParallaxBackground>("ParallaxBackground");
}

void registerStageResources(engine::Resources& resources) {
  // The path goes to the parser along with the text.
  resources.registerLoader<NoteMappingData>(
      [](const engine::ResourceFile& file) {
        return NoteMappingData::parse(file.text(), file.path);
      },
      {".json"});
}

}  // namespace game
