/*
 * Tests the progress operations of GameStatic, mostly over a catalogue of one week with five
 * songs: unlock thresholds, high scores, recent unlocks, neighbours, the coin log, sign-in and the
 * song lists from the server. The fixture opens an empty store and then builds the run controller,
 * so its tests begin with no song unlocked. Config values and the sign-in flag are static and
 * outlive a test, so tests that change them set them back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/data/DataHooks.h"
#include "src/data/GameStatic.h"
#include "src/data/PlatformServices.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;

// Gives each test the songs w0s0 to w0s4. The stores are opened before the controller is built, so
// whatever its creation reads or writes goes to this folder.
class ProgressOps : public ::testing::Test {
 protected:
  ProgressOps() {
    GameConfig::resetToDefaults();
    testing::openStores(world, folder);
    level = testing::makeLevelController(world, testing::makeCatalogue({5}));
  }
  // Declared before the world and so destroyed after it, which keeps the folder in place until the
  // world is gone.
  TempDir folder;
  engine::World world;
  LevelController* level = nullptr;
};

TEST(Thresholds, LookUpTheFirstRowAboveTheCount) {
  GameConfig::resetToDefaults();
  const std::vector<std::tuple<int, int, int>> cases{
      {0, 1, 1}, {1, 3, 3}, {2, 3, 3}, {99998, 3, 3}, {99999, 3, 3}};
  for (auto [count, ads, stars] : cases) {
    EXPECT_EQ(GameStatic::getNumberAdsNeedToUnLock(count), ads) << count;
    EXPECT_EQ(GameStatic::getNumberStarNeedToUnLock(count), stars) << count;
  }
  // No row lies above a count of 99999, so the configured number answers instead: setting it to 7
  // turns the result from 3 into 7.
  GameConfig::numberAdsToUnlockSong = 7;
  EXPECT_EQ(GameStatic::getNumberAdsNeedToUnLock(99999), 7);
  GameConfig::resetToDefaults();
}

TEST_F(ProgressOps, HighScoresOnlyGoUp) {
  EXPECT_TRUE(GameStatic::saveHighScore("k", 10));
  // Equalling the best is no new record: after 10, both 10 and 5 are refused and 10 stays stored.
  EXPECT_FALSE(GameStatic::saveHighScore("k", 10));
  EXPECT_FALSE(GameStatic::saveHighScore("k", 5));
  EXPECT_EQ(GameStatic::getHighScore("k"), 10);
  EXPECT_TRUE(GameStatic::saveHighScore("k", 11));
  EXPECT_TRUE(GameStatic::saveHighScoreStar("s", 5));
  // Stars are capped at 3, so 5 is stored as 3 and a later 3 brings no gain.
  EXPECT_EQ(GameStatic::getHighScoreStar("s"), 3);
  EXPECT_FALSE(GameStatic::saveHighScoreStar("s", 3));
}

TEST_F(ProgressOps, LastUnlockedSongsRoll) {
  GameStatic::setLastSongsUnlock("a");
  GameStatic::setLastSongsUnlock("b");
  EXPECT_EQ(GameStatic::getListLastSongsUnlock(), (std::vector<std::string>{"a", "b"}));
  GameStatic::setLastSongsUnlock("c");
  // The list holds two ids, oldest first, so adding c drops a.
  EXPECT_EQ(GameStatic::getListLastSongsUnlock(), (std::vector<std::string>{"b", "c"}));
  GameStatic::setListLastSongsUnlock("");
  EXPECT_TRUE(GameStatic::getListLastSongsUnlock().empty());
}

TEST_F(ProgressOps, FirstLockedSongAndNeighbours) {
  EXPECT_EQ(GameStatic::getFirstSongLock(), 0);  // song 0 locked
  for (int i = 0; i < 4; ++i) GameStatic::setSongStatus("w0s" + std::to_string(i), 1);
  // The answer is the index just before the first locked song: with songs 0 to 3 open, song 4 is
  // locked and the result is 3. It is 0 both when song 0 is locked and when none is.
  EXPECT_EQ(GameStatic::getFirstSongLock(), 3);
  GameStatic::setSongStatus("w0s4", 1);
  EXPECT_EQ(GameStatic::getFirstSongLock(), 0);  // all unlocked

  // Null stands for the end of the catalogue as well as for an unknown id, so callers have to
  // check the result.
  EXPECT_EQ(GameStatic::getPreviousSong("w0s0"), nullptr);
  EXPECT_EQ(GameStatic::getPreviousSong("nope"), nullptr);
  EXPECT_EQ(GameStatic::getPreviousSong("w0s2")->id, "w0s1");
  EXPECT_EQ(GameStatic::getNextSong("w0s4"), nullptr);
  EXPECT_EQ(GameStatic::getNextSong("w0s1")->id, "w0s2");
  EXPECT_EQ(GameStatic::getSongByID("w0s3")->id, "w0s3");
}

TEST_F(ProgressOps, UnlockOperationsCountAndRemember) {
  int reloads = 0;
  world.system<DataHooks>().reloadSongList = [&] { ++reloads; };
  GameStatic::UnlockSong("w0s2");
  EXPECT_TRUE(GameStatic::isSongUnlock("w0s2"));
  EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 1);
  EXPECT_EQ(GameStatic::getListLastSongsUnlock(), std::vector<std::string>{"w0s2"});
  EXPECT_EQ(reloads, 1);
  // w0s2 is already unlocked and is skipped, so the two songs after w0s0 are w0s1 and w0s3.
  EXPECT_EQ(GameStatic::getListSongIDToUnlock("w0s0", 2),
            (std::vector<std::string>{"w0s1", "w0s3"}));
  // Four songs are still locked, so four random picks must open them all in whatever order. A
  // total of 5 shows that none was counted twice.
  for (int i = 0; i < 4; ++i) GameStatic::unlockRandomSong();
  EXPECT_TRUE(GameStatic::getListSongLocked().empty());
  EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 5);
}

TEST_F(ProgressOps, CoinLogAppendsRecordsInOrder) {
  GameStatic::logBuyCoin("p1", 100, 100, "t1");
  GameStatic::logBuyCoin("p2", 50, 150, "t2");
  auto log = GameStatic::getLogBuyCoinData();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1]["pack_id"], "p2");
  EXPECT_EQ(log[1]["player_coin"], 150);
  GameStatic::clearLogBuyCoinData();
  EXPECT_TRUE(GameStatic::getLogBuyCoinData().empty());
}

TEST_F(ProgressOps, GamesServiceSignInIsRecorded) {
  GameStatic::IsConnectedGooglePlayService = false;
  world.system<PlatformServices>().setGamesService(
      std::make_unique<engine::ScriptedGamesService>(true));
  engine::LogCapture log;
  GameStatic::ConnectToGooglePlayService();
  EXPECT_TRUE(GameStatic::IsConnectedGooglePlayService);
  EXPECT_TRUE(log.contains("Connected to google play service :: True"));
  // The flag is set by now, so this call must not log a second line.
  GameStatic::ConnectToGooglePlayService();
  EXPECT_EQ(log.count("Connected to google play service"), 1u);
  GameStatic::IsConnectedGooglePlayService = false;
}

TEST_F(ProgressOps, ServerSongListsGoThroughObjectFiles) {
  GameStatic::SetListAllSongsFromServer({"a", "b"});
  EXPECT_EQ(GameStatic::GetListAllSongsFromServer(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "list_all_songs_from_server.dat"));
  // This list was never saved, and reading it gives an empty list rather than a failure.
  EXPECT_TRUE(GameStatic::GetListNewSongsFromServer().empty());
}

}  // namespace
}  // namespace game
