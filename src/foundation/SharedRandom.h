#pragma once

#include "engine/core/Random.h"

namespace game {

// One pseudo-random generator for code that has no generator of its own.
class SharedRandom {
 public:
  // Created on first use.
  static engine::Random& generator();
};

}  // namespace game
