/*
 * Adds the session, health, note and effect components to the engine's registry in one call, each
 * under a fixed string name.
 */
#include "src/gameplay/session/SessionComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "src/gameplay/effects/TextScoreBonusEffect.h"
#include "src/gameplay/effects/TouchEffect.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/health/HealthBarAnimation.h"
#include "src/gameplay/health/PlayerHealth2.h"
#include "src/gameplay/notes/BoxBase.h"
#include "src/gameplay/session/GameController.h"

namespace game {

// Each string is the key its type is registered under and matches the class name exactly. A rename
// of the class therefore leaves the key as it was unless the string is changed too.
void registerSessionComponents(engine::ComponentRegistry& registry) {
  registry.add<GameController>("GameController");
  registry.add<BoxBase>("BoxBase");
  registry.add<HealthBar>("HealthBar");
  registry.add<PlayerHealth2>("PlayerHealth2");
  registry.add<HealthBarAnimation>("HealthBarAnimation");
  registry.add<TextScoreBonusEffect>("TextScoreBonusEffect");
  registry.add<TouchEffect>("TouchEffect");
}

}  // namespace game
