#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Template.h"
#include "engine/ui/Camera.h"
#include "src/data/Song.h"
#include "src/foundation/ObjectPool.h"
#include "src/gameplay/ScoreJudgement.h"
#include "src/gameplay/flow/BoardFit.h"
#include "src/gameplay/hud/GameUI.h"
#include "src/gameplay/session/BoxEvent.h"
#include "src/gameplay/session/GameState.h"
#include "src/gameplay/stage/Character.h"
#include "src/gameplay/stage/MapData.h"
#include "src/song/music/MusicController.h"
#include "src/song/music/MusicSession.h"

namespace game {

class BoxBase;
class HealthBar;
class ImageAnimate;

// One onset of an analysed clip, as the custom-song generator reads it.
struct CustomOnset {
  float time = 0;
  float length = 0;
  float strength = 0;
};

// Which stage animation list a sequence plays.
enum class StageSequence { Start, End, Lose };

// Runs one play session of one song on the "Game" scene: state, start gate and countdown,
// pause and resume, the frame loop, note spawning and pools, the speed model, camera focus,
// touch judging, scoring and the stage animation sequences.
//
// Split over files: GameController.cpp (life cycle, frame loop, start, pause), ...Notes.cpp
// (spawning, speed, focus), ...Touch.cpp (touch pass and judging), ...Score.cpp,
// ...Animation.cpp (stage sequences), ...Effects.cpp (touch feedback); stage loading lives
// in GameControllerLoad.cpp and the song end and exits in GameControllerEnd.cpp.
class GameController : public engine::Component {
 public:
  // ---- Data, in declaration order ----
  static inline bool notDie = false;
  static constexpr float PERFECT_RANGE = 1.0f;
  static constexpr float GOOD_RANGE = 2.0f;
  static constexpr float COOL_RANGE = 4.0f;
  static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;
  static constexpr int NUMBER_NOTE_BONUS = 150;
  static constexpr int TOTAL_NOTE_ABS_PER_SONG = 400;
  static constexpr int SCORE_TOUCHED_PERFECT = 3;
  static constexpr int SCORE_TOUCHED_GOOD = 2;
  static constexpr int SCORE_TOUCHED_COOL = 1;
  static constexpr int SCORE_NOTE_SINGLE = 1;
  static inline engine::Ref<GameController> THIS;

  ObjectPool boxSquarePool;
  ObjectPool boxSquareLongPool;
  ObjectPool boxNumPool;
  ObjectPool touchEffectPool;
  engine::Ref<engine::GameObject> boxsContainer;
  std::shared_ptr<engine::Template> boxSquareTemplate;
  std::shared_ptr<engine::Template> boxSquareLongTemplate;
  std::shared_ptr<engine::Template> touchEffectTemplate;
  std::vector<engine::Ref<engine::Transform>> defaulBoxPos;
  engine::Ref<engine::Camera> mainCamera;
  GameState gameState = GameState::PREPARING;
  int score = 0;
  int spawnedBoxCount = 0;
  int boxInScreenCount = 0;
  int boxPassCount = 0;
  int playerBoxPassCount = 0;
  std::vector<engine::Ref<engine::GameObject>> heldBoxes;
  float gameSpeed = 1;
  float boxSpeed = 0;
  float timeMoving = 1;
  float distanceMoving = 0;
  engine::Ref<engine::Transform> rowFirstBox;
  float currentTimeMusic = 0;
  int timeWaitBeforStart = 4;
  bool isGameStarted = false;
  engine::Ref<MusicController> musicController;
  engine::Ref<engine::Transform> bottom1Transform;
  engine::Ref<engine::Transform> topTransform;
  engine::Ref<engine::Transform> tTapArea;
  std::shared_ptr<engine::Template> gDefaultTapArea;
  float safePositionY = 1000;
  bool isRevival = false;
  std::string songID;
  std::vector<engine::Ref<ImageAnimate>> listTouchEffect;
  engine::Ref<engine::GameObject> background;
  engine::Ref<HealthBar> healthBar;
  engine::Ref<GameUI> gameUI;
  engine::Ref<MapData> mapData;
  bool isAnimationDone = false;
  engine::RoutineHandle animationRoutine;
  std::function<void()> onSkipAnimation;
  int missCount = 0;
  int perfectCount = 0;
  bool isDataSwap = false;
  float focusTimer = 0;
  float focusInterval = 0;
  engine::Ref<Character> focusedCharacter;
  BoxEvent onTouchBox;
  BoxEvent onMissOrWrongTapBox;
  float lastPlayerNoteEndTime = -10;
  float customNotesQueriedTime = 0;
  std::vector<CustomOnset> onsetBuffer;
  std::vector<float> beatBuffer;
  float minOnsetStrength = 0;
  float maxOnsetStrength = 0;
  float spawnTime = 0;
  float elapsedMoveTime = 0;
  engine::Ref<BoxBase> lastBox;
  std::shared_ptr<engine::SceneLoadOperation> nextSceneLoad;
  int comboCount = 0;
  float lastFocusSwitchTime = 0;
  bool isFocusOnOpponent = true;

  // Third start-gate condition besides audio-ready and animations-done: stage loading sets it
  // as its last step (after the tap line, camera and speed are known) and then calls
  // startGame(1). Tests that build the stage directly set it themselves.
  bool isStageLoaded = false;

  // ---- Engine hooks ----
  void fields(engine::Fields& f) override;
  void awake() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onDestroy() override;

  // ---- Session (life cycle, start gate, countdown, pause) ----
  void initGame(std::shared_ptr<Song> song, const std::string& unused1, bool unused2);
  void startGame(int mode);
  void PauseGame();
  void ResumeGame();
  void PauseTutorial();
  void ResumeTutorial();
  bool isPlaying() const { return gameState == GameState::PLAYING; }
  bool isPreparing() const { return gameState == GameState::PREPARING; }
  void countBoxInScreen() { ++boxInScreenCount; }
  void countBoxPass(bool isPlayerBox);
  void _Replay();
  void replay();
  void ResetBoard(bool destroy);
  void SkipAnimation();
  void DebugSwapCharacter();
  void loadOldGame() {}
  // What the song clock needs from this session, built from the controller and its stage.
  MusicSession CreateMusicSession();

  // ---- Stage animation sequences ----
  // Each sets isAnimationDone = false and keeps the routine in animationRoutine.
  void StartStartAnimation();
  void StartEndAnimation();   // completes with ShowResult
  void StartLoseAnimation();  // completes with ShowReplayScreen
  void OnStartAnimationDone();

  // ---- Stage loading (GameControllerLoad.cpp) ----
  engine::Routine LoadMapData(std::shared_ptr<Song> song);
  void FitToCamera(float oldSize, float newSize);
  void ComputeDistanceMoving();

  // ---- Notes, speed and focus ----
  void GenerateChartNotes();
  void GenerateCustomSongNotes();
  void SpawnBox(float startTime, int num, float length, float speed, float size, bool isPlayerNote,
                int noteId, int indexInRow, bool isVisible);
  engine::Vector3 PickLanePosition(int& lane, int indexInRow, int noteId) const;
  BoxBase* GetBoxObject(int num, float size);
  void resetSpeed();
  void ChangeSpeed(float speed);
  bool changeGameSpeed(float rate);
  float GetSpeedRate() const;
  float GetTrueSpeed() const;
  void FocusCharacter(Character* character);

  // ---- Song end, loss, revival and exits (GameControllerEnd.cpp) ----
  // PreGameOver acts only while PLAYING or PAUSE_TUTORIAL (a death after the song has ended
  // or during another exit is ignored) and not on the list's first song. The exits
  // (NextLevel, PreviousLevel, ReplayLevel, GoToHome, ReloadScene) run at most once per
  // scene; the flow section below keeps the guard.
  void EndSong();
  void ShowResult();
  // The finished song's stars, stored when they beat the best so far.
  void SaveResultStars();
  void PreGameOver();
  void ShowReplayScreen();
  void Revival();
  void gameOver();
  void NextLevel();
  void PreviousLevel();
  void ReplayLevel();
  void StartLoadNextLevel();
  engine::Routine ReloadGameSceneCor();
  void OnAdsClosedActivateScene(bool shown);
  void ActivateLoadedScene();
  void GoToHome();
  engine::Routine GoToHomeCor();
  void ReloadScene();

  // ---- Touch and judging ----
  void HandleTouch();
  void TruePressButton(bool isOpponentBox);
  void MissNote(int count);
  ScoreJudgement PlayBoxTouchedEffectText(BoxBase& box);
  bool isTriggerPerfect(BoxBase& box);
  bool isTriggerEnterTop(const BoxBase& box) const;
  bool isTriggerEnterBottom1(const BoxBase& box) const;
  bool isTriggerExitBottom1(const BoxBase& box) const;
  bool IsBoxTouchLine(const BoxBase& box) const;
  bool IsBoxOverLine(const BoxBase& box, float distance) const;
  bool IsPressLine(float y) const;
  int GetLanePress(float x) const;
  void MissPressButton(int lane);
  uint64_t AddOnTouchBox(std::function<void(BoxBase*)> handler, const void* owner = nullptr) {
    return onTouchBox.add(std::move(handler), owner);
  }
  void RemoveOnTouchBox(const void* owner) { onTouchBox.remove(owner); }
  uint64_t AddOnMissOrWrongTapBox(std::function<void(BoxBase*)> handler,
                                  const void* owner = nullptr) {
    return onMissOrWrongTapBox.add(std::move(handler), owner);
  }
  void RemoveOnMissOrWrongTapBox(const void* owner) { onMissOrWrongTapBox.remove(owner); }

  // ---- Touch feedback ----
  void addTouchEffect(engine::Vector3 position, int index);
  void PlayTouchAnim(int lane);
  void StartLoopTouchAnim(int lane);
  void StopLoopTouchAnime(int lane);

  // ---- Scoring ----
  int GetScoreTouchedBonus(ScoreJudgement judgement) const;
  void updateScore(int total);
  float GetAccuracy() const;
  float GetPerfectPercent() const;
  int GetScoreBonusBySpeed() const;
  int GetScoreBonusByGameSpeed() const;

  // Seconds after its chart time at which a note meets the tap line on the music clock: the
  // song's fixed delays plus the player's note-delay setting.
  float NoteArrivalOffset() const;

  // The tap line's world y (0 without a tap line).
  float TapLineY() const;
  // focusChangeBeats beats in seconds at `bpm`; 0 (no alternation) for a missing tempo.
  static float ComputeFocusInterval(float bpm);

  // ---- Flow section: members added by the song-end and loading code go below ----
  // Stage loading and song end.
  // Points of this song already in the run's score; every later add brings only the rest, so
  // a song's points count once whatever exits and revivals it went through.
  int scoreAddedToRun = 0;
  // Set by the first exit (next, previous, replay, home, reload); later ones are ignored.
  bool isLeavingScene = false;
  // Adds this song's points not yet added to the run.
  void AddScoreToRun();
  // False when an exit has already started.
  bool BeginExit();
  // Every end of a hold that is not the finger's release (pause, song end, death, exit, the
  // scene going) ends the held long notes, so no lane loop or vibration outlives its hold.
  // With `scoreHolds` the held part counts as a release would; without, nothing is scored.
  void EndHolds(bool scoreHolds);
  // Puts the won song's points into the run and the store, once, as the result screen opens.
  void StoreWonScore();
  // The characters stage loading made idle on the song's beat; the beat handlers hold only an
  // index here, so raising a beat allocates nothing.
  std::vector<engine::Ref<Character>> beatCharacters;
  // The camera's fit of the board to the window's safe area, kept as the window changes.
  BoardFit boardFit;

  // ---- Story section (GameControllerStory.cpp): tutorial and stage dialogue ----
  // Adds the first-play tutorial when the run is at its first story song.
  void AddTutorialForFirstStorySong();
  // Opens the stage dialogue "maps/" + songID + "Dialogue" on a stage animation object that is
  // a dialogue box (and no animator); answers the box's object, or none for other objects.
  engine::GameObject* BeginStageDialog(engine::GameObject* object);

 private:
  // Ads and loading-overlay hooks, defined in GameControllerEnd.cpp: hide the in-game banner
  // on resume, show it in the end and lose sequences, hide the loading overlay at creation.
  void hideBannerView();
  void showBannerView();
  void endLoading();

  // A touch effect in use until `releaseAt` (scaled seconds).
  struct PendingEffect {
    engine::Ref<engine::GameObject> object;
    double releaseAt = 0;
  };

  engine::Routine StartGameCor(bool isResume);
  engine::Routine CountdownCor(float wait, bool isResume);
  void StartCountdown(bool isResume);
  void CancelCountdown();
  void StartMusic();
  void ReadSettings();
  void StartSequence(StageSequence which);
  engine::Routine SequenceCor(StageSequence which);
  // Shows one stage animation object; answers false (logged) for an unusable one.
  bool BeginAnimationObject(engine::GameObject* object, float& wait,
                            engine::GameObject*& hideAfter);
  void ReleaseDueTouchEffects();
  void RunFrame(float deltaTime);
  // Sets elapsedMoveTime (the board's travel in seconds): the music time plus the lead-in once
  // the music runs, the frame clock before.
  void AdvanceBoardClock(float deltaTime);
  void HandleDeveloperKeys();
  // A start or resume countdown is under way (before its state change to PLAYING).
  bool isCountingDown() const;

  const std::vector<BoxBase*>& getBoxTouched(float x, bool longOnly, bool holding);
  bool IsBoxInTapArea(float x, float y, const BoxBase& box, bool isLong, bool holding) const;
  bool IsBoxInHoldArea(float x, float y, const BoxBase& box, bool isLong, bool holding) const;
  void TouchBox(BoxBase* box);
  void LongTouchBox(BoxBase* box);
  void TouchEndBox(BoxBase* box);
  void CheckMissPress(float x, float y, const std::vector<engine::Ref<engine::GameObject>>& list);
  ScoreJudgement GetTouchAccuracy(const BoxBase& box) const;
  void FocusOnBoxOwner(BoxBase& box);
  void SetVoiceVolume(float volume);
  float TimeSinceLevelLoad() const;

  engine::RoutineHandle startRoutine_;
  engine::RoutineHandle countdownRoutine_;
  bool wonScoreStored_ = false;
  // The stage animation sequence under way, so a skip knows which screen it leads to.
  std::optional<StageSequence> runningSequence_;
  bool musicStarted_ = false;
  float noteDelaySetting_ = 0;
  bool displayOpNote_ = true;
  // Reused every frame so the touch pass allocates nothing.
  std::vector<BoxBase*> hits_;
  std::vector<engine::Ref<engine::GameObject>> frameList_;
  std::string comboText_;
  std::vector<PendingEffect> pendingEffects_;
};

}  // namespace game
// Declarations complete.
