#include "src/data/DataComponents.h"

#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"

namespace game {

void registerDataComponents(engine::ComponentRegistry& registry) {
  registry.add<GameStatic>("GameStatic");
  registry.add<LevelController>("LevelController");
}

}  // namespace game
