/*
 * Registers the time-based music trigger under the name that scene data uses for it.
 */
#include "src/gameplay/triggers/TriggerComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "src/gameplay/triggers/TimeMusicTrigger.h"

namespace game {

void registerTriggerComponents(engine::ComponentRegistry& registry) {
  registry.add<TimeMusicTrigger>("TimeMusicTrigger");
}

}  // namespace game
