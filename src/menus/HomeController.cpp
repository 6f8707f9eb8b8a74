/*
 * Opens the home screen and leads from its play button to the next scene, with the stored count of
 * games played deciding which one. The count goes up when the screen starts and is read after the
 * press, so the two steps depend on each other.
 */
#include "src/menus/HomeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "src/audio/AudioManager2.h"
#include "src/data/PlayCounter.h"
#include "src/menus/SettingController.h"
#include "src/online/FrcUpdt.h"
#include "src/ui/AlphaLoading.h"

namespace game {

void EndOverlay() {
  if (AlphaLoading::HasInstance()) AlphaLoading::Instance()->EndLoading();
}

void StartForcedUpdateCheck(engine::World& world) {
  world.createObject("FrcUpdt")->addComponent<FrcUpdt>();
}

void HomeController::fields(engine::Fields& f) { f("menuMusic", menuMusic); }

void HomeController::start() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic(menuMusic);
  EndOverlay();
  // This comes before any press can be handled: from a stored 0 the first start makes it 1, which
  // EnterGameCor takes as the very first game. The next start makes it 2 and leads to mode select.
  PlayCounter::SetGamesPlayed(PlayCounter::GetGamesPlayed() + 1);
  SettingController::ApplySetting();
  engine::logInfo("Quality setting {}", kQualityName);
  StartForcedUpdateCheck(world());
}

void HomeController::EnterGame() {
  // A second press while the first one waits would load twice.
  if (isEntering_) return;
  isEntering_ = true;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("confirmMenu");
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  startRoutine(EnterGameCor());
}

engine::Routine HomeController::EnterGameCor() {
  co_await engine::WaitForSeconds{kEnterWait};
  world().scenes().loadScene(PlayCounter::GetGamesPlayed() == 1 ? "Game" : "ModeSelect");
}

}  // namespace game
