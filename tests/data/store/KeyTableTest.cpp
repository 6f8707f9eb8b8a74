/*
 * Pins the names, types and defaults of the stored preference keys. One test compares the table of
 * fixed keys with a written-out copy, one checks how keys are joined from their parts, and one
 * runs getters and setters on a fresh store to see that they keep to the same defaults and types.
 * GameConfig is shared state, so the tests that set it up put it back at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "src/data/GameStatic.h"
#include "src/data/PlayCounter.h"
#include "src/data/PrefKeys.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;
using Value = std::variant<int, float, std::string>;

// The fixed-name keys, as the key table of the stored format gives them.
TEST(KeyTable, FixedKeysHaveTheirTypesAndDefaults) {
  // Brings the shared config into a known state before the table is read. The id given here is
  // also the default expected below for last_song_id.
  GameConfig::resetToDefaults(std::vector<std::string>{"tutorial"});
  // The type held by the variant counts as well as the value: int 1 and float 1.0f are not equal,
  // so isSfxOn has to be an int and BGM_ISLOOP_KEY a float.
  const std::map<std::string, Value> expected{
      {"total_number_song_unlock", 0},
      {"last_songs_unlock", std::string()},
      {"setup_song_data_version", 0},
      {"remove_ads", 0},
      {"recent_add_new_songs", 0},
      {"current-week-unlock", 0},
      {"number_time_play_game", 0},
      {"number_time_play_song", 0},
      {"InUseCharacter", std::string("default-player")},
      {"GF-InUseCharacter", std::string("default-gf")},
      {"OP-InUseCharacter", std::string("default-op")},
      {"NOTE-InUseCharacter", std::string("default-note")},
      {"MAP-InUseCharacter", std::string("default-map")},
      {"timeNoteDelay", 0.0f},
      {"isSfxOn", 1},
      {"isBgMusicOn", 1},
      {"isVibration", 1},
      {"isDisplayOpNote", 1},
      {"MUSIC_VOLUME_KEY", 0.3f},
      {"SFX_VOLUME_KEY", 0.5f},
      {"VOICES_VOLUME_KEY", 0.5f},
      {"BGM_ISLOOP_KEY", 1.0f},
      {"ALL_SOUND_KEY", 1.0f},
      {"Rated", 0},
      {"high_number", 0},
      {"tutorial", 0},
      {"last_song_id", std::string("tutorial")},
      {"list_song_extra_id", std::string()},
      {"list_new_song_id", std::string()},
      {"one_signal_player_id", std::string()},
      {"song_data_version", 5},
      {"list_song_version", 5},
      {"game_data", std::string()},
      {"game_config", std::string()},
      {"player_coin", 0},
      {"init_player_coin_status", 0},
      {"num_diamond", 0},
      {"log_buy_coin_data", std::string()},
      {"ball_id", 0},
      {"is_banned", 0},
      {"music", 1},
      {"sound", 1},
      {"number_song_client", 40},
  };
  std::map<std::string, Value> actual;
  // Collected in a map, so the order of the table does not matter.
  for (const auto& entry : PrefKeys::fixedKeyTable()) actual[entry.key] = entry.value;
  // Fails on a missing key, an extra key, another type or another default, so a new fixed key has
  // to be added to the list above as well.
  EXPECT_EQ(actual, expected);
  GameConfig::resetToDefaults();
}

TEST(KeyTable, KeyBuildersJoinWithoutSeparators) {
  EXPECT_EQ(PrefKeys::highScore("evsong"), "high_score_evsong");
  // An event's id goes in front of the key, while a song's id goes behind its prefix. An empty
  // event id therefore gives the plain key that the fixed table holds.
  EXPECT_EQ(PrefKeys::weekUnlock(""), "current-week-unlock");
  EXPECT_EQ(PrefKeys::weekUnlock("ev"), "evcurrent-week-unlock");
  EXPECT_EQ(PrefKeys::eventReward("ev", 12), "ev_reward_12");
  // The lookup form gives the same key, however long the id (short keys stay on the stack).
  for (const std::string& id : {std::string(), std::string("s"), std::string(80, 'x'),
                                std::string(81, 'x'), std::string(500, 'y')})
    EXPECT_EQ(std::string_view(PrefKeys::Joined(PrefKeys::highScoreStarPrefix, id)),
              PrefKeys::join(PrefKeys::highScoreStarPrefix, id))
        << id.size();
}

// The getters answer the table's defaults on a fresh store, and every setter stores the type
// the table names (a key read as another type answers its default).
TEST(KeyTable, AccessorsReadDefaultsAndWriteTheTableTypes) {
  GameConfig::resetToDefaults(std::vector<std::string>{"tutorial"});
  TempDir folder;
  engine::World world;
  testing::openStores(world, folder);
  auto& prefs = world.system<PrefsSystem>().store();

  // Nothing has been written yet, so these answers are defaults; the setters below have to stay
  // after them.
  EXPECT_EQ(GameStatic::getNumberSongClient(), 40);
  EXPECT_EQ(GameStatic::GetSongDataVersion(), 5);
  EXPECT_EQ(GameStatic::getListSongVersion(), 5);
  EXPECT_EQ(GameStatic::getLastSongID(), "tutorial");
  EXPECT_TRUE(GameStatic::isMusicEnale());
  EXPECT_TRUE(GameStatic::isSoundEnale());
  EXPECT_FALSE(GameStatic::isTutorial());
  EXPECT_FALSE(GameStatic::isRemoveAds());
  EXPECT_TRUE(GameStatic::getListLastSongsUnlock().empty());
  EXPECT_EQ(PlayCounter::GetGamesPlayed(), 0);

  GameStatic::setSongStatus("s", 1);
  GameStatic::setNumberAdsOfSong("s", 2);
  GameStatic::setFavoriteSong("s", 1);
  GameStatic::saveHighScore("s", 10);
  GameStatic::setLastSongID("s");
  GameStatic::setSongInfo("s", R"({"a":1})");
  GameStatic::saveMusicSetting(false);
  GameStatic::setClickAdsID(3, 5);
  PlayCounter::IncrementSongsPlayed();
  // The flag is true where the key must be stored as an int and false where it must be a string.
  const std::vector<std::pair<std::string, bool>> written{
      {"unlock_song_s", true}, {"ads_song_s", true},    {"favorite_song_s", true},
      {"high_score_s", true},  {"last_song_id", false}, {"song_info_s", false},
      {"music", true},         {"click_ads_3", true},   {"number_time_play_song", true},
  };
  for (const auto& [key, isInt] : written) {
    if (isInt) {
      // The wrong type has to answer the default and the right type must not. For unlock_song_s
      // the string read gives "absent" and the int read gives 1 rather than -99, which together
      // prove that the key exists and is an int.
      EXPECT_EQ(prefs.getString(key, "absent"), "absent") << key;
      EXPECT_NE(prefs.getInt(key, -99), -99) << key;
    } else {
      EXPECT_EQ(prefs.getInt(key, -99), -99) << key;
      EXPECT_NE(prefs.getString(key, "absent"), "absent") << key;
    }
  }
  // Music is on by default, as checked above, so false can only come from the saved setting.
  EXPECT_FALSE(GameStatic::isMusicEnale());
  EXPECT_TRUE(GameStatic::isClickAdsID(3));
  // The setter took JSON text and the getter hands back a parsed object, or an empty optional for
  // an id without an entry, as with "none" below.
  EXPECT_EQ(GameStatic::getSongInfo("s")->at("a"), 1);
  // Far longer than the 80 and 81 characters tried above, so the accessors are also run with keys
  // that are not short.
  const std::string longId(200, 'z');
  GameStatic::setSongStatus(longId, 1);
  GameStatic::saveHighScore(longId, 7);
  EXPECT_TRUE(GameStatic::isSongUnlock(longId));
  EXPECT_EQ(GameStatic::getHighScore(longId), 7);
  EXPECT_FALSE(GameStatic::getSongInfo("none").has_value());
  // The config outlives this test's world, so it is reset by hand.
  GameConfig::resetToDefaults();
}

}  // namespace
}  // namespace game
