#pragma once

#include <cstdint>

namespace game {

// The one beat rule of every beat clock: a beat is due once `clock - offset` has passed the
// grid point of `index`; the next index then follows the clock itself, so a frame that spans
// several beats raises one. A tempo of 0 or less never raises a beat.
inline bool advanceBeat(double clock, double offset, std::int32_t bpm, std::int32_t& index) {
  if (bpm <= 0) return false;
  const double interval = 60.0 / static_cast<double>(bpm);
  if (!(clock - offset > interval * static_cast<double>(index))) return false;
  index = static_cast<std::int32_t>(clock / interval) + 1;
  return true;
}

}  // namespace game
