#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/analytics/Analytics.h"
#include "engine/platform/console/DebugConsole.h"
#include "engine/platform/games/GamesService.h"
#include "engine/runtime/Services.h"

namespace game {

// The platform services the data layer talks to, attached to the world. The app installs the
// analytics recorder it made; the console and the local games service are made here.
class PlatformServices : public engine::WorldSystem {
 public:
  explicit PlatformServices(engine::World& world)
      : world_(world), gamesService_(std::make_unique<engine::LocalGamesService>()) {}

  static PlatformServices* get() {
    engine::World* world = engine::World::current();
    return world == nullptr ? nullptr : &world->system<PlatformServices>();
  }

  // The engine's console and analytics when an engine runs; our own otherwise (tests).
  engine::DebugConsole& console() {
    auto* services = world_.findSystem<engine::Services>();
    return services != nullptr ? services->console : console_;
  }
  engine::Analytics* analytics() const {
    if (analytics_) return analytics_.get();
    auto* services = world_.findSystem<engine::Services>();
    return services != nullptr ? services->analytics.get() : nullptr;
  }
  void setAnalytics(std::unique_ptr<engine::Analytics> analytics) {
    analytics_ = std::move(analytics);
  }
  engine::GamesService& gamesService() { return *gamesService_; }
  void setGamesService(std::unique_ptr<engine::GamesService> service) {
    if (service) gamesService_ = std::move(service);
  }

 private:
  engine::World& world_;
  engine::DebugConsole console_;
  std::unique_ptr<engine::Analytics> analytics_;
  std::unique_ptr<engine::GamesService> gamesService_;
};

}  // namespace game
