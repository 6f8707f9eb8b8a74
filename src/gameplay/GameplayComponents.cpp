#include "src/gameplay/GameplayComponents.h"

#include "src/gameplay/hud/HudComponents.h"
#include "src/gameplay/session/SessionComponents.h"
#include "src/gameplay/stage/StageComponents.h"
#include "src/gameplay/story/StoryComponents.h"
#include "src/gameplay/triggers/TriggerComponents.h"

namespace game {

void registerGameplayComponents(engine::ComponentRegistry& registry) {
  registerSessionComponents(registry);
  registerStageComponents(registry);
  registerHudComponents(registry);
  registerTriggerComponents(registry);
  registerStoryComponents(registry);
}

}  // namespace game
