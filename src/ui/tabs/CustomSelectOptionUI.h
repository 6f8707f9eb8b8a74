#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiCall.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// A stepper that shows one of its option objects, with next and previous buttons (and an
// optional select button that steps forward). Without `isCircleLoop` it stops at both ends
// and hides the arrow that would go past them.
class CustomSelectOptionUI : public engine::Component {
 public:
  std::int32_t currentIndex = -1;
  std::int32_t optionCount = 0;
  bool isCircleLoop = false;
  std::vector<engine::Ref<engine::GameObject>> optionObjs;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnPrevious;
  engine::Ref<engine::Button> btnSelection;
  // Called with the new index; the scene's bindings (fields of the same names) follow.
  std::function<void(std::int32_t)> onNextAction;
  std::function<void(std::int32_t)> onPreviousAction;
  std::vector<engine::UiCall> onNextActionCalls;
  std::vector<engine::UiCall> onPreviousActionCalls;

  void fields(engine::Fields& f) override;
  void start() override;

  void SelectNext();
  void SelectPrevious();
  // Shows the option without raising a callback; an index outside the options is ignored.
  void SetCurrentSelection(std::int32_t index);
  std::int32_t GetCurrentSelection() const { return currentIndex; }

 private:
  void ShowCurrentOption();
  void UpdateArrowButtons();
  void bind(engine::Button* button, void (CustomSelectOptionUI::*step)());
  // The callback is a copy, so it may replace itself while it runs.
  void raise(std::function<void(std::int32_t)> callback, const std::vector<engine::UiCall>& calls);
};

}  // namespace game
