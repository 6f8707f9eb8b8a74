#pragma once

#include "engine/core/Component.h"

namespace game {

// Does one thing when a cause fires it: a beat, a music time, a contact or a health band.
class DoTrigger : public engine::Component {
 public:
  virtual void Trigger() {}
};

}  // namespace game
