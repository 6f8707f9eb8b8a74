/*
 * Each time the screen is enabled, hides the listed default objects if the stage's map data has
 * animCustomGameOver set. Without a controller, map data or that animation, the objects stay as
 * they are.
 */
#include "src/gameplay/hud/GameOverController.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "src/gameplay/health/SessionLookup.h"
#include "src/gameplay/session/GameController.h"

namespace game {

void GameOverController::fields(engine::Fields& f) {
  f("listGameOverObject", listGameOverObject)("animator", animator);
}

void GameOverController::onEnable() {
  const GameController* controller = SessionController();
  if (controller == nullptr || !controller->mapData || !controller->mapData->animCustomGameOver)
    return;
  for (const auto& object : listGameOverObject)
    if (object) object->setActive(false);
}

}  // namespace game
