/*
 * Handles the level and week commands typed in the developer console. Each handler is static and
 * acts on `ins`, doing nothing while it is null. The level and week changes set `currentSongId`
 * and then have the play scene reloaded through a hook, so the index has to be in place before the
 * reload. Unlocking a week only writes a preference.
 */
#include "engine/core/Log.h"
#include "src/data/DataHooks.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/PlatformServices.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"

namespace game {

// Without a current world there is no console, and no command is registered.
void LevelController::registerCommands() {
  auto* services = PlatformServices::get();
  if (services == nullptr) return;
  auto& console = services->console();
  console.addIntCommand("cl", "Change level", &LevelController::ChangeLevel);
  console.addCommand("nl", "Next level", &LevelController::NextLevel);
  console.addIntCommand("cw", "Change week", &LevelController::ChangeWeek);
  console.addStringCommand("cli", "Change level id", &LevelController::ChangeLevelId);
  console.addIntCommand("uw", "Unlock week", &LevelController::UnlockWeek);
}

void LevelController::reloadPlayScene() {
  if (!GameStatic::ins) return;
  if (ins) ins->servedSong = nullptr;  // the typed level is a song of the list
  // The scene is reached through a hook, so this code does not depend on it; with no hook set, the
  // new index stays and only a warning is logged.
  const DataHooks* hooks = DataHooks::get();
  if (hooks && hooks->reloadPlayScene)
    hooks->reloadPlayScene();
  else
    engine::logWarning("No play scene to reload");
}

// A developer-typed index outside the list is refused: it would make the current song invalid.
void LevelController::ChangeLevel(int index) {
  if (!ins) return;
  // The cast keeps the comparison signed. An empty list refuses every index.
  if (index < 0 || index >= static_cast<int>(ins->listSong.size())) {
    engine::logError("Level index {} is outside the song list (0 to {})", index,
                     static_cast<int>(ins->listSong.size()) - 1);
    return;
  }
  ins->currentSongId = index;
  reloadPlayScene();
}

void LevelController::NextLevel() {
  if (!ins) return;
  // Tested before the increment, so a refusal leaves the index as it was: with 10 songs, index 9
  // gives 10 >= 10 and stops.
  if (ins->currentSongId + 1 >= static_cast<int>(ins->listSong.size())) {
    engine::logError("Level index {} is outside the song list (0 to {})", ins->currentSongId + 1,
                     static_cast<int>(ins->listSong.size()) - 1);
    return;
  }
  ++ins->currentSongId;
  reloadPlayScene();
}

void LevelController::ChangeWeek(int week) {
  if (!ins) return;
  auto songs = ins->GetWeekSong(week);
  if (songs.empty()) {
    engine::logError("Week {} has no songs", week);
    return;
  }
  // Going by id turns the week's first song into its index in the whole list.
  ChangeLevelId(songs.front()->id);
}

void LevelController::ChangeLevelId(const std::string& id) {
  if (!ins) return;
  const int index = ins->indexOfSong(id);
  if (index < 0) {
    // An unknown id falls back to the first song, without a reload.
    ins->currentSongId = 0;
    engine::logError("Can not find level id {}", id);
    return;
  }
  ins->currentSongId = index;
  reloadPlayScene();
}

void LevelController::UnlockWeek(int week) {
  if (!ins) return;
  // The key follows the current event, so during an event this sets the event's progress and not
  // the story's.
  Prefs::setInt(PrefKeys::weekUnlock(ins->eventId), week);
}

}  // namespace game
