/*
 * Carries a screen from a button press to a scene load in coroutines. A plain scene goes through
 * EnterSceneCor, the gate and LoadSceneRoutine; a game entry goes through EnterGameCor, which
 * fetches the song's pack and starts the run, then the gate and the same LoadSceneRoutine. The
 * plain path takes the isEnteringScene guard itself, while the game path leaves that to its
 * caller. A failure once the overlay is up has to end in CallOffEntry, or overlay and guard would
 * both stay.
 */
#include "src/ui/SceneController.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/Song.h"
#include "src/data/packs/AssetDeliveryDownload.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/InterstitialGate.h"
#include "src/ui/ToastManager.h"

namespace game {

namespace {

constexpr const char* kPackFailToast = "Load asset fail, please try again!";

void showOverlayText(const std::string& text) {
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->ShowCustomLoadingText(text);
}

void endOverlay() {
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading();
}

}  // namespace

std::string LoadPercentText(float progress) {
  char buffer[16];
  // The longest int has 11 characters, so with the percent sign and the terminator 13 of the 16
  // bytes are used and the returned length is that of the whole text.
  const int length =
      std::snprintf(buffer, sizeof buffer, "%d%%", static_cast<int>(progress * 100.0f));
  return std::string(buffer, static_cast<size_t>(length));
}

void SceneController::CallOffEntry() {
  endOverlay();
  isEnteringScene = false;
  // The hook runs last, so an override finds the overlay ended and the guard open.
  OnGameEntryFailed();
}

void SceneController::LoadScene(const std::string& scene) { startRoutine(EnterSceneCor(scene)); }

// The name is taken by value because the coroutine goes on after the caller's string may be gone.
engine::Routine SceneController::EnterSceneCor(std::string scene) {
  if (isEnteringScene) co_return;
  // A name outside the scene table (an event id without its scene, say) would leave the
  // player behind the overlay for good; the screen stays usable instead.
  if (!world().scenes().hasScene(scene)) {
    engine::logError("Scene {} is not in the scene table; staying on {}", scene,
                     world().scenes().activeSceneName());
    co_return;
  }
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("confirmMenu");
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  // Nothing suspends between the guard's test and this line, so two presses cannot both get
  // through.
  isEnteringScene = true;
  co_await engine::WaitForSeconds{kEnterWait};
  engine::Ref<SceneController> self = this;
  PassInterstitialGate([self, scene] {
    if (self) self->startRoutine(self->LoadSceneRoutine(scene));
  });
}

engine::Routine SceneController::LoadSceneRoutine(std::string scene) {
  engine::SceneManager& scenes = world().scenes();
  // LoadGameScene arrives without the check in EnterSceneCor. The overlay is up by now, hence
  // CallOffEntry instead of a plain return.
  if (!scenes.hasScene(scene)) {
    engine::logError("Scene {} is not in the scene table; the transition is called off", scene);
    CallOffEntry();
    co_return;
  }
  auto load = scenes.loadSceneAsync(scene);
  // On success neither overlay nor guard is reset here; the screen reached ends the overlay, as
  // MenuScreen::start does.
  while (!load->isDone()) {
    showOverlayText(LoadPercentText(load->progress()));
    co_await engine::WaitNextFrame{};
  }
}

void SceneController::LoadGameScene() { startRoutine(LoadSceneRoutine(kGameScene)); }

engine::Routine SceneController::EnterGameRoutine(std::shared_ptr<Song> song, GameMode mod,
                                                  DifficultMode mode, bool isTryWeek) {
  return EnterGameCor(std::move(song), true, mod, mode, isTryWeek);
}

engine::Routine SceneController::EnterStartedGameRoutine(std::shared_ptr<Song> song) {
  // With startRun false, the last three values are not read.
  return EnterGameCor(std::move(song), false, GameMode::FreePlay, DifficultMode::normal, false);
}

engine::Routine SceneController::EnterGameCor(std::shared_ptr<Song> song, bool startRun,
                                              GameMode mod, DifficultMode mode, bool isTryWeek) {
  co_await engine::WaitForSeconds{kEnterWait};
  if (startRun && LevelController::ins) LevelController::ins->gameDifficultMode = mode;

  if (song && !song->isIncludeInBuild) {
    engine::logInfo("This song is load from server");
    engine::Ref<AssetDeliveryDownload> packs = AssetDeliveryDownload::Instance();
    if (packs) packs->LoadPack(*song, {}, {});
    // A slow download goes on while bytes arrive; only a load that stops moving (the player's
    // time on the mobile-data prompt aside) is given up, so the player is not kept behind the
    // overlay by a service that never answers.
    const double stallSeconds = GameConfig::loadingTimeoutMs / 1000.0;
    bool stalled = false;
    while (packs && !packs->isDone) {
      co_await engine::WaitForFixedUpdate{};
      // The downloader can go away during the wait, so it is tested again before use.
      if (!packs) break;
      showOverlayText(packs->statusText);
      if (packs->StalledFor() > stallSeconds) {
        engine::logError("Week pack {} made no progress for {} ms", song->weekId,
                         GameConfig::loadingTimeoutMs);
        packs->Abandon("no progress");
        stalled = true;
        break;
      }
    }
    // Three failures: the downloader is gone, it stalled, or it finished without an asset. In the
    // editor the first and last are let through, so the game can be entered without a pack; a
    // stall calls the entry off there too.
    const bool failed = !packs || stalled || !packs->currentAsset;
    if (failed && (stalled || !world().flags().isEditor)) {
      if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kPackFailToast);
      CallOffEntry();
      co_return;
    }
  }

  // Started after the pack is in, so a failed pack leaves no run begun by this entry, though the
  // difficulty set above remains.
  if (startRun && LevelController::ins) LevelController::ins->StartGame(mod, "", isTryWeek);
  engine::Ref<SceneController> self = this;
  PassInterstitialGate([self] {
    if (self) self->LoadGameScene();
  });
}

}  // namespace game
