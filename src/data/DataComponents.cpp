/*
 * Binds the data layer's component types to their registered names; a type added to this layer
 * needs its own line here to be found by name.
 */
#include "src/data/DataComponents.h"

#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/PlayerProperty.h"
#include "src/data/WeaponProperty.h"

namespace game {

void registerDataComponents(engine::ComponentRegistry& registry) {
  registry.add<GameStatic>("GameStatic");
  registry.add<LevelController>("LevelController");
  registry.add<PlayerProperty>("PlayerProperty");
  registry.add<WeaponProperty>("WeaponProperty");
}

}  // namespace game
