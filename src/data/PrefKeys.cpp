/*
 * Builds preference key names and lists the fixed keys with their defaults. Composed keys are
 * plain concatenations made by `join`, while `Joined` does the same for lookups without allocating
 * when the result is short. Changing a prefix, an infix or the order of the parts makes values
 * already stored unreachable.
 */
#include "src/data/PrefKeys.h"

#include "src/data/GameConfig.h"

namespace game::PrefKeys {

std::string join(std::string_view prefix, std::string_view part) {
  std::string key(prefix);
  key += part;
  return key;
}

// The view handed out points into this object, so it must not outlive it. The buffer has no
// terminating zero; `size_` marks its end.
Joined::Joined(std::string_view prefix, std::string_view part) {
  size_ = prefix.size() + part.size();
  // Exactly 96 characters still fit. With the 11 characters of "high_score_", a part of 85 stays
  // inline and one of 86 goes to `long_`. A non-empty `long_` is what tells the conversion which
  // of the two to use.
  if (size_ > inline_.size()) {
    long_ = join(prefix, part);
    return;
  }
  prefix.copy(inline_.data(), prefix.size());
  part.copy(inline_.data() + prefix.size(), part.size());
}

std::string highScore(std::string_view key) { return join(highScorePrefix, key); }

std::string weekUnlock(std::string_view eventId) { return join(eventId, currentWeekUnlock); }

// For example, "ev" and week 3 give "ev_reward_3".
std::string eventReward(std::string_view eventId, int week) {
  return join(join(eventId, rewardInfix), std::to_string(week));
}

std::vector<KeyDefault> fixedKeyTable() {
  // Some defaults come from the configuration table, so they are read at each call.
  auto s = [](std::string_view k) { return std::string(k); };
  // The type of each default picks the variant's alternative and so states the stored type: 0 is
  // an int, 0.0f a float. Keep the suffix when editing a value. The selection keys join a
  // catalogue prefix to the player's key, as in "GF-InUseCharacter".
  return std::vector<KeyDefault>{
      {s(totalNumberSongUnlock), 0},
      {s(lastSongsUnlock), std::string()},
      {s(setupSongDataVersion), 0},
      {s(removeAds), 0},
      {s(recentAddNewSongs), 0},
      {s(currentWeekUnlock), 0},
      {s(numberTimePlayGame), 0},
      {s(numberTimePlaySong), 0},
      {s(inUseCharacter), std::string("default-player")},
      {join(prefixGirlFriend, inUseCharacter), std::string("default-gf")},
      {join(prefixOpponent, inUseCharacter), std::string("default-op")},
      {join(prefixNote, inUseCharacter), std::string("default-note")},
      {join(prefixMap, inUseCharacter), std::string("default-map")},
      {s(timeNoteDelay), 0.0f},
      {s(isSfxOn), 1},
      {s(isBgMusicOn), 1},
      {s(isVibration), 1},
      {s(isDisplayOpNote), 1},
      {s(musicVolume), 0.3f},
      {s(sfxVolume), 0.5f},
      {s(voicesVolume), 0.5f},
      {s(bgmIsLoop), 1.0f},
      {s(allSound), 1.0f},
      {s(rated), 0},
      {s(highNumber), 0},
      {s(tutorial), 0},
      {s(lastSongId), GameConfig::defaultSongId},
      {s(listSongExtraId), std::string()},
      {s(listNewSongId), std::string()},
      {s(oneSignalPlayerId), std::string()},
      {s(songDataVersion), GameConfig::defaultSongDataVersion},
      {s(listSongVersion), GameConfig::defaultSongDataVersion},
      {s(gameData), std::string()},
      {s(gameConfig), std::string()},
      {s(playerCoin), 0},
      {s(initPlayerCoinStatus), 0},
      {s(numDiamond), 0},
      {s(logBuyCoinData), std::string()},
      {s(ballId), 0},
      {s(isBanned), 0},
      {s(music), 1},
      {s(sound), 1},
      {s(numberSongClient), GameConfig::defaultNumberSongClient},
  };
}

}  // namespace game::PrefKeys
