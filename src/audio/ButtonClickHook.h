#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

// Subscribes a component to the click of the button on its own object and lets go when the
// component goes; an object without a button simply gets no clicks.
class ButtonClickHook {
 public:
  void attach(engine::Component& owner, std::function<void()> onClick);
  void detach(const engine::Component& owner);
  bool attached() const { return static_cast<bool>(button_); }

 private:
  engine::Ref<engine::Button> button_;
};

}  // namespace game
