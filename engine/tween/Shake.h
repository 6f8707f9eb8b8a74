#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Settings of a shake: `vibrato` swings per second, each swing deviating from the opposite
// of the previous one by up to `randomness` degrees; `fadeOut` shrinks them towards the end.
struct ShakeSettings {
  Vector3 strength{1, 1, 1};
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
  uint32_t seed = 0;
};

// Offset of a shake lasting `duration` at progress t in [0, 1]; zero at both ends. The same
// seed always gives the same path.
Vector3 shakeOffset(const ShakeSettings& shake, float duration, float t);

}  // namespace engine
