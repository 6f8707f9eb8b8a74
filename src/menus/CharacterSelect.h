#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Fields;
}  // namespace engine

namespace game {

// The selection panel, so far only as the custom-song flow uses it: `Open` with a callback
// shows the panel and its next button, which continues the caller's flow.
// The cells, previews and unlocks of the full panel are not built yet.
class CharacterSelect : public engine::Component {
 public:
  engine::Ref<engine::Button> nextButton;
  std::function<void()> onNext;

  void Open();
  void Open(std::function<void()> next);
  void Close();

  void awake() override;
  void onDestroy() override;
  void fields(engine::Fields& f) override;

 private:
  void OnNextClicked();
};

}  // namespace game
