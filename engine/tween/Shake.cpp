/*
 * Computes a shake's offset at any progress from its settings alone. `shakeOffset` splits the
 * duration into segments, asks `point` for the two ends of the current one and blends them
 * linearly; the points derive from a seeded hash, so no state is kept between calls.
 */
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Stateless so that a shake can be sampled at any time without storing its points.
float hash01(uint32_t seed, uint32_t index) {
  uint32_t h = seed ^ (index * 0x9E3779B9u);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(h >> 8) / 16777216.0f;
}

int pointCount(const ShakeSettings& shake, float duration) {
  const float swings = std::max(0, shake.vibrato) * std::max(0.0f, duration);
  // Vibrato 10 over 0.5 s gives 5 segments. At least 2 are needed, as both end points are zero and
  // one must lie between.
  return std::clamp(static_cast<int>(swings), 2, 10000);
}

Vector3 point(const ShakeSettings& shake, int count, int index) {
  if (index <= 0 || index >= count) return Vector3::zero();
  constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
  const float randomness = std::clamp(shake.randomness, 0.0f, 180.0f);
  const auto u = static_cast<uint32_t>(index);
  // Draws start at hash index 2 here, so they never share index 0, which fixes the base angle.
  const float deviation = (hash01(shake.seed, u * 2) * 2 - 1) * randomness * kDegToRad;
  const float base = hash01(shake.seed, 0) * 360 * kDegToRad;
  // Adding pi per index flips the direction each time.
  const float angle = base + static_cast<float>(index) * std::numbers::pi_v<float> + deviation;
  const float sign = (index % 2 == 1) ? 1.0f : -1.0f;
  const float decay = shake.fadeOut ? static_cast<float>(count - index) / count : 1.0f;
  return Vector3{shake.strength.x * std::cos(angle), shake.strength.y * std::sin(angle),
                 shake.strength.z * sign * std::cos(deviation)} *
         decay;
}

}  // namespace

Vector3 shakeOffset(const ShakeSettings& shake, float duration, float t) {
  if (!(t > 0) || t >= 1) return Vector3::zero();
  const int count = pointCount(shake, duration);
  const float scaled = t * count;
  // With 5 segments, t = 0.5 scales to 2.5: segment 2, halfway to point 3. The cap covers rounding
  // up to `count`.
  const int segment = std::min(static_cast<int>(scaled), count - 1);
  const float f = scaled - segment;
  const Vector3 a = point(shake, count, segment);
  const Vector3 b = point(shake, count, segment + 1);
  return a + (b - a) * f;
}

}  // namespace engine
