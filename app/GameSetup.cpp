/*
 * Fills a new engine with what the game adds to it: resource loaders, component types, UI actions,
 * online services and start-up hooks. Component types go into one registry taken from the world,
 * UI actions into the world's action table. main and the content check both call this right after
 * building the engine, before a scene or a run is made, because scene documents name component
 * types and resources by string.
 */
#include "app/GameSetup.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/audio/SoundRegistration.h"
#include "src/data/BinaryFileStore.h"
#include "src/data/DataComponents.h"
#include "src/data/SongData.h"
#include "src/data/packs/MobileDataPrompt.h"
#include "src/devtools/DevtoolsComponents.h"
#include "src/gameplay/GameplayComponents.h"
#include "src/gameplay/hud/HudComponents.h"
#include "src/gameplay/stage/StageComponents.h"
#include "src/gameplay/story/StoryComponents.h"
#include "src/menus/MenuComponents.h"
#include "src/menus/SongListStartup.h"
#include "src/online/AdsManager.h"
#include "src/online/BackendRegistration.h"
#include "src/online/RemoteConfig.h"
#include "src/song/SongComponents.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/ScreenFlowRegistration.h"
#include "src/ui/UiKitComponents.h"

namespace app {

void setUpGame(engine::Engine& engine) {
  engine::World& world = engine.world();
  engine::Services& services = engine.services();
  auto& registry = world.system<engine::ComponentRegistry>();

  game::registerCatalogueLoader(*services.resources);
  game::registerDataComponents(registry);
  game::registerSongComponents(registry);
  game::registerSongActions(engine::UiActions::of(world));
  game::registerSoundComponents(registry);
  game::registerGameplayComponents(registry);
  game::registerHudActions(engine::UiActions::of(world));
  game::registerStoryActions(engine::UiActions::of(world));
  game::registerStageResources(*services.resources);
  game::registerAdsManager(registry);
  game::registerRemoteConfig(registry, world);
  game::registerDevtoolsComponents(registry);
  game::registerBackendServices(world);
  // Starts only after the backend services are registered on the same world.
  game::startBackendClient(world);
  game::registerAlphaLoading(world);
  game::registerScreenFlow(world);
  game::registerPackComponents(registry, world);
  game::registerUiKitComponents(registry, engine::UiActions::of(world));
  game::registerMenuComponents(registry, engine::UiActions::of(world));
  game::startSongListHooks(world, *services.resources);
  // The folder comes from the engine's file service, so the two agree. Anything above that used
  // the store during setup would not have this folder yet.
  world.system<game::BinaryFileStore>().setDataFolder(services.files.dataFolder());
}

}  // namespace app
