/*
 * Plays a stage's start, end or lose objects one after another in a coroutine, then runs the step
 * that sequence leads to: starting play, the result screen or the replay screen. StartSequence
 * records which sequence runs, and SequenceCor leaves its completion step in onSkipAnimation while
 * it waits. SkipAnimation takes that step early and stops the routine. Both paths clear the stored
 * step before calling it, so a sequence completes once.
 */
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/video/VideoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/audio/AudioManager2.h"
#include "src/gameplay/session/GameController.h"

namespace game {

namespace {

// Answers a pointer into the stage itself, or null without a stage; it is valid only while the
// stage lives, so SequenceCor copies the list before its first object.
const std::vector<engine::Ref<engine::GameObject>>* listOf(const MapData* stage,
                                                           StageSequence which) {
  if (stage == nullptr) return nullptr;
  switch (which) {
    case StageSequence::Start:
      return &stage->listStartAnimation;
    case StageSequence::End:
      return &stage->listEndAnimation;
    case StageSequence::Lose:
      return &stage->listLoseAnimation;
  }
  return nullptr;
}

}  // namespace

void GameController::StartStartAnimation() { StartSequence(StageSequence::Start); }
void GameController::StartEndAnimation() { StartSequence(StageSequence::End); }
void GameController::StartLoseAnimation() { StartSequence(StageSequence::Lose); }

void GameController::StartSequence(StageSequence which) {
  // Stays false until the completion step sets it; LoadMapData reads it to decide whether the tap
  // line is visible yet.
  isAnimationDone = false;
  runningSequence_ = which;
  animationRoutine = startRoutine(SequenceCor(which));
}

engine::Routine GameController::SequenceCor(StageSequence which) {
  std::function<void()> completion;
  switch (which) {
    case StageSequence::Start:
      if (gameUI) gameUI->StartAnimation();
      completion = [this] { OnStartAnimationDone(); };
      break;
    case StageSequence::End:
    case StageSequence::Lose:
      showBannerView();
      if (gameUI) gameUI->StartAnimation();
      FocusCharacter(nullptr);
      if (which == StageSequence::End)
        completion = [this] { ShowResult(); };
      else
        completion = [this] { ShowReplayScreen(); };
      break;
  }
  // Stored before the first wait, so a skip during the opening second of an end or lose sequence
  // already has its step. The local copy remains for the normal finish, which clears the member
  // first.
  onSkipAnimation = completion;
  if (AudioManager2* sound = AudioManager2::Instance(); sound != nullptr && mapData) {
    sound->PlayBGMusic(
        which == StageSequence::Start ? mapData->backgroundMusicStart : mapData->backgroundMusicEnd,
        true);
  }
  if (which != StageSequence::Start) co_await engine::WaitForSeconds{1.0f};

  // A copy: the stage's list must not change under the running sequence.
  std::vector<engine::Ref<engine::GameObject>> objects;
  // Without a stage or with an empty list the loop has nothing to do and the completion step
  // follows directly.
  if (const auto* list = listOf(mapData.get(), which)) objects = *list;
  for (const auto& object : objects) {
    if (engine::GameObject* dialog = BeginStageDialog(object.get())) {
      const engine::Ref<engine::GameObject> shown = dialog;
      // By reference: a capture that owns memory is destroyed twice when the world ends
      // with the routine suspended here (GCC 12 coroutine temporaries).
      co_await engine::WaitUntil{[&shown] { return !shown || !shown->activeSelf(); }};
      continue;
    }
    float wait = 0;
    engine::GameObject* hideAfter = nullptr;
    // An object that cannot be played is passed over without a wait, so one bad entry does not
    // stop the sequence.
    if (!BeginAnimationObject(object.get(), wait, hideAfter)) continue;
    co_await engine::WaitForSeconds{wait};
    if (hideAfter != nullptr) hideAfter->setActive(false);
  }
  // The step runs once: a later skip finds nothing left to run.
  onSkipAnimation = nullptr;
  runningSequence_.reset();
  completion();
}

bool GameController::BeginAnimationObject(engine::GameObject* object, float& wait,
                                          engine::GameObject*& hideAfter) {
  wait = 0;
  hideAfter = nullptr;
  if (object == nullptr) {
    engine::logError("Co animation null hoac khong hop le");
    return false;
  }
  // An Animator wins when the object carries a VideoPlayer too.
  if (engine::Animator* animator = object->getComponent<engine::Animator>()) {
    object->setActive(true);
    hideAfter = object;
    const auto clips = animator->animationClips();
    // Only the first clip sets the wait: 3 seconds at speed 1.5 give 2 seconds. The test !(speed >
    // 0) also catches NaN, which speed <= 0 would let through.
    const float speed = animator->getCurrentAnimatorStateInfo(0).speed;
    // A controller without clips or a state of speed 0 would wait forever: no wait instead.
    if (clips.empty())
      engine::logError("Stage animation '{}' has no clips", object->name());
    else if (!(speed > 0))
      engine::logError("Stage animation '{}' plays at speed {}", object->name(), speed);
    else
      wait = clips.front().length / speed;
    return true;
  }
  if (engine::VideoPlayer* video = object->getComponent<engine::VideoPlayer>()) {
    engine::GameObject& shown = video->gameObject();
    shown.setActive(true);
    if (mainCamera) video->targetCamera = mainCamera.get();
    video->play();
    wait = static_cast<float>(video->length());
    hideAfter = &shown;
    return true;
  }
  engine::logError("Co animation null hoac khong hop le");
  return false;
}

void GameController::OnStartAnimationDone() {
  if (AudioManager2* sound = AudioManager2::Instance()) sound->StopBGM();
  isAnimationDone = true;
  // LoadMapData calls startGame(1) too when the stage is ready, so a game already started is not
  // started again from here.
  if (!isGameStarted) startGame(1);
}

void GameController::SkipAnimation() {
  // Taken out before the step runs, because the choice of HUD at the end still needs to know which
  // sequence was skipped.
  const std::optional<StageSequence> skipped = std::exchange(runningSequence_, std::nullopt);
  if (onSkipAnimation) {
    auto step = std::exchange(onSkipAnimation, nullptr);
    step();
  }
  // Left running, the routine would go on to the next objects and call its own copy of the
  // completion step a second time.
  if (animationRoutine) stopRoutine(animationRoutine);
  animationRoutine = {};
  // The object on show is known only inside the routine, so all three lists are swept and whatever
  // is still active is hidden.
  if (const MapData* stage = mapData.get()) {
    for (const auto* list :
         {&stage->listStartAnimation, &stage->listEndAnimation, &stage->listLoseAnimation})
      for (const auto& object : *list)
        if (object && object->activeSelf()) object->setActive(false);
  }
  // Only the start sequence leads back to the play HUD; the end and lose ones lead to the
  // screen their completion step has just shown.
  const bool toPlay = !skipped || *skipped == StageSequence::Start;
  if (toPlay && gameUI) gameUI->EndAnimation();
}

}  // namespace game
