// The end of a song, the loss, revival and game over, and the exits from the play scene.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/haptics/Haptics.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/PlatformServices.h"
#include "src/gameplay/Scoring.h"
#include "src/gameplay/flow/StageWiring.h"
#include "src/gameplay/session/GameController.h"
#include "src/online/AdsManager.h"
#include "src/online/FrcUpdt.h"
#include "src/ui/AlphaLoading.h"

namespace game {

namespace {

constexpr const char* kGameScene = "Game";
constexpr float kReloadWait = 0.6f;
constexpr float kHomeWait = 1.0f;

void stopBackgroundMusic() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

void startLoadingOverlay() {
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
}

void progression(engine::ProgressionStatus status, std::optional<int> score) {
  const PlatformServices* platform = PlatformServices::get();
  engine::Analytics* analytics = platform ? platform->analytics() : nullptr;
  if (analytics == nullptr) return;
  const int index = LevelController::ins ? LevelController::ins->currentSongId : 0;
  analytics->progressionEvent(status, "song_index_" + std::to_string(index), score);
}

// The main interstitial gate. Without an ad manager no ad can be shown, which is the same as
// an ad that was not shown.
void passInterstitialGate(AdsManager::ShownCallback onShown, AdsManager::Callback onClosed) {
  if (AdsManager::ins) {
    AdsManager::ins->ShowAdsAndLoading(true, std::move(onShown), std::move(onClosed));
    return;
  }
  onShown(false);
}

// The menu scene the run returns to: the event's own scene, the home screen after a story
// run, the free-play list otherwise.
std::string menuSceneOfRun(engine::SceneManager& scenes) {
  const LevelController* run = LevelController::ins.get();
  std::string target = "LevelSelect";
  if (run != nullptr && run->gameMode == GameMode::StoryMode) target = "Home";
  if (run != nullptr && !run->eventId.empty()) target = run->eventId;
  if (!scenes.hasScene(target) && target != "Home") {
    engine::logError("Scene {} is not in the scene table; going to Home instead", target);
    target = "Home";
  }
  return target;
}

void leaveToMenus(GameController& controller) {
  stopBackgroundMusic();
  startLoadingOverlay();
  if (AdsManager::ins) AdsManager::ins->showBannerView();
  controller.startRoutine(controller.GoToHomeCor());
}

void reloadPlayScene(GameController& controller) {
  controller.startRoutine(controller.ReloadGameSceneCor());
}

// Lets the preloaded "Game" scene replace this one.
void activatePreloadedGame(GameController& controller) {
  // A preload that another load replaced would never activate: load the scene directly.
  if (!controller.nextSceneLoad || controller.nextSceneLoad->dropped())
    controller.world().scenes().loadScene(kGameScene);
  else
    controller.nextSceneLoad->allowSceneActivation = true;
}

void createForcedUpdateCheck(engine::World& world) {
  world.createObject("FrcUpdt")->addComponent<FrcUpdt>();
}

}  // namespace

// ---- Song end ----

void GameController::EndSong() {
  engine::logInfo("Song end. Start bonus time");
  gameState = GameState::PRE_GAME_OVER;
  EndHolds(true);
  if (!mapData || mapData->listEndAnimation.empty())
    ShowResult();
  else
    StartEndAnimation();
}

void GameController::ShowResult() {
  stopBackgroundMusic();
  isAnimationDone = true;
  // Stored before the screen shows it: a game closed on the result screen keeps it.
  StoreWonScore();
  SaveResultStars();
  if (gameUI) gameUI->ShowResultScreen();
  StartLoadNextLevel();
  if (LevelController::ins) LevelController::ins->ResetBoostEffect();
  showBannerView();
}

void GameController::SaveResultStars() {
  LevelController* run = LevelController::ins.get();
  const std::shared_ptr<Song> song = run != nullptr ? run->GetCurrentSong() : nullptr;
  // A clip of the player's own is no catalogue song: it earns nothing the list would show.
  if (!song || run->customSongData) return;
  const int stars = Scoring::ResultStars(true, GetAccuracy());
  if (GameStatic::saveHighScoreStar(run->eventId + song->id, stars))
    engine::logInfo("Song {}: {} stars, its best so far", song->id, stars);
}

// ---- Loss, revival, game over ----

void GameController::PreGameOver() {
  if (LevelController::ins && LevelController::ins->currentSongId == 0) return;
  // Only a death during play counts: not a second one, nor one after the song ended.
  if (gameState != GameState::PLAYING && gameState != GameState::PAUSE_TUTORIAL) return;
  engine::logInfo("PreGameOver");
  gameState = GameState::GAME_OVER;
  EndHolds(false);
  boxNumPool.ReleaseAll();
  if (!mapData || mapData->listLoseAnimation.empty())
    ShowReplayScreen();
  else
    StartLoseAnimation();
  if (musicController) musicController->PauseMusic();
  progression(engine::ProgressionStatus::Fail, score);
  engine::Haptics::of(world()).heavyImpact();
}

void GameController::ShowReplayScreen() {
  stopBackgroundMusic();
  isAnimationDone = true;
  if (gameUI) gameUI->ShowReplayScreen();
}

void GameController::Revival() {
  refillHealth(*this);
  // The countdown's state: a pause pressed during it holds it, a focus loss too.
  if (gameState == GameState::GAME_OVER) gameState = GameState::PREPARING;
  // Once the music has run, startGame(0) takes the resume countdown: music and board start
  // together, so the notes already on the board stay in time with the music.
  startGame(0);
}

void GameController::gameOver() {
  engine::logInfo("GameOver");
  gameState = GameState::GAME_OVER;
  FocusCharacter(nullptr);
  if (gameUI) gameUI->ShowGameOverScreen(mapData ? mapData->animCustomGameOver.get() : nullptr);
  AddScoreToRun();
  if (LevelController::ins) {
    LevelController::ins->ResetBoostEffect();
    LevelController::ins->ResetCustomSong();
  }
  showBannerView();
}

void GameController::StoreWonScore() {
  if (wonScoreStored_) return;
  wonScoreStored_ = true;
  AddScoreToRun();
}

void GameController::AddScoreToRun() {
  LevelController* run = LevelController::ins.get();
  // A custom song's points stay on its result screen: they are no catalogue song's.
  if (run == nullptr || run->customSongData) return;
  const bool addedBefore = scoreAddedToRun != 0;
  run->AddScore(score - scoreAddedToRun);
  scoreAddedToRun = score;
  // After a partial add the run holds this song's points in two parts; its high score is
  // the whole.
  if (const auto song = run->GetCurrentSong(); addedBefore && song)
    GameStatic::saveHighScore(run->eventId + song->id, score);
}

bool GameController::BeginExit() {
  if (isLeavingScene) {
    engine::logWarning("The play scene is already being left");
    return false;
  }
  isLeavingScene = true;
  EndHolds(false);
  return true;
}

// ---- Exits ----

void GameController::NextLevel() {
  if (!BeginExit()) return;
  gameState = GameState::PRE_GAME_OVER;
  progression(engine::ProgressionStatus::Complete, score);
  AddScoreToRun();
  LevelController* run = LevelController::ins.get();
  const std::shared_ptr<Song> next = run ? run->NextSong() : nullptr;
  if (next) {
    if (run->CanUnlockSong()) GameStatic::setSongStatus(next->id, 1);
    reloadPlayScene(*this);
  } else {
    leaveToMenus(*this);
  }
  createForcedUpdateCheck(world());
}

void GameController::PreviousLevel() {
  if (!BeginExit()) return;
  gameState = GameState::PRE_GAME_OVER;
  AddScoreToRun();
  LevelController* run = LevelController::ins.get();
  if (run && run->PreviousSong())
    reloadPlayScene(*this);
  else
    leaveToMenus(*this);
}

void GameController::ReplayLevel() {
  if (!BeginExit()) return;
  gameState = GameState::PRE_GAME_OVER;
  LevelController* run = LevelController::ins.get();
  if (run && run->ReplaySong())
    reloadPlayScene(*this);
  else
    leaveToMenus(*this);
}

void GameController::StartLoadNextLevel() {
  if (nextSceneLoad) return;
  nextSceneLoad = world().scenes().loadSceneAsync(kGameScene);
  nextSceneLoad->allowSceneActivation = false;
}

engine::Routine GameController::ReloadGameSceneCor() {
  startLoadingOverlay();
  co_await engine::WaitForSeconds{kReloadWait};
  stopBackgroundMusic();
  // Every caller preloads first; a missing preload is started here rather than waited for
  // forever.
  StartLoadNextLevel();
  engine::Ref<GameController> self = this;
  passInterstitialGate(
      [self](bool shown) {
        if (self) self->OnAdsClosedActivateScene(shown);
      },
      [self] {
        if (self) self->ActivateLoadedScene();
      });
}

void GameController::OnAdsClosedActivateScene(bool shown) {
  if (!shown) activatePreloadedGame(*this);
  startLoadingOverlay();
}

void GameController::ActivateLoadedScene() {
  activatePreloadedGame(*this);
  startLoadingOverlay();
}

void GameController::GoToHome() {
  if (!BeginExit()) return;
  leaveToMenus(*this);
}

engine::Routine GameController::GoToHomeCor() {
  co_await engine::WaitForSeconds{kHomeWait};
  engine::SceneManager& scenes = world().scenes();
  const std::string target = menuSceneOfRun(scenes);
  if (!scenes.hasScene(target)) {
    // Nowhere to go: the player stays on the panel they left from, and can replay or go on.
    engine::logError("Scene {} cannot be loaded; staying in the play scene", target);
    endLoading();
    isLeavingScene = false;
    co_return;
  }
  // A session that leaves while it starts has had its overlay ended by its own start.
  startLoadingOverlay();
  engine::World* world = &this->world();
  passInterstitialGate(
      [world, target](bool shown) {
        if (!shown) world->scenes().loadScene(target);
      },
      [world, target] { world->scenes().loadScene(target); });
}

void GameController::ReloadScene() {
  if (!BeginExit()) return;
  stopBackgroundMusic();
  world().scenes().loadScene(kGameScene);
}

// ---- Ads and loading-overlay hooks ----

void GameController::hideBannerView() {
  if (AdsManager::ins) AdsManager::ins->hideBannerView(false);
}

void GameController::showBannerView() {
  if (AdsManager::ins) AdsManager::ins->showBannerView();
}

void GameController::endLoading() {
  if (AlphaLoading::HasInstance()) AlphaLoading::Instance()->EndLoading();
}

}  // namespace game
