#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Character;

// A test scene with one character: keys 0-2 pick hold, sing or miss mode; the arrow keys
// play that mode's move in their lane.
class TestCharacterController : public engine::Component {
 public:
  engine::Ref<Character> character;
  bool isSingMode = false;
  bool isMissMode = false;

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
