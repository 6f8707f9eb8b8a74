#include "app/GameSetup.h"

#include "engine/serialize/ComponentRegistry.h"
#include "src/audio/SoundRegistration.h"
#include "src/data/BinaryFileStore.h"
#include "src/data/DataComponents.h"
#include "src/data/SongData.h"
#include "src/gameplay/GameplayComponents.h"
#include "src/song/SongComponents.h"

namespace app {

void setUpGame(engine::Engine& engine) {
  engine::World& world = engine.world();
  engine::Services& services = engine.services();
  auto& registry = world.system<engine::ComponentRegistry>();

  game::registerCatalogueLoader(*services.resources);
  game::registerDataComponents(registry);
  game::registerSongComponents(registry);
  game::registerSoundComponents(registry);
  game::registerGameplayComponents(registry);
  world.system<game::BinaryFileStore>().setDataFolder(services.files.dataFolder());
}

}  // namespace app
