#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The game-over screen: its default visuals give way to the stage's own game-over animation
// when the stage has one; its animator takes the "Confirm" trigger from the screen's buttons.
class GameOverController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> listGameOverObject;
  engine::Ref<engine::Animator> animator;

  void fields(engine::Fields& f) override;
  void onEnable() override;
};

}  // namespace game
