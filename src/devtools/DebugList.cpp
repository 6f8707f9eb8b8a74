/*
 * Hides the testing objects at start and adds the developer's commands to the platform console.
 * The handlers are static and look up the running game on each call, so they hold no object that
 * could go away.
 */
#include "src/devtools/DebugList.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/PlatformServices.h"
#include "src/gameplay/session/GameController.h"

namespace game {

void DebugList::fields(engine::Fields& f) { f("listTestObject", listTestObject); }

void DebugList::start() {
  for (auto& object : listTestObject)
    if (object) object->setActive(false);
  auto* services = PlatformServices::get();
  if (services == nullptr) return;
  auto& console = services->console();
  console.addIntCommand("kc", "Khong chet", &DebugList::NotDie);
  console.addCommand("sc", "Swap Character", &DebugList::SwapCharacter);
}

void DebugList::NotDie(int value) { GameController::notDie = value >= 0; }

void DebugList::SwapCharacter() {
  GameStatic* hub = GameStatic::ins.get();
  // A running play session does the swap itself. Without one, only the run's flag is flipped, and
  // without either nothing happens.
  if (GameController* game = hub ? hub->gameController.get() : nullptr) {
    game->DebugSwapCharacter();
  } else if (LevelController* run = LevelController::ins.get()) {
    run->isSwapCharacter = !run->isSwapCharacter;
  }
}

}  // namespace game
