/*
 * Turns the mode-select buttons into scene loads and game starts. Free play and events begin a
 * transition, wait kEnterWait, pass the interstitial gate and then load a scene, while story mode
 * hands the first song of the current week to EnterGameRoutine. isBusy is shared by these paths:
 * beginTransition sets it, OnGameEntryFailed clears it, and the handlers that test it ignore taps
 * in between. The chosen week is read from LevelController, so it must be set there before a start
 * button is pressed.
 */
#include "src/menus/ModeSelectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/menus/HomeController.h"
#include "src/menus/WeekSelect.h"
#include "src/online/AdsManager.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/InterstitialGate.h"
#include "src/ui/ToastManager.h"
#include "src/ui/tabs/SelectMode.h"

namespace game {

namespace {

constexpr const char* kNoAdsToast = "No ads! Please try again later!";
constexpr const char* kSkipAdsToast = "You skip ads! Finish ads to unlock character!";

void playConfirm() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("confirmMenu");
}

void toast(const char* text) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

}  // namespace

void ModeSelectController::fields(engine::Fields& f) {
  f("selectMode", selectMode)("weekSelect", weekSelect)("gCharacterButton", gCharacterButton);
}

void ModeSelectController::start() {
  EndOverlay();
  StartForcedUpdateCheck(world());
  if (gCharacterButton) gCharacterButton->setActive(GameConfig::isShowCharacterSelect > 0);
}

// The stepper on this screen wins. Without it the difficulty stored in LevelController is used,
// and normal when there is no LevelController either.
DifficultMode ModeSelectController::difficulty() const {
  if (selectMode) return selectMode->currentDifficultMode;
  return LevelController::ins ? LevelController::ins->gameDifficultMode : DifficultMode::normal;
}

void ModeSelectController::beginTransition() {
  playConfirm();
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  isBusy = true;
}

void ModeSelectController::OnClickStoryMode() {
  playConfirm();
  if (weekSelect) weekSelect->gameObject().setActive(true);
}

void ModeSelectController::OnClickHome() { world().scenes().loadScene("Home"); }

void ModeSelectController::OnClickFreePlay() {
  if (isBusy) return;
  beginTransition();
  startRoutine(EnterFreePlayCor());
}

engine::Routine ModeSelectController::EnterFreePlayCor() {
  co_await engine::WaitForSeconds{kEnterWait};
  // Stored before the gate, so the choice is already in LevelController when the free-play scene
  // loads.
  if (LevelController::ins) LevelController::ins->gameDifficultMode = difficulty();
  // The callback holds a Ref instead of this, and does nothing if the controller is gone by the
  // time it runs.
  engine::Ref<ModeSelectController> self = this;
  PassInterstitialGate([self] {
    if (self) self->LoadFreePlayScene();
  });
}

void ModeSelectController::LoadFreePlayScene() { LoadSceneByName(kFreePlayScene); }

void ModeSelectController::OnClickEvent(const std::string& scene) {
  startRoutine(EnterSceneCor(scene));
}

// The scene name is taken by value because the routine outlives the click: after the wait, a
// reference to the caller's string could dangle.
engine::Routine ModeSelectController::EnterSceneCor(std::string scene) {
  if (isBusy) co_return;
  beginTransition();
  co_await engine::WaitForSeconds{kEnterWait};
  engine::Ref<ModeSelectController> self = this;
  PassInterstitialGate([self, scene] {
    if (self) self->LoadSceneByName(scene);
  });
}

void ModeSelectController::LoadSceneByName(const std::string& scene) {
  if (!world().scenes().hasScene(scene)) {
    // The player is not left behind the overlay for a scene the table lacks.
    engine::logError("Scene {} is not in the scene table; staying on mode select", scene);
    CallOffEntry();
    return;
  }
  world().scenes().loadScene(scene);
}

// Callers must first check LevelController::ins and WeekSelect::HasSongs, because the instance is
// dereferenced here and front() is undefined on an empty list.
void ModeSelectController::enterWeek(bool isTryWeek) {
  const auto songs = LevelController::ins->GetWeekSong(LevelController::ins->currentWeek);
  startRoutine(EnterGameRoutine(songs.front(), GameMode::StoryMode, difficulty(), isTryWeek));
}

// The home screen's music plays on under this screen; a start that failed stopped it.
void ModeSelectController::OnGameEntryFailed() {
  // Without this reset, free play, events and the story start would go on ignoring taps on this
  // screen.
  isBusy = false;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic("menuMusic");
}

void ModeSelectController::OnClickStartStoryMode() {
  if (isBusy || !LevelController::ins) return;
  const int week = LevelController::ins->currentWeek;
  // With 2 stored, week 2 passes and week 3 is refused. A missing key reads as 0.
  if (Prefs::getInt(PrefKeys::currentWeekUnlock, 0) < week) return;
  // A banner week has no song to start.
  if (!WeekSelect::HasSongs(week)) return;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  beginTransition();
  enterWeek(false);
}

void ModeSelectController::OnClickTryWeekWithAds() {
  if (!LevelController::ins || !WeekSelect::HasSongs(LevelController::ins->currentWeek)) return;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  AdsManager* ads = AdsManager::ins.get();
  if (ads == nullptr) {
    toast(kNoAdsToast);
    return;
  }
  engine::Ref<ModeSelectController> self = this;
  // The callbacks stand for reward earned, no ad available and ad skipped, in that order. Only the
  // first one starts the week.
  ads->ShowRewardedAd(
      [self] {
        if (self) self->StartTryWeek();
      },
      [] { toast(kNoAdsToast); }, [] { toast(kSkipAdsToast); }, false);
}

void ModeSelectController::StartTryWeek() {
  // Tested again because the ad ran since the click, and enterWeek relies on both conditions.
  if (!LevelController::ins || !WeekSelect::HasSongs(LevelController::ins->currentWeek)) return;
  beginTransition();
  enterWeek(true);
  if (auto* analytics = engine::Services::of(world()).analytics.get())
    analytics->designEvent("WeekSelect:TryWeek:" +
                           std::to_string(LevelController::ins->currentWeek));
}

}  // namespace game
