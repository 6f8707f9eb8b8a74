#pragma once

#include <chrono>
#include <thread>

#include "engine/core/World.h"

namespace testsupport {

// Steps the world at `frame` of game time, as fast as real time allows, until `done` or a
// real-time deadline; for answers that come from a server thread.
template <class Pred>
bool stepUntil(engine::World& world, Pred done, double seconds = 10, double frame = 1.0 / 60) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    world.step(frame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testsupport
