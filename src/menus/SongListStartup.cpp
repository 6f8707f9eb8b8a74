/*
 * Turns the story catalogue into the id lists that the song list and the data layer work from.
 * SetUpLists must run first, because the hooks and the default song are then copied from its
 * static lists. A failed load is logged and replaced by an empty SongData.
 */
#include "src/menus/SongListStartup.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/data/DataHooks.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/SongData.h"
#include "src/menus/ListSongController.h"

namespace game {

void startSongListHooks(engine::World& world, engine::Resources& resources) {
  const std::shared_ptr<SongData> catalogue = resources.load<SongData>("SongData");
  if (!catalogue) engine::logError("No story catalogue at start-up; the song lists stay empty");
  ListSongController::SetUpLists(catalogue ? *catalogue : SongData{});
  DataHooks& hooks = world.system<DataHooks>();
  hooks.builtInSongIds = ListSongController::listSongIds;
  hooks.defaultUnlockSongIds = ListSongController::listSongIdsDefaultUnlock;
  // Looks the list up when called, not now, so a call with no list on screen does nothing.
  hooks.reloadSongList = [] {
    if (!GameStatic::ins) return;
    if (ListSongController* list = GameStatic::ins->listSongController.get()) list->reload();
  };
  GameConfig::defaultSongId =
      ListSongController::listSongIds.empty() ? std::string() : ListSongController::listSongIds[0];
}

}  // namespace game
