#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/delivery/ScriptedAssetDelivery.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/TemplateRegistration.h"
#include "src/data/Song.h"
#include "src/data/packs/AssetDeliveryDownload.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// A world with resources from `resources` and a delivery service the test picks.
struct PackWorld {
  engine::World world;

  explicit PackWorld(std::unique_ptr<engine::AssetDelivery> delivery =
                         std::make_unique<engine::ScriptedAssetDelivery>(),
                     const std::filesystem::path& resources =
                         std::filesystem::path(RHYTHM_SOURCE_DIR) / "content/resources") {
    AssetDeliveryDownload::ResetForTests();
    auto& services = engine::Services::of(world);
    services.resources = std::make_unique<engine::Resources>(resources);
    engine::registerTemplateResources(*services.resources);
    services.delivery = std::move(delivery);
  }
  ~PackWorld() { AssetDeliveryDownload::ResetForTests(); }

  engine::Resources& resources() { return *engine::Services::of(world).resources; }
  engine::ScriptedAssetDelivery& scripted() {
    return static_cast<engine::ScriptedAssetDelivery&>(*engine::Services::of(world).delivery);
  }
  AssetDeliveryDownload& packs() { return *AssetDeliveryDownload::Instance(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  // Frames until the load under way has ended; false after `limit` frames. Each frame also
  // waits a little real time, for the delivery service's worker thread.
  bool untilDone(int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (packs().isDone) return true;
      world.step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return packs().isDone;
  }
};

inline Song weekSong(const std::string& weekId) {
  Song song;
  song.id = weekId + "-song";
  song.weekId = weekId;
  song.isIncludeInBuild = false;
  return song;
}

}  // namespace game::testing
