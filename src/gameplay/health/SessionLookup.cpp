/*
 * Looks the play controller up anew on each call, so callers hold no stale pointer.
 */
#include "src/gameplay/health/SessionLookup.h"

#include "src/data/GameStatic.h"
#include "src/gameplay/session/GameController.h"

namespace game {

GameController* SessionController() {
  GameStatic* hub = GameStatic::ins.get();
  return hub != nullptr ? hub->gameController.get() : nullptr;
}

}  // namespace game
