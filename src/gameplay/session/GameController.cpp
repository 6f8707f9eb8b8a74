#include "src/gameplay/session/GameController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/haptics/Haptics.h"
#include "engine/platform/screen/Screen.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "src/audio/AudioManager2.h"
#include "src/data/DataHooks.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/NoteDelaySetting.h"
#include "src/data/PlayCounter.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/notes/BoxBase.h"
#include "src/ui/motion/ImageAnimate.h"

namespace game {

namespace {

// SDL key codes: letters are their lower-case character, arrows carry the scancode mask.
constexpr engine::KeyCode kKeyP = 'p';
constexpr engine::KeyCode kKeyN = 'n';
constexpr engine::KeyCode kKeyR = 'r';
constexpr engine::KeyCode kKeyS = 's';
constexpr engine::KeyCode kKeyE = 'e';
constexpr engine::KeyCode kKeyRight = (1 << 30) | 79;
constexpr engine::KeyCode kKeyLeft = (1 << 30) | 80;

constexpr float kResumeCountdownSeconds = 3.0f;

bool keyboardTakenByText(engine::World& world) {
  const engine::GameObject* selected = engine::EventSystem::of(world).currentSelected();
  const auto* field = selected != nullptr ? selected->getComponent<engine::InputField>() : nullptr;
  return field != nullptr && field->isFocused() && selected->activeInHierarchy();
}

}  // namespace

void GameController::fields(engine::Fields& f) {
  f("boxsContainer", boxsContainer)("boxSquareTemplate", boxSquareTemplate);
  f("boxSquareLongTemplate", boxSquareLongTemplate)("touchEffectTemplate", touchEffectTemplate);
  f("defaulBoxPos", defaulBoxPos)("mainCamera", mainCamera)("timeMoving", timeMoving);
  f("timeWaitBeforStart", timeWaitBeforStart)("musicController", musicController);
  f("bottom1Transform", bottom1Transform)("topTransform", topTransform)("tTapArea", tTapArea);
  f("gDefaultTapArea", gDefaultTapArea)("background", background)("healthBar", healthBar);
  f("gameUI", gameUI)("mapData", mapData);
}

void GameController::awake() {
  THIS = this;
  world().time().targetFrameRate = 60;
  if (GameStatic* hub = GameStatic::ins.get()) hub->gameController = this;
  // The console's level commands reload the play scene through this session.
  world().system<DataHooks>().reloadPlayScene = [] {
    if (GameController* session = THIS.get()) session->ReloadScene();
  };
  // The board moves before the notes check themselves against the lines in the same frame.
  world().setUpdatePriority<GameController>(-10);
  hits_.reserve(16);
  frameList_.reserve(16);
  heldBoxes.reserve(16);
  comboText_.reserve(16);
  pendingEffects_.reserve(32);
}

void GameController::start() {
  if (GameConfig::isTestMode && bottom1Transform) bottom1Transform->localPosition.y = -2.85f;
  ReadSettings();
  if (const LevelController* run = LevelController::ins.get()) {
    if (auto song = run->GetCurrentSong())
      initGame(song, {}, false);
    else
      engine::logError("No current song in the run; the stage is not loaded");
  } else {
    engine::logError("No current run; the stage is not loaded");
  }
  endLoading();
  if (gameUI) gameUI->UpdateScoreInfo();
  if (AudioManager2* sound = AudioManager2::Instance()) sound->StopBGM();
  if (engine::Analytics* analytics = engine::Services::of(world()).analytics.get()) {
    const int index = LevelController::ins ? LevelController::ins->currentSongId : 0;
    analytics->progressionEvent(engine::ProgressionStatus::Start,
                                "song_index_" + std::to_string(index));
  }
}

void GameController::ReadSettings() {
  noteDelaySetting_ = StoredNoteDelay();
  displayOpNote_ = Prefs::getInt(PrefKeys::isDisplayOpNote, 1) > 0;
  // The vibration setting switches the haptics as a whole; callers never test it.
  engine::Haptics::of(world()).setEnabled(Prefs::getInt(PrefKeys::isVibration, 1) > 0);
}

void GameController::initGame(std::shared_ptr<Song> song, const std::string& /*unused1*/,
                              bool /*unused2*/) {
  if (song == nullptr) {
    engine::logError("initGame without a song");
    return;
  }
  songID = song->id;
  isDataSwap = song->isDataSwap;
  startRoutine(LoadMapData(song));
  AddTutorialForFirstStorySong();
}

void GameController::update() {
  ReleaseDueTouchEffects();
  HandleDeveloperKeys();
  if (isStageLoaded && mainCamera) boardFit.follow(*mainCamera, engine::Screen::of(world()));
  RunFrame(time().deltaTime);
}

void GameController::HandleDeveloperKeys() {
  // Developer runs only, and never while a text field (the console's line) has the keyboard:
  // a typed "p" must not stop or start the song.
  const engine::PlatformFlags& flags = world().flags();
  if (!flags.developerBuild && !flags.isEditor) return;
  if (keyboardTakenByText(world())) return;
  const engine::Input& input = engine::Input::of(world());
  if (input.getKeyDown(kKeyP))
    gameState = gameState == GameState::PLAYING ? GameState::PAUSE : GameState::PLAYING;
  if (!flags.isEditor) return;
  if (input.getKeyDown(kKeyN) || input.getKeyDown(kKeyRight)) {
    StartLoadNextLevel();
    NextLevel();
  } else if (input.getKeyDown(kKeyLeft)) {
    StartLoadNextLevel();
    PreviousLevel();
  } else if (input.getKeyDown(kKeyR)) {
    StartLoadNextLevel();
    startRoutine(ReloadGameSceneCor());
  } else if (input.getKeyDown(kKeyS)) {
    DebugSwapCharacter();
  } else if (input.getKeyDown(kKeyE)) {
    EndSong();
  }
}

void GameController::RunFrame(float deltaTime) {
  if (gameState == GameState::PLAYING) {
    currentTimeMusic += deltaTime;
    focusTimer += deltaTime;
    if (currentTimeMusic > static_cast<float>(timeWaitBeforStart)) {
      MusicController* music = musicController.get();
      AdvanceBoardClock(deltaTime);
      spawnTime = elapsedMoveTime;
      const LevelController* run = LevelController::ins.get();
      if (run != nullptr && run->customSongData)
        GenerateCustomSongNotes();
      else
        GenerateChartNotes();
      if (boxsContainer) boxsContainer->transform().localPosition.y = -boxSpeed * elapsedMoveTime;
      if (music != nullptr && music->CheckEndSong()) EndSong();
    }
    // A zero or broken interval (a chart without tempo) switches the alternation off.
    if (focusInterval > 0 && std::isfinite(focusInterval) && focusTimer > focusInterval &&
        mapData) {
      Character* player = mapData->myPlayer.get();
      FocusCharacter(focusedCharacter.get() == player ? mapData->opPlayer.get() : player);
    }
    if (gameState == GameState::PLAYING) HandleTouch();
    return;
  }
  if (gameState == GameState::PAUSE_TUTORIAL) HandleTouch();
}

void GameController::AdvanceBoardClock(float deltaTime) {
  MusicController* music = musicController.get();
  if (musicStarted_ && music != nullptr) {
    // Once the music runs the board is where the music is: a long frame or a late start of the
    // music cannot leave the notes off their beat. The music clock is read once per frame.
    elapsedMoveTime = music->GetCurrentTimePlay() + timeMoving;
    return;
  }
  // The lead-in: the board runs on the frame clock up to the music's start, and waits there for
  // the music when it has audio to wait for.
  elapsedMoveTime += deltaTime;
  if (music != nullptr && music->CanStartGame())
    elapsedMoveTime = std::min(elapsedMoveTime, timeMoving);
}

float GameController::NoteArrivalOffset() const {
  return MusicController::NoteDelay() + noteDelaySetting_ / 1000;
}

void GameController::onApplicationPause(bool paused) {
  const GameStatic* hub = GameStatic::ins.get();
  if (hub == nullptr || hub->currentScreen != ScreenType::GAME_SCREEN) return;
  // Coming back never resumes on its own: the pause panel is up and the player resumes with
  // its button, whoever paused.
  if (!paused) return;
  // A countdown is held too, or the song would start unseen.
  if (gameState != GameState::PLAYING && !isCountingDown()) return;
  if (gameUI && gameUI->gPausePanel)
    gameUI->OnPauseButtonClick(gameUI->gPausePanel.get());
  else
    PauseGame();
}

bool GameController::isCountingDown() const {
  return gameState == GameState::PREPARING &&
         (isRoutineRunning(startRoutine_) || isRoutineRunning(countdownRoutine_));
}

void GameController::onDestroy() {
  // The receptors go with the scene; the vibration belongs to the device and would run on.
  engine::Haptics::of(world()).stopContinuous();
  if (THIS.get() == this) world().system<DataHooks>().reloadPlayScene = nullptr;
  world().system<engine::TweenSystem>().killTweensOf(*this);
  if (musicController) musicController->Dispose();
}

void GameController::startGame(int mode) {
  if (!isAnimationDone) return;
  // Stage loading must have placed the tap line and worked out the speed first.
  if (!isStageLoaded) return;
  if (mode != 2 && !(musicController && musicController->CanStartGame())) return;
  // A fresh start passes once; a later fresh-start call must not run a second countdown.
  if (mode >= 1 && isGameStarted) return;
  if (gameUI) gameUI->EndAnimation();
  isGameStarted = true;
  bool isResume = false;
  if (mode >= 1) {
    if (musicController) musicController->SetCanGenerateNextNote(true);
  } else {
    // A revival after the music has run resumes it in step with the notes on the board.
    isResume = isRevival || musicStarted_;
  }
  // Paused before the gate opened: the player's resume runs the countdown.
  if (gameState == GameState::PAUSE) return;
  StartCountdown(isResume);
}

void GameController::CancelCountdown() {
  if (startRoutine_) stopRoutine(startRoutine_);
  if (countdownRoutine_) stopRoutine(countdownRoutine_);
  startRoutine_ = {};
  countdownRoutine_ = {};
}

void GameController::StartCountdown(bool isResume) {
  // Only the newest countdown may change the state or start the music.
  CancelCountdown();
  startRoutine_ = startRoutine(StartGameCor(isResume));
}

engine::Routine GameController::StartGameCor(bool isResume) {
  co_await engine::WaitForEndOfFrame{};
  const float wait = isResume ? kResumeCountdownSeconds : std::fabs(3.0f - timeMoving);
  countdownRoutine_ = startRoutine(CountdownCor(wait, isResume));
  if (gameUI) gameUI->StartGameCount();
}

engine::Routine GameController::CountdownCor(float wait, bool isResume) {
  co_await engine::WaitForSeconds{wait};
  if (gameState == GameState::PAUSE) co_return;
  gameState = GameState::PLAYING;
  if (musicStarted_) {
    if (musicController) musicController->PlayMusic();
    co_return;
  }
  if (!isResume) currentTimeMusic = static_cast<float>(timeWaitBeforStart);
  // The music starts when the board has run its lead-in, so the first note meets the line as
  // the music starts even when a pause cut the lead-in short. A tutorial hold keeps the wait
  // going: ResumeTutorial does not start music that never ran, so this must.
  co_await engine::WaitUntil{
      [this] { return elapsedMoveTime >= timeMoving && gameState != GameState::PAUSE_TUTORIAL; }};
  if (gameState == GameState::PLAYING) StartMusic();
}

void GameController::StartMusic() {
  musicStarted_ = true;
  if (musicController) musicController->PlayMusic();
}

void GameController::PauseGame() {
  // A finished or lost song stays where it is.
  if (gameState == GameState::GAME_OVER || gameState == GameState::PRE_GAME_OVER) return;
  EndHolds(true);
  if (gameState != GameState::PAUSE_TUTORIAL) {
    gameState = GameState::PAUSE;
    // A countdown under way stops with its display; the resume runs a new one.
    CancelCountdown();
    if (gameUI) gameUI->StopGameCount();
  }
  if (musicController) musicController->PauseMusic();
}

void GameController::ResumeGame() {
  // Only a paused or not yet started session resumes: resuming while playing would freeze the
  // board for a countdown while the music runs on, and an ended song must not start again.
  if (gameState != GameState::PAUSE && gameState != GameState::PREPARING) return;
  ReadSettings();
  gameState = GameState::PREPARING;
  if (isGameStarted)
    StartCountdown(elapsedMoveTime > 0);
  else
    startGame(1);
  hideBannerView();
}

void GameController::PauseTutorial() {
  if (gameState != GameState::PLAYING) return;
  gameState = GameState::PAUSE_TUTORIAL;
  if (musicController) musicController->PauseMusic();
}

void GameController::ResumeTutorial() {
  if (gameState != GameState::PAUSE_TUTORIAL) return;
  gameState = GameState::PLAYING;
  // Before the lead-in is over the countdown still starts the music itself.
  if (musicStarted_ && musicController) musicController->PlayMusic();
}

void GameController::countBoxPass(bool isPlayerBox) {
  ++boxPassCount;
  if (isPlayerBox) ++playerBoxPassCount;
}

void GameController::ResetBoard(bool destroy) {
  for (ObjectPool* pool : {&boxSquarePool, &boxSquareLongPool, &boxNumPool}) {
    if (destroy)
      pool->DestroyAll();
    else
      pool->ReleaseAll();
  }
  currentTimeMusic = 0;
  elapsedMoveTime = 0;
  boxInScreenCount = 0;
  boxPassCount = 0;
  spawnedBoxCount = 0;
  musicStarted_ = false;
  if (boxsContainer) boxsContainer->transform().localPosition = engine::Vector3::zero();
  heldBoxes.clear();
}

void GameController::_Replay() {
  resetSpeed();
  ResetBoard(true);
  score = 0;
  playerBoxPassCount = 0;
  comboCount = 0;
  missCount = 0;
  perfectCount = 0;
  safePositionY = 1000;
  isRevival = false;
  PlayCounter::IncrementSongsPlayed();
  if (GameStatic* hub = GameStatic::ins.get()) hub->numberRevival = 0;
}

void GameController::replay() {
  _Replay();
  if (musicController) musicController->SetCanStartGame(true);
}

void GameController::DebugSwapCharacter() {
  if (LevelController* run = LevelController::ins.get())
    run->isSwapCharacter = !run->isSwapCharacter;
  if (mapData) mapData->SwapCharacter();
}

MusicSession GameController::CreateMusicSession() {
  MusicSession session;
  session.startGame = [this](int mode) { startGame(mode); };
  session.boxSpeed = [this] { return boxSpeed; };
  session.songAudioFailed = [this] {
    engine::logError("The song audio could not be loaded; back to the menus");
    GoToHome();
  };
  if (const MapData* stage = mapData.get()) {
    auto songStage = std::make_shared<SongStage>();
    songStage->musicInst = stage->musicInst;
    songStage->musicVoice = stage->musicVoice;
    songStage->videoPlayer = stage->videoPlayer;
    for (const auto& chart : stage->noteDatas)
      songStage->noteDatas.push_back(chart ? chart->text : std::string{});
    session.mapData = std::move(songStage);
  }
  return session;
}

float GameController::TapLineY() const { return tTapArea ? tTapArea->position().y : 0.0f; }

float GameController::TimeSinceLevelLoad() const {
  return static_cast<float>(time().timeSinceLevelLoad);
}

}  // namespace game
