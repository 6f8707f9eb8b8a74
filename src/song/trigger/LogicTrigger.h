#pragma once

#include "engine/core/Event.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

// Raises the actions the scene wired to it.
class LogicTrigger : public DoTrigger {
 public:
  engine::Event<> onTrigger;

  void Trigger() override { onTrigger.raise(); }
};

}  // namespace game
