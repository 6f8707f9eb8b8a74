#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// Names of the preference keys. Keys are concatenated without separators; that is the stored
// format, so it stays as it is.
namespace PrefKeys {

inline constexpr std::string_view unlockSongPrefix = "unlock_song_";
inline constexpr std::string_view adsSongPrefix = "ads_song_";
inline constexpr std::string_view highScoreStarPrefix = "high_score_star_";
inline constexpr std::string_view highScorePrefix = "high_score_";
inline constexpr std::string_view favoriteSongPrefix = "favorite_song_";
inline constexpr std::string_view totalNumberSongUnlock = "total_number_song_unlock";
inline constexpr std::string_view lastSongsUnlock = "last_songs_unlock";
inline constexpr std::string_view setupSongDataVersion = "setup_song_data_version";
inline constexpr std::string_view removeAds = "remove_ads";
inline constexpr std::string_view recentAddNewSongs = "recent_add_new_songs";
inline constexpr std::string_view currentWeekUnlock = "current-week-unlock";
inline constexpr std::string_view rewardInfix = "_reward_";
inline constexpr std::string_view unlockChar2Prefix = "IsUnlockChar2";
inline constexpr std::string_view numberTimePlayGame = "number_time_play_game";
inline constexpr std::string_view numberTimePlaySong = "number_time_play_song";
inline constexpr std::string_view inUseCharacter = "InUseCharacter";
inline constexpr std::string_view unlockCharacter = "UnlockCharacter";
inline constexpr std::string_view inUseWeapon = "InUseWeapon";
inline constexpr std::string_view unlockWeaponPrefix = "UnlockWeapon";
inline constexpr std::string_view timeNoteDelay = "timeNoteDelay";
inline constexpr std::string_view isSfxOn = "isSfxOn";
inline constexpr std::string_view isBgMusicOn = "isBgMusicOn";
inline constexpr std::string_view isVibration = "isVibration";
inline constexpr std::string_view isDisplayOpNote = "isDisplayOpNote";
inline constexpr std::string_view musicVolume = "MUSIC_VOLUME_KEY";
inline constexpr std::string_view sfxVolume = "SFX_VOLUME_KEY";
inline constexpr std::string_view voicesVolume = "VOICES_VOLUME_KEY";
inline constexpr std::string_view bgmIsLoop = "BGM_ISLOOP_KEY";
inline constexpr std::string_view allSound = "ALL_SOUND_KEY";
inline constexpr std::string_view rated = "Rated";
inline constexpr std::string_view songInfoPrefix = "song_info_";
inline constexpr std::string_view highNumber = "high_number";
inline constexpr std::string_view tutorial = "tutorial";
inline constexpr std::string_view lastSongId = "last_song_id";
inline constexpr std::string_view clickAdsPrefix = "click_ads_";
inline constexpr std::string_view listSongExtraId = "list_song_extra_id";
inline constexpr std::string_view listNewSongId = "list_new_song_id";
inline constexpr std::string_view oneSignalPlayerId = "one_signal_player_id";
inline constexpr std::string_view songDataVersion = "song_data_version";
inline constexpr std::string_view listSongVersion = "list_song_version";
inline constexpr std::string_view songNamePrefix = "song_name_";
inline constexpr std::string_view singerNamePrefix = "singer_name_";
inline constexpr std::string_view gameData = "game_data";
inline constexpr std::string_view gameConfig = "game_config";
inline constexpr std::string_view playerCoin = "player_coin";
inline constexpr std::string_view initPlayerCoinStatus = "init_player_coin_status";
inline constexpr std::string_view numDiamond = "num_diamond";
inline constexpr std::string_view logBuyCoinData = "log_buy_coin_data";
inline constexpr std::string_view ballId = "ball_id";
inline constexpr std::string_view unlockBallPrefix = "unlock_ball_";
inline constexpr std::string_view isBanned = "is_banned";
inline constexpr std::string_view music = "music";
inline constexpr std::string_view sound = "sound";
inline constexpr std::string_view numberSongClient = "number_song_client";

// Key prefixes of the selection catalogues: player, girlfriend, opponent, note skin, stage.
inline constexpr std::string_view prefixGirlFriend = "GF-";
inline constexpr std::string_view prefixOpponent = "OP-";
inline constexpr std::string_view prefixNote = "NOTE-";
inline constexpr std::string_view prefixMap = "MAP-";

std::string join(std::string_view prefix, std::string_view part);
// prefix + part for reading a key: made on the stack when short, so reading the keys of every
// row a scrolling list shows makes no string.
class Joined {
 public:
  Joined(std::string_view prefix, std::string_view part);
  operator std::string_view() const {
    return long_.empty() ? std::string_view(inline_.data(), size_) : long_;
  }

 private:
  std::array<char, 96> inline_;
  std::size_t size_ = 0;
  std::string long_;
};
std::string highScore(std::string_view key);
// eventId + "current-week-unlock"; the story key when eventId is empty.
std::string weekUnlock(std::string_view eventId);
std::string eventReward(std::string_view eventId, int week);

// A key of fixed name with its stored type and the value it reads as when absent.
struct KeyDefault {
  std::string key;
  std::variant<int, float, std::string> value;
};

// Every key of fixed name (no id or number appended), with its default as of now.
std::vector<KeyDefault> fixedKeyTable();

}  // namespace PrefKeys

}  // namespace game
