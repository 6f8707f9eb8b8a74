#pragma once

namespace game {

// Games-played and songs-played counters that pace the interstitial ads. Every write flushes.
class PlayCounter {
 public:
  static int GetGamesPlayed();
  static int GetSongsPlayed();
  static void SetGamesPlayed(int value);
  static void SetSongsPlayed(int value);
  static void IncrementGamesPlayed();
  static void IncrementSongsPlayed();
};

}  // namespace game
