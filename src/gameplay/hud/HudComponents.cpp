#include "src/gameplay/hud/HudComponents.h"

#include "engine/serialize/ComponentRegistry.h"

namespace game {

void registerHudComponents(engine::ComponentRegistry& registry) { (void)registry; }

}  // namespace game
