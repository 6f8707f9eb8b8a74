#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "src/foundation/Singleton.h"

namespace game {

// Holder of the developer's play commands ("kc", "sc") and of objects only shown while testing.
class DebugList : public Singleton<DebugList> {
 public:
  std::vector<engine::Ref<engine::GameObject>> listTestObject;

  void start() override;
  void fields(engine::Fields& f) override;

  // Value >= 0 makes the player invincible; a negative value ends it.
  static void NotDie(int value);
  // Flips the playable side, and the running stage's sides when a song is on.
  static void SwapCharacter();
};

}  // namespace game
