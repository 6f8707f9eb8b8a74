#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class Character;
class GameController;

// What stage animation clips call, by event name, to change the running game: re-skin or
// swap characters, move the camera focus, play sounds and music, change health and open the
// letter mini-game. Nothing in code calls these; without a running game they do nothing.
class AnimationTool : public engine::Component, public engine::AnimationEventReceiver {
 public:
  bool animationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;

  void ChangeMyPlayer(std::shared_ptr<engine::AnimatorController> controller);
  void ChangeOpponentPlayer(std::shared_ptr<engine::AnimatorController> controller);
  void ChangeGirlfriendPlayer(std::shared_ptr<engine::AnimatorController> controller);
  void ChangeMyPlayerInMap(const std::string& name);
  void ChangeMyPlayerInMap(engine::GameObject* object);
  void ChangeOpPlayerInMap(const std::string& name);
  void ChangeOpPlayerInMap(engine::GameObject* object);
  void FocusCharacter(std::int32_t who);
  void ShowTextGameController(std::int32_t seconds);
  void PlaySound(std::shared_ptr<engine::AudioClip> clip);
  void PlayBGMusic(std::shared_ptr<engine::AudioClip> clip);
  void ChangeMainPlayerHealth(std::int32_t amount);
  void ChangePlayerHealth2(std::int32_t amount);

 private:
  enum class Side { Player, Opponent };
  static GameController* Game();
  // The object at `path` below the stage's root; null when there is no stage or no such child.
  engine::GameObject* StageChild(const std::string& path) const;
  void ReplaceInMap(Side side, engine::GameObject* object);
  template <typename T>
  std::shared_ptr<T> Load(const engine::AnimationEventArg& arg, std::string_view function);
};

}  // namespace game
