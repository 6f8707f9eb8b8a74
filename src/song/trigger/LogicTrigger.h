#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/UiCall.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

// Raises the actions wired to it: handlers added in code (`onTrigger`) and the operations the
// scene binds (field "onTrigger"), in that order.
class LogicTrigger : public DoTrigger {
 public:
  engine::Event<> onTrigger;
  std::vector<engine::UiCall> onTriggerCalls;

  void fields(engine::Fields& f) override;
  void Trigger() override;
};

}  // namespace game
