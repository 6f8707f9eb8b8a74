/*
 * Switches HUD objects on and off as play moves between countdown, stage animation, pause, revival
 * offer, result and game over, and passes button presses on to the session. The controller is
 * looked up through SessionController when needed, and most steps are skipped quietly when an
 * object is missing. Work that spans time runs in coroutines: one for the countdown, whose handle
 * allows it to be stopped, and one for the game-over buttons, guarded by a busy flag. Where an ad
 * comes first, its callbacks decide whether play resumes, the scene reloads or the game ends.
 */
#include "src/gameplay/hud/GameUI.h"

#include <string>

#include "engine/video/VideoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Fields.h"
#include "src/audio/AudioManager2.h"
#include "src/data/LevelController.h"
#include "src/foundation/StringUtils.h"
#include "src/gameplay/health/SessionLookup.h"
#include "src/gameplay/hud/GameOverController.h"
#include "src/gameplay/hud/HudFormat.h"
#include "src/gameplay/session/GameController.h"
#include "src/online/AdsManager.h"

namespace game {

namespace {

constexpr float kCountStepSeconds = 0.5f;
constexpr float kGameOverButtonWait = 1.0f;

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void setActiveAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects) setActive(object, active);
}

void setTapLineActive(GameController* controller, bool active) {
  if (controller != nullptr && controller->tTapArea)
    controller->tTapArea->gameObject().setActive(active);
}

void setStageVideoActive(GameController* controller, bool active) {
  if (controller == nullptr || !controller->mapData) return;
  if (engine::VideoPlayer* video = controller->mapData->videoPlayer.get())
    video->gameObject().setActive(active);
}

void playSfx(const std::string& name) {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(name);
}

void stopBackgroundMusic() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

// Takes a Ref and tests it at the time of the call, because ad callbacks may run after the
// controller has gone.
void resumeGame(const engine::Ref<GameController>& controller) {
  if (controller) controller->ResumeGame();
}

void gameOver(const engine::Ref<GameController>& controller) {
  if (controller) controller->gameOver();
}

}  // namespace

void GameUI::fields(engine::Fields& f) {
  f("gStartGameCountDown", gStartGameCountDown)("listCountDown", listCountDown)(
      "gReplayScreen", gReplayScreen)("textInfo", textInfo)("gButtonSkip", gButtonSkip)(
      "listStartGame", listStartGame)("gGameResult", gGameResult)("gGameOver", gGameOver);
  f("gPausePanel", gPausePanel)("gButtonPause", gButtonPause);
}

void GameUI::UpdateScoreInfo() {
  GameController* controller = SessionController();
  LevelController* run = LevelController::ins.get();
  if (controller == nullptr || run == nullptr || !textInfo) return;
  const std::shared_ptr<Song> song = run->GetCurrentSong();
  if (!song) {
    engine::logWarning("UpdateScoreInfo: the run has no current song");
    return;
  }
  // Built in a kept buffer and copied into the text, so a score change reuses capacity.
  std::string& line = scoreLine_;
  line.clear();
  line += song->singer;
  line += " | ";
  line += song->songName;
  line += " | Speed:x";
  line += OneDecimal(controller->GetSpeedRate());
  line += "\n Score:";
  // Points a revival already put into the run are not counted a second time.
  const int songPointsNotInRun = controller->score - controller->scoreAddedToRun;
  // With 500 in the run and a song score of 300, of which 200 was already added, the sum is 500 +
  // 100 = 600.
  line += StringUtils::getNumberDot(static_cast<double>(run->currentScore) + songPointsNotInRun);
  line += " | Misses:";
  line += std::to_string(controller->missCount);
  line += " | Accuracy:";
  line += DefaultNumber(controller->GetAccuracy());
  line += "%";
  textInfo->text = line;
}

void GameUI::StartGameCount() {
  // A second countdown (a resume during a resume) replaces the first instead of interleaving.
  if (countRoutine_) stopRoutine(countRoutine_);
  // The handle is kept so that StopGameCount or a newer countdown can stop this one.
  countRoutine_ = startRoutine(StartCountCor());
}

void GameUI::StopGameCount() {
  if (countRoutine_) stopRoutine(countRoutine_);
  // Clearing the handle keeps a later StartGameCount from stopping a routine that was already
  // stopped.
  countRoutine_ = {};
  setActiveAll(listCountDown, false);
  setActive(gStartGameCountDown, false);
}

// Shows steps 4, 3, 2, 1 and 0, the first after 0.5 s and the last after 2.5 s. The countdown root
// is hidden right after step 0, with no further wait.
engine::Routine GameUI::StartCountCor() {
  setActive(gStartGameCountDown, true);
  int step = 4;
  co_await engine::WaitForSeconds{kCountStepSeconds};
  while (true) {
    ShowCountStep(step);
    --step;
    if (step < 0) {
      setActive(gStartGameCountDown, false);
      co_return;
    }
    co_await engine::WaitForSeconds{kCountStepSeconds};
  }
}

void GameUI::ShowCountStep(int step) {
  // Entry k belongs to step k + 1, so step 4 shows only the entry at index 3 and step 0 shows
  // none. The sounds run the other way, from intro1 at step 4 to intro5 at step 0.
  for (size_t k = 0; k < listCountDown.size(); ++k)
    setActive(listCountDown[k], static_cast<int>(k) + 1 == step);
  playSfx("intro" + std::to_string(5 - step));
}

// Puts the HUD away for a stage animation and offers the skip button; EndAnimation reverses each
// of these switches.
void GameUI::StartAnimation() {
  GameController* controller = SessionController();
  setActive(gButtonSkip, true);
  setActiveAll(listStartGame, false);
  setTapLineActive(controller, false);
  setStageVideoActive(controller, false);
}

void GameUI::EndAnimation() {
  GameController* controller = SessionController();
  setActive(gButtonSkip, false);
  setActiveAll(listStartGame, true);
  setTapLineActive(controller, true);
  setStageVideoActive(controller, true);
  if (AdsManager::ins) AdsManager::ins->hideBannerView(false);
}

void GameUI::ShowResultScreen() {
  setActive(gGameResult, true);
  setActive(gButtonSkip, false);
  setActiveAll(listStartGame, false);
  setTapLineActive(SessionController(), false);
}

void GameUI::ShowReplayScreen() {
  // The offer has its own skip button; pausing does nothing here.
  setActive(gButtonSkip, false);
  setActive(gButtonPause, false);
  setActive(gReplayScreen, true);
}

void GameUI::ShowGameOverScreen(engine::Animator* animator) {
  if (animator != nullptr) {
    // The stage's animator replaces the screen's own before the screen is shown, so the "Confirm"
    // trigger sent by GameOverButtonCor reaches the animation that is playing here.
    if (GameOverController* screen =
            gGameOver ? gGameOver->getComponent<GameOverController>() : nullptr)
      screen->animator = animator;
    animator->gameObject().setActive(true);
  }
  setActive(gButtonSkip, false);
  setActive(gGameOver, true);
  // Remembered so that the loop below does not hide the score line again if it is also listed in
  // listStartGame.
  const engine::GameObject* scoreLine = textInfo ? &textInfo->gameObject() : nullptr;
  // The lose animation hid the HUD; the score line comes back with the game-over screen.
  if (textInfo) textInfo->gameObject().setActive(true);
  for (const auto& object : listStartGame)
    if (object && object.get() != scoreLine) object->setActive(false);
}

// A null panel only skips the display: the game still pauses and the banner is still requested.
void GameUI::OnPauseButtonClick(engine::GameObject* panel) {
  if (panel != nullptr) panel->setActive(true);
  if (GameController* controller = SessionController()) controller->PauseGame();
  if (AdsManager::ins) AdsManager::ins->showBannerView();
}

void GameUI::OnPauseScreenPlayButtonClick(engine::GameObject* panel) {
  if (panel != nullptr) panel->setActive(false);
  engine::Ref<GameController> controller = SessionController();
  if (!AdsManager::ins) {
    // No ad manager means no ad can be shown: play goes on at once.
    resumeGame(controller);
    return;
  }
  // Play resumes from the first callback only when it reports that no ad was shown; otherwise
  // resuming is left to the last callback.
  AdsManager::ins->ShowAdsAndLoading(
      true,
      [controller](bool shown) {
        if (!shown) resumeGame(controller);
      },
      [controller] { resumeGame(controller); });
  // Takes away the banner that OnPauseButtonClick asked for.
  if (AdsManager::ins) AdsManager::ins->hideBannerView(false);
}

void GameUI::OnPauseScreenExitButtonClick() {
  if (GameController* controller = SessionController()) controller->GoToHome();
  if (LevelController::ins) LevelController::ins->ResetBoostEffect();
}

void GameUI::OnBtnReplayClick() {
  if (!gameOverButtonBusy_) startRoutine(RestartCor());
}

void GameUI::OnBtnHomeClick() {
  if (!gameOverButtonBusy_) startRoutine(HomeCor());
}

// Runs the shared exit of both buttons: the music stops, the confirm sound and animation start,
// and the scene change follows one second later. The busy flag goes up first and makes further
// presses of either button do nothing.
engine::Routine GameUI::GameOverButtonCor(bool replay) {
  gameOverButtonBusy_ = true;
  stopBackgroundMusic();
  playSfx("gameOverEnd");
  if (GameOverController* screen =
          gGameOver ? gGameOver->getComponent<GameOverController>() : nullptr)
    if (screen->animator) screen->animator->setTrigger("Confirm");
  // A replay calls StartLoadNextLevel before the wait and ReplayLevel only after it, so the
  // confirm animation's second also serves the load.
  if (replay)
    if (GameController* controller = SessionController()) controller->StartLoadNextLevel();
  co_await engine::WaitForSeconds{kGameOverButtonWait};
  // Looked up again because the controller may have changed or gone during the wait.
  engine::Ref<GameController> controller = SessionController();
  if (!controller) co_return;
  if (replay)
    controller->ReplayLevel();
  else
    controller->GoToHome();
  // The exit is under way; only one that failed (its scene is missing) frees the buttons.
  if (!controller) co_return;
  while (controller && controller->isLeavingScene) co_await engine::WaitNextFrame{};
  // Reached only if the controller still exists and is no longer leaving the scene; the early
  // returns above keep the buttons locked.
  gameOverButtonBusy_ = false;
}

void GameUI::ShowAdsRewardToRevival() {
  engine::Ref<GameController> controller = SessionController();
  if (!AdsManager::ins) {
    gameOver(controller);
    return;
  }
  // The reward adds the song's points to the run before reloading, since the reload replaces the
  // scene that holds them. Both other callbacks end in game over.
  AdsManager::ins->ShowRewardedAd(
      [controller] {
        if (!controller) return;
        controller->AddScoreToRun();
        controller->ReloadScene();
      },
      [controller] { gameOver(controller); }, [controller] { gameOver(controller); }, true);
}

// Scene buttons can pass only text, so this turns the path into an object and hands over to the
// pointer version, which accepts null when nothing is found.
void GameUI::OnPauseButtonClickAt(const std::string& panelPath) {
  OnPauseButtonClick(FindPanel(panelPath));
}

void GameUI::OnPauseScreenPlayButtonClickAt(const std::string& panelPath) {
  OnPauseScreenPlayButtonClick(FindPanel(panelPath));
}

engine::GameObject* GameUI::FindPanel(const std::string& path) const {
  // An empty path skips the search and counts as not found, so it logs the same warning as a wrong
  // one.
  engine::Transform* found = path.empty() ? nullptr : transform().find(path);
  if (found == nullptr) {
    engine::logWarning("GameUI: no panel '{}' below '{}'", path, gameObject().name());
    return nullptr;
  }
  return &found->gameObject();
}

}  // namespace game
