/*
 * Provides a trigger that counts its firings in an integer owned by the test.
 */
#pragma once

#include "engine/core/World.h"
#include "src/song/trigger/DoTrigger.h"

namespace game::testing {

// Counts how often it was fired.
struct CountTrigger : DoTrigger {
  int* fired = nullptr;
  void Trigger() override { ++*fired; }
};

inline CountTrigger* countTrigger(engine::World& world, int& fired) {
  auto* t = world.createObject("Count")->addComponent<CountTrigger>();
  // Only the pointer is kept, so the counter must outlive the trigger.
  t->fired = &fired;
  return t;
}

}  // namespace game::testing
