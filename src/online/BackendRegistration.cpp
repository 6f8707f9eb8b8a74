/*
 * Ties the online components to a world: their type names, the operations that scene buttons call,
 * and two hooks that answer from the file cache and the week-banner list. The REST client is made
 * separately, and only while no instance is set.
 */
#include "src/online/BackendRegistration.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/data/DataHooks.h"
#include "src/online/BannerAds.h"
#include "src/online/FrcUpdt.h"
#include "src/online/GSRestAPI.h"
#include "src/online/ImageDownloader.h"
#include "src/online/NetworkConnectionStatus.h"

namespace game {

void registerBackendServices(engine::World& world) {
  auto& registry = world.system<engine::ComponentRegistry>();
  registry.add<BannerAds>("BannerAds");
  registry.add<FrcUpdt>("FrcUpdt");
  registry.add<GSRestAPI>("GSRestAPI");
  registry.add<NetworkConnectionStatus>("NetworkConnectionStatus");
  registry.add<ImageDownloader>("ImageDownloader");

  auto& actions = engine::UiActions::of(world);
  // Scene files bind to these strings, so they must stay as they are even if the methods are
  // renamed.
  actions.add<BannerAds>("OnClick", &BannerAds::OnClick);
  actions.add<BannerAds>("Close", &BannerAds::Close);

  auto& hooks = world.system<DataHooks>();
  hooks.isCachedFile = [](const std::string& name) { return ImageDownloader::isFileExist(name); };
  // Counts the shared list at the moment of the call, so it gives 0 until a banner answer has
  // filled it.
  hooks.weekBannerCount = [] { return static_cast<int>(BannerAds::listWeekBanner.size()); };
}

void startBackendClient(engine::World& world) {
  if (!GSRestAPI::Instance) world.createObject("GSRestAPI")->addComponent<GSRestAPI>();
}

}  // namespace game
