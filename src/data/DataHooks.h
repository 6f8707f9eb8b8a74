#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {
class Template;
}

namespace game {

// What the data layer needs from screens and services that live in other subsystems (free-play
// list, remote configuration, house banners, asset packs, play session). Those subsystems fill
// the hooks in; an empty hook means the service is not there and the caller does without it.
class DataHooks : public engine::WorldSystem {
 public:
  explicit DataHooks(engine::World&) {}

  // The hooks of the running world, or none outside a world.
  static DataHooks* get();

  // Songs unlocked from the start (the free-play list's default-unlock ids, from the catalogue).
  std::vector<std::string> defaultUnlockSongIds;
  // Songs whose second side is open without a video (the side switch's default ids).
  std::vector<std::string> swapDefaultUnlockSongIds{"tutorial", "nang-som"};
  // Ids of the songs whose charts ship with the application.
  std::vector<std::string> builtInSongIds;

  // Refreshes the rows the song list shows (after an unlock made elsewhere).
  std::function<void()> reloadSongList;
  // The remote configuration's load event while a remote configuration exists.
  std::function<engine::Event<>*()> remoteConfigLoad;
  std::function<int()> weekBannerCount;
  // Week id of the asset pack that is loaded now ("" when none).
  std::function<std::string()> loadedPackWeekId;
  // Stops the music and loads the play scene again.
  std::function<void()> reloadPlayScene;
  // The loading overlay: start (fade in) and end (fade out and go).
  std::function<void()> startLoadingOverlay;
  std::function<void()> endLoadingOverlay;
  // The stage a test scene wants played in place of the song's or the chosen one.
  std::function<std::shared_ptr<engine::Template>()> testStage;
  // Whether the file cache holds a file ("/" + id + ".json").
  std::function<bool(const std::string&)> isCachedFile;
};

inline DataHooks* DataHooks::get() {
  engine::World* world = engine::World::current();
  return world == nullptr ? nullptr : &world->system<DataHooks>();
}

}  // namespace game
