/*
 * Turns named animation events into changes to the running game. animationEvent matches the event
 * name, converts the argument (loading an asset or finding a stage child where needed) and calls
 * the matching method. Each method looks up the controller, stage or singleton afresh, so nothing
 * is cached between events and a missing one ends the call quietly. Character changes take two
 * routes: a new animator controller for the same Character, or a different Character put into the
 * stage's player or opponent slot.
 */
#include "src/gameplay/stage/AnimationTool.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Services.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameStatic.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/health/PlayerHealth2.h"
#include "src/gameplay/letters/TextGameController.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/Character.h"
#include "src/gameplay/stage/MapData.h"

namespace game {

namespace {

using Kind = engine::AnimationEventArg::Kind;

// Accepts null so that callers can pass Game() straight in. The pointer is borrowed from the
// controller's reference and is meant for use within the current call.
MapData* StageOf(GameController* game) { return game ? game->mapData.get() : nullptr; }

// Common end of the three re-skin methods. A missing character is skipped silently, while a
// missing controller is logged and leaves the current one in place.
void GiveController(Character* character, std::shared_ptr<engine::AnimatorController> controller) {
  if (character == nullptr) return;
  // An event without a usable controller would strip the character of every pose.
  if (!controller) {
    engine::logWarning("No animator controller for '{}'; it keeps its own",
                       character->gameObject().name());
    return;
  }
  character->ChangeAnimator(std::move(controller));
}

}  // namespace

// Null both when the static holder does not exist and when it holds no controller, so callers need
// a single check.
GameController* AnimationTool::Game() {
  if (!GameStatic::ins) return nullptr;
  return GameStatic::ins->gameController.get();
}

// Resolves a resource argument to an asset of type T. Null can mean that the argument names no
// resource, that the resource service is absent or that the load failed; only the last is logged
// here. The template is defined in this source file, so calls that need a new T belong here as
// well.
template <typename T>
std::shared_ptr<T> AnimationTool::Load(const engine::AnimationEventArg& arg,
                                       std::string_view function) {
  if (arg.kind != Kind::Resource || arg.stringValue.empty()) return nullptr;
  engine::Services* services = engine::Services::current();
  if (services == nullptr || !services->resources) return nullptr;
  auto loaded = services->resources->load<T>(arg.stringValue);
  if (!loaded)
    engine::logWarning("Animation event {} on '{}': '{}' could not be loaded", function,
                       gameObject().name(), arg.stringValue);
  return loaded;
}

// Returns whether the name is known, not whether anything changed: a known event still gives true
// when its asset fails to load or no game is running. Names are compared exactly, including case.
bool AnimationTool::animationEvent(std::string_view function,
                                   const engine::AnimationEventArg& arg) {
  if (function == "ChangeMyPlayer") {
    ChangeMyPlayer(Load<engine::AnimatorController>(arg, function));
  } else if (function == "ChangeOpponentPlayer") {
    ChangeOpponentPlayer(Load<engine::AnimatorController>(arg, function));
  } else if (function == "ChangeGirlfriendPlayer") {
    ChangeGirlfriendPlayer(Load<engine::AnimatorController>(arg, function));
  } else if (function == "ChangeMyPlayerInMap" || function == "ChangeOpPlayerInMap") {
    // Both events share this branch, so the name is compared again to pick the side. An argument
    // of another kind passes null on, which ReplaceInMap reports when there is a stage.
    const Side side = function == "ChangeMyPlayerInMap" ? Side::Player : Side::Opponent;
    // A name is a child of the stage's root; an object argument is a path below the stage too.
    ReplaceInMap(side, arg.kind == Kind::String || arg.kind == Kind::Object
                           ? StageChild(arg.stringValue)
                           : nullptr);
  } else if (function == "FocusCharacter") {
    FocusCharacter(arg.intValue);
  } else if (function == "ShowTextGameController") {
    ShowTextGameController(arg.intValue);
  } else if (function == "PlaySound") {
    // A clip that did not load is dropped here, so PlaySound is not called with null from an
    // event.
    if (auto clip = Load<engine::AudioClip>(arg, function)) PlaySound(std::move(clip));
  } else if (function == "PlayBGMusic") {
    // No clip named stops the music; a named clip that does not load changes nothing.
    auto clip = Load<engine::AudioClip>(arg, function);
    // Load gives null in both cases, so the argument's kind tells them apart. A null clip with a
    // non-resource argument goes through and reaches StopBGM; a resource that fails to load stops
    // at this test.
    if (clip || arg.kind != Kind::Resource) PlayBGMusic(std::move(clip));
  } else if (function == "ChangeMainPlayerHealth") {
    ChangeMainPlayerHealth(arg.intValue);
  } else if (function == "ChangePlayerHealth2") {
    ChangePlayerHealth2(arg.intValue);
  } else {
    return false;
  }
  return true;
}

void AnimationTool::ChangeMyPlayer(std::shared_ptr<engine::AnimatorController> controller) {
  engine::logInfo("Change my player");
  if (MapData* stage = StageOf(Game()))
    GiveController(stage->myPlayer.get(), std::move(controller));
}

void AnimationTool::ChangeOpponentPlayer(std::shared_ptr<engine::AnimatorController> controller) {
  engine::logInfo("ChangeOpponentPlayer");
  if (MapData* stage = StageOf(Game()))
    GiveController(stage->opPlayer.get(), std::move(controller));
}

void AnimationTool::ChangeGirlfriendPlayer(std::shared_ptr<engine::AnimatorController> controller) {
  engine::logInfo("ChangeGirlfriendPlayer");
  if (MapData* stage = StageOf(Game()))
    GiveController(stage->girlFriendPlayer.get(), std::move(controller));
}

// The search starts at the transform of the MapData object, so the path is relative to that
// object. An empty path is refused before the search.
engine::GameObject* AnimationTool::StageChild(const std::string& path) const {
  MapData* stage = StageOf(Game());
  if (stage == nullptr || path.empty()) return nullptr;
  engine::Transform* found = stage->transform().find(path);
  return found ? &found->gameObject() : nullptr;
}

void AnimationTool::ChangeMyPlayerInMap(const std::string& name) {
  ReplaceInMap(Side::Player, StageChild(name));
}

void AnimationTool::ChangeMyPlayerInMap(engine::GameObject* object) {
  ReplaceInMap(Side::Player, object);
}

void AnimationTool::ChangeOpPlayerInMap(const std::string& name) {
  ReplaceInMap(Side::Opponent, StageChild(name));
}

void AnimationTool::ChangeOpPlayerInMap(engine::GameObject* object) {
  ReplaceInMap(Side::Opponent, object);
}

// Points one side of the stage at the Character on the given object. Only the reference changes:
// the old character is neither hidden nor moved, and the new one stays where it stands.
void AnimationTool::ReplaceInMap(Side side, engine::GameObject* object) {
  // Logged before any check, so the event leaves a trace even when nothing is replaced; a null
  // object prints an empty name.
  engine::logInfo("{}{}", side == Side::Player ? "ChangeMyPlayerInMap " : "ChangeOpPlayerInMap ",
                  object ? object->name() : std::string());
  GameController* game = Game();
  MapData* stage = StageOf(game);
  if (stage == nullptr) return;
  // The component must sit on the object itself as getComponent finds it. A null object and an
  // object without a Character end in the same warning.
  Character* character = object ? object->getComponent<Character>() : nullptr;
  if (character == nullptr) {
    // The Vietnamese text says that changing the character did not succeed and asks to check
    // again.
    engine::logWarning("Doi nhan vat khong thanh cong - kiem tra lai - null");
    return;
  }
  (side == Side::Player ? stage->myPlayer : stage->opPlayer) = character;
  // Runs after the slot is reassigned, so a bar that reads the stage finds the new character.
  if (game->healthBar) game->healthBar->UpdateBar();
}

// 0 picks the girlfriend, 1 the player, and every other value, negatives included, the opponent.
void AnimationTool::FocusCharacter(std::int32_t who) {
  GameController* game = Game();
  if (game == nullptr) return;
  MapData* stage = StageOf(game);
  Character* target = nullptr;
  if (stage != nullptr) {
    if (who == 0)
      target = stage->girlFriendPlayer.get();
    else if (who == 1)
      target = stage->myPlayer.get();
    else
      target = stage->opPlayer.get();
  }
  // Called even when target is null, as with no stage or an empty slot; the controller receives
  // that null.
  game->FocusCharacter(target);
}

void AnimationTool::ShowTextGameController(std::int32_t seconds) {
  if (TextGameController* letters = TextGameController::ins.get()) letters->Play(seconds);
}

void AnimationTool::PlaySound(std::shared_ptr<engine::AudioClip> clip) {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::move(clip), "");
}

void AnimationTool::PlayBGMusic(std::shared_ptr<engine::AudioClip> clip) {
  AudioManager2* audio = AudioManager2::Instance();
  if (audio == nullptr) return;
  if (!clip)
    audio->StopBGM();
  else
    audio->PlayBGMusic(std::move(clip), true);
}

// The event carries a change while Decrease takes a loss, so the sign is flipped: an amount of 10
// becomes Decrease(-10) and -10 becomes Decrease(10).
void AnimationTool::ChangeMainPlayerHealth(std::int32_t amount) {
  GameController* game = Game();
  if (game == nullptr || !game->healthBar) return;
  game->healthBar->Decrease(-static_cast<float>(amount));
}

// Unlike ChangeMainPlayerHealth, the amount is passed on with its sign unchanged.
void AnimationTool::ChangePlayerHealth2(std::int32_t amount) {
  if (PlayerHealth2::ins) PlayerHealth2::ins->Change(amount);
}

}  // namespace game
