/*
 * Bounds the note delay each time it is read.
 */
#include "src/data/NoteDelaySetting.h"

#include <algorithm>
#include <cmath>

#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"

namespace game {

float BoundNoteDelay(float milliseconds) {
  // Tested first because clamp would let NaN through; infinities also give 0, not a bound.
  if (!std::isfinite(milliseconds)) return 0.0f;
  return std::clamp(milliseconds, kMinNoteDelayMs, kMaxNoteDelayMs);
}

float StoredNoteDelay() { return BoundNoteDelay(Prefs::getFloat(PrefKeys::timeNoteDelay, 0.0f)); }

}  // namespace game
