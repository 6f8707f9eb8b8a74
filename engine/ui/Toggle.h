#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace engine {

// An on/off switch; a click flips it. `graphic` (the check mark) shows while it is on.
// onValueChanged runs only when the value really changes.
class Toggle : public Selectable {
 public:
  bool isOn = true;
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;
  std::vector<UiCall> onValueChangedCalls;

  void fields(Fields& f) override;
  void onEnable() override { showGraphic(); }
  void onPointerClick(PointerEventData& event) override;

  void setIsOn(bool value);
  void setIsOnWithoutNotify(bool value);

 private:
  void showGraphic();
};

}  // namespace engine
