#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// Asks before quitting when the back key (Escape) is pressed.
class ExitGamePopup : public engine::Component {
 public:
  engine::Ref<engine::Button> btnYes;
  engine::Ref<engine::Button> btnNo;
  engine::Ref<engine::GameObject> gShow;

  void Show();
  void Hide();
  void QuitGame();

  void awake() override;
  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
