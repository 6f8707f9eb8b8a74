#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace engine {

// Clicks when a press is released over it without a drag. `onClick` takes handlers in code;
// `onClickCalls` are the operations bound in the scene file (field "onClick").
class Button : public Selectable {
 public:
  Event<> onClick;
  std::vector<UiCall> onClickCalls;

  void fields(Fields& f) override;
  void onPointerClick(PointerEventData& event) override;
  // Clicks as a pointer would, if interactable.
  void press();
};

}  // namespace engine
