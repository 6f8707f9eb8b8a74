#pragma once

#include <memory>

#include "engine/assets/Files.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/ads/AdNetwork.h"
#include "engine/platform/ads/AdScreen.h"
#include "engine/platform/analytics/Analytics.h"
#include "engine/platform/console/DebugConsole.h"
#include "engine/platform/delivery/AssetDelivery.h"
#include "engine/platform/games/GamesService.h"
#include "engine/platform/url/UrlOpener.h"

namespace engine {

// The platform services of a running world: folders, preference store, resources, audio,
// analytics, the debug console, the games service, the two ad networks, the link opener and the
// asset-delivery service. The engine (or a test) fills them.
class Services : public WorldSystem {
 public:
  explicit Services(World&) {}

  static Services& of(World& world) { return world.system<Services>(); }
  // The services of the running world; null before a world exists.
  static Services* current() {
    World* w = World::current();
    return w ? &of(*w) : nullptr;
  }

  Files files;
  std::unique_ptr<Preferences> prefs;
  std::unique_ptr<Resources> resources;
  std::unique_ptr<AudioSystem> audio;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<GamesService> games;
  std::unique_ptr<AdScreen> adScreen;   // draws the local networks' test ads; none when headless
  std::unique_ptr<AdNetwork> ads;       // the first network; none: no ad ever fills
  std::unique_ptr<AdNetwork> videoAds;  // the video network; none: no ad ever fills
  std::unique_ptr<UrlOpener> links;
  std::unique_ptr<AssetDelivery> delivery;  // none: no pack can be retrieved
  DebugConsole console;
};

}  // namespace engine
