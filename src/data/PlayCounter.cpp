/*
 * Keeps two play counters in the preferences, with no copy in memory; a key not yet written counts
 * as 0.
 */
#include "src/data/PlayCounter.h"

#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"

namespace game {

int PlayCounter::GetGamesPlayed() { return Prefs::getInt(PrefKeys::numberTimePlayGame, 0); }

int PlayCounter::GetSongsPlayed() { return Prefs::getInt(PrefKeys::numberTimePlaySong, 0); }

void PlayCounter::SetGamesPlayed(int value) {
  Prefs::setInt(PrefKeys::numberTimePlayGame, value);
  // Flushed at once, so the count does not wait for a pause or quit.
  Prefs::save();
}

void PlayCounter::SetSongsPlayed(int value) {
  Prefs::setInt(PrefKeys::numberTimePlaySong, value);
  Prefs::save();
}

// A read followed by a separate write, not one atomic step.
void PlayCounter::IncrementGamesPlayed() { SetGamesPlayed(GetGamesPlayed() + 1); }

void PlayCounter::IncrementSongsPlayed() { SetSongsPlayed(GetSongsPlayed() + 1); }

}  // namespace game
