/*
 * Ends the loading overlay on arrival and starts a story run through the base's game-entry
 * routine, sharing its isEnteringScene guard.
 */
#include "src/ui/MenuScreen.h"

#include "engine/core/Log.h"
#include "engine/serialize/Fields.h"
#include "src/audio/AudioManager2.h"
#include "src/data/LevelController.h"
#include "src/data/Song.h"
#include "src/ui/AlphaLoading.h"

namespace game {

void MenuScreen::fields(engine::Fields& f) {
  SceneController::fields(f);
  f("endLoadingOnStart", endLoadingOnStart);
}

void MenuScreen::start() {
  if (endLoadingOnStart && AlphaLoading::HasInstance()) AlphaLoading::Instance()->EndLoading();
}

void MenuScreen::PlayGame() {
  if (isEnteringScene) return;
  LevelController* run = LevelController::ins.get();
  // Tested before the guard is taken, so a press without songs leaves the screen usable and
  // front() is not called on an empty list.
  if (run == nullptr || run->listSong.empty()) {
    engine::logError("No current run or no songs; the game cannot be entered from {}",
                     gameObject().name());
    return;
  }
  // EnterGameRoutine does not set the guard itself; CallOffEntry clears it if the pack fails.
  isEnteringScene = true;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("confirmMenu");
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  startRoutine(
      EnterGameRoutine(run->listSong.front(), GameMode::StoryMode, DifficultMode::normal, false));
}

}  // namespace game
